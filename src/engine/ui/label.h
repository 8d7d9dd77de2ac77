#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/render/text/rich_text.h"
#include "engine/render/text/text_layout.h"
#include "engine/ui/widget.h"

namespace qm {

/// Rich text in a box. It wraps, then shrinks, and is cut short with an ellipsis only when neither is enough.
class Label : public Widget {
 public:
  Label();
  ~Label() override;

  void Bind(Binder& bind) override;
  AnimatedProperty Animated(std::string_view name) override;

  /// With its tags.
  const std::string& Text();
  /// Pass whatever a player typed through `EscapeRichText` first.
  void SetText(std::string_view text);
  /// Shows the text of a key, and goes on showing it in whichever language is chosen later.
  void SetKey(std::string_view key);

  const Color& GetColor() const;
  void SetColor(const Color& color);
  float FontSize() const;
  void SetFontSize(float units);

  /// For a typewriter effect: draws only the first `count` characters, where they stand in the whole text. Below 0
  /// draws all. `CountVisibleCharacters` gives the total.
  void SetVisibleCharacters(int count);

  std::string VisibleText() override { return StripRichText(Text()); }
  /// The text as set in the box that the last layout gave it.
  const TextLayout& Fitted();
  /// Being cut short is part of its design.
  bool MayBeCut() const { return mayBeCut_; }

  /// Shown labels of one size group on one canvas, such as the names on cards of one row or the texts of twin
  /// buttons, share one type size: the smallest that any of them takes alone.
  const std::string& SizeGroup() const { return sizeGroup_; }
  /// The type size, in units, that it takes in its box when it shares it with no other label.
  float SizeAlone();
  void ShareSize(float units);

 protected:
  void Paint(Brush& brush) override;
  float ContentWidth() override;
  float ContentHeight(float width) override;
  bool CanShrink(Axis axis) const override { return axis == kAcross; }

 private:
  struct Setting;

  void Invalidate();
  void ShapeIfStale();

  std::unique_ptr<Setting> setting_;
  std::string text_;
  std::string key_;
  int textRevision_ = -1;
  int maxLines_ = 0;
  float smallestSize_ = 12;
  float sharedSize_ = TextBox::kEndless;
  std::string sizeGroup_;
  bool mayBeCut_ = false;
};

}  // namespace qm
