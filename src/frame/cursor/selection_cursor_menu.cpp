/*
 * Hands out the click effects in turn from a fixed set, one for the pointer's press and one for
 * each touch in a frame, and keeps the mouse cursor off on mobile devices.
 */
#include "frame/cursor/selection_cursor_menu.h"

#include "engine/input/input.h"
#include "engine/scene/binder.h"
#include "engine/ui/widget.h"
#include "frame/cursor/selection_cursor.h"
#include "frame/gameplay_manager.h"

namespace qm {

void SelectionCursorMenu::Bind(Binder& bind) {
  bind.Field("mouseCursor", mouseCursor_);
  bind.Field("clickEffects", clickEffects_);
}

void SelectionCursorMenu::ActivateMouseCursor(bool activate) {
  mouseCursor_->EnableCursor(activate && !GameplayManager::IsOnMobileDevice());
}

void SelectionCursorMenu::CreateClickEffect(float x, float y) {
  Widget& effect = *clickEffects_[currentClickEffect_];
  // With three effects the fourth click takes the first one again, even if it is still showing, so
  // the set's size limits how many ripples are seen at once.
  currentClickEffect_ = (currentClickEffect_ + 1) % clickEffects_.size();
  // Hiding it first restarts the animation of one that is still fading.
  effect.Hide();
  effect.Show();
  effect.MoveToScreen({x, y});
}

void SelectionCursorMenu::OnFrame() {
  const Input& input = Input::Current();
  if (input.pointer.pressed) CreateClickEffect(input.pointer.position.x, input.pointer.position.y);
  for (const Input::Touch& touch : input.Touches()) CreateClickEffect(touch.position.x, touch.position.y);
}

}  // namespace qm
