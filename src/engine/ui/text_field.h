#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/signal.h"
#include "engine/scene/action.h"
#include "engine/ui/edit_key.h"
#include "engine/ui/image.h"

namespace qm {

/// A panel that the player types into. What is typed is shown literally, never as rich text.
class TextField : public Image {
 public:
  TextField();
  ~TextField() override;

  void Bind(Binder& bind) override;

  const std::string& Text() const { return text_; }
  /// Cuts the text to the limit. Only the player's own edits call the `change` handler.
  void SetText(std::string_view text);

  /// In characters; 0 is no limit.
  int Limit() const { return limit_; }
  void SetLimit(int characters);

  bool IsFocused() const;
  void Focus();
  void Unfocus();

  /// Puts it in place of the selection, or inserts it at the caret, as much as the limit allows, as typing does.
  void Type(std::string_view text);
  /// With `selecting`, a key that moves the caret stretches the selection from where it began.
  void PressKey(EditKey key, bool selecting = false);
  /// Empty when nothing is selected.
  std::string SelectedText() const;

  std::string VisibleText() override { return text_; }

  /// Raised after the `change` handler.
  Signal<> changed;

 protected:
  void OnFrame() override;
  void Paint(Brush& brush) override;
  float ContentHeight(float width) override;

 private:
  friend class UiSystem;
  friend class PointerRouter;
  struct Setting;

  /// What an input method has composed so far, shown at the caret until it is typed or abandoned.
  void SetComposition(std::string_view text);
  void PlaceCaret(Vec2 point);
  void LoseFocus();

  void Replace(int begin, int end, std::u32string_view characters);
  /// Keeps the selection's other end where it is when `selecting`; otherwise nothing stays selected.
  void MoveCaret(int position, bool selecting = false);
  /// The selection as a range of characters, empty where the caret is.
  std::pair<int, int> Selection() const { return std::minmax(caret_, selectionStart_); }
  void PaintSelection(Brush& brush) const;
  void SetInBox();
  /// The top of the caret before a character, from the text's own corner.
  Vec2 CaretPoint(int position) const;
  float LineHeight() const;

  std::unique_ptr<Setting> setting_;
  std::string text_;
  std::string composition_;
  std::string hintKey_;
  Color hintColor_ = Color::White();
  Color caretColor_ = Color::White();
  int limit_ = 0;
  bool multiline_ = false;
  Action change_;
  Action submit_;
  Action leave_;

  /// In characters.
  int caret_ = 0;
  /// The other end of the selection; the caret itself when nothing is selected.
  int selectionStart_ = 0;
  bool caretLit_ = false;
  double caretMovedAt_ = 0;
  /// Where the text's corner is; it moves to keep the caret in view.
  Vec2 textCorner_{0};
  Vec2 scroll_{0};
};

}  // namespace qm
