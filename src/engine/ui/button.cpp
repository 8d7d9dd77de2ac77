/*
 * Turns pointer states into handler calls and a look for drawing. Binding fills the handlers; the
 * private hover and hold methods are driven from outside and set their flag before running a
 * handler, so the handler sees the new state. They count a placement change only if the button
 * gives feedback.
 */
#include "engine/ui/button.h"

#include "engine/core/log.h"
#include "engine/render/view_changes.h"
#include "engine/scene/binder.h"

namespace qm {
namespace {

void RunIfSet(const Action& handler) {
  if (handler) Guarded(handler);
}

}  // namespace

void Button::Bind(Binder& bind) {
  bind.Field("press", press_);
  bind.Field("down", down_);
  bind.Field("hold", hold_);
  bind.Field("up", up_);
  bind.Field("hover", hover_);
  bind.Field("exit", exit_);
  bind.Field("interactable", interactable_);
  bind.Field("feedback", feedback_);
}

void Button::Click() {
  if (interactable_) RunPressHandlers();
}

void Button::RunPressHandlers() {
  RunIfSet(press_);
  Guarded([this] { pressed.Raise(); });
}

void Button::SetInteractable(bool interactable) {
  if (std::exchange(interactable_, interactable) != interactable) ++ViewChanges::placement;
}

void Button::SetFeedback(bool feedback) {
  if (std::exchange(feedback_, feedback) != feedback) ++ViewChanges::placement;
}

// The order decides: no feedback hides the other states, and disabled beats hovered and held. A
// held button shows Plain while the pointer is off it.
Button::Look Button::CurrentLook() const {
  if (!feedback_) return Look::Plain;
  if (!interactable_) return Look::Disabled;
  if (!hovered_ || !TakesPresses()) return Look::Plain;
  return held_ ? Look::Pressed : Look::Hovered;
}

// A button with no handlers at all takes presses, which leaves room for listeners of `pressed`;
// one with only hover or exit does not.
bool Button::TakesPresses() const { return press_ || down_ || hold_ || up_ || !(hover_ || exit_); }

void Button::SetHovered(bool hovered) {
  hovered_ = hovered;
  if (feedback_) ++ViewChanges::placement;
  RunIfSet(hovered ? hover_ : exit_);
}

void Button::BeginHold() {
  held_ = true;
  if (feedback_) ++ViewChanges::placement;
  RunIfSet(down_);
}

void Button::ContinueHold() {
  if (interactable_ && hovered_) RunIfSet(hold_);
}

void Button::EndHold() {
  held_ = false;
  if (feedback_) ++ViewChanges::placement;
  RunIfSet(up_);
}

}  // namespace qm
