#pragma once

#include <string_view>

#include "engine/core/service.h"
#include "engine/ui/edit_key.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/widget_tree.h"

namespace qm {

class TextField;

/// The interface as the frame loop sees it: input goes in, and widgets answer. Positions are window pixels, y down.
class UiSystem : public Service<UiSystem> {
 public:
  UiSystem();
  ~UiSystem();

  void SetScreenSize(Vec2 pixels) { tree_.SetScreenSize(pixels); }
  Vec2 ScreenSize() const { return tree_.ScreenSize(); }

  void MovePointer(Vec2 pixel) { pointer_.Move(pixel); }
  void PressPointer() { pointer_.Press(); }
  void ReleasePointer() { pointer_.Release(); }
  /// The finger has lifted, or the mouse has left the window.
  void RemovePointer() { pointer_.Remove(); }
  /// Positive is away from the player, which scrolls towards the start.
  void TurnWheel(float notches) { pointer_.TurnWheel(notches); }

  // These go to the text field that has the focus, if one has.
  void TypeText(std::string_view text);
  void SetComposition(std::string_view text);
  /// With `selecting`, as with Shift held: a key that moves the caret stretches the selection instead.
  void PressKey(EditKey key, bool selecting = false);

  /// Once a frame, after the input.
  void Update();

  TextField* FocusedField() const;
  void SetFocus(TextField* field);

  /// Throws when the object is no widget.
  Rect ScreenRect(Object& object);
  /// The object that a press at that pixel goes to; with `underPopUps`, the one it would go to were no pop-up shown.
  Object* HitTest(Vec2 pixel, bool underPopUps = false) { return pointer_.TargetAt(pixel, underPopUps); }

  WidgetTree& Tree() { return tree_; }

 private:
  WidgetTree tree_;
  PointerRouter pointer_{tree_};
  Ref<TextField> focused_;
};

}  // namespace qm
