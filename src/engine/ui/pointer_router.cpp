/*
 * Turns raw pointer calls into button holds and clicks, hover changes, text focus and scrolling. A
 * press picks a target and the nearest view that can scroll; moving 8 units along that view's
 * direction then hands the gesture to the view and takes it from the held button. A release, a
 * removal or a new press ends the gesture through LetGo. Buttons and views may vanish between
 * calls, so they are kept in Refs and tested again before use.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_system.h"

namespace qm {
namespace {

/// A finger wobbles; it must travel this many units before a press turns into a drag.
constexpr float kDragThreshold = 8;

// Climbs past views whose content fits, so a wheel turn over a short inner list moves the longer
// view around it.
ScrollView* ScrollableAround(Object* object) {
  for (; object; object = object->Parent()) {
    ScrollView* view = object->Get<ScrollView>();
    if (view && view->CanScroll()) return view;
  }
  return nullptr;
}

}  // namespace

void PointerRouter::Move(Vec2 pixel) {
  if (position_ == pixel) return;
  position_ = pixel;
  // Goes before the hover, which is emptied for as long as a drag lasts.
  DragIfMovedFar();
  RefreshHover();
}

void PointerRouter::Press() {
  if (!position_) return;
  LetGo();
  RefreshHover();
  pressedAt_ = *position_;
  Object* target = TargetAt(pressedAt_);
  scrolled_ = ScrollableAround(ObjectUnderPointer());
  if (scrolled_) scrolled_->speed_ = 0;

  TextField* field = target ? target->Get<TextField>() : nullptr;
  Button* button = target ? target->Get<Button>() : nullptr;
  UiSystem::Current().SetFocus(field);
  if (field) field->PlaceCaret(field->ScreenToLocal(pressedAt_));
  if (button && button->IsInteractable()) {
    held_ = button;
    button->BeginHold();
  }
}

void PointerRouter::Release() {
  // Copied before LetGo empties held_, and tested again after it, since ending the hold may do
  // away with the button. A press that became a drag has no held button left, so it clicks
  // nothing.
  const Ref<Button> button = held_;
  // Judged by the button's own box: a tooltip or a pop-up that the press itself brought up must not steal it.
  const bool isOnButton = button && position_ && button->IsShown() &&
                          button->Owner().Get<Widget>()->ScreenRect().Grown(kDragThreshold).Contains(*position_);
  LetGo();
  if (isOnButton && button) button->Click();
}

void PointerRouter::Remove() {
  position_.reset();
  LetGo();
  RefreshHover();
}

void PointerRouter::TurnWheel(float notches) {
  if (ScrollView* view = ScrollableAround(ObjectUnderPointer())) view->TurnWheel(notches);
}

void PointerRouter::Update() {
  if (held_ && !held_->IsShown()) LetGo();
  // Asking what is under a resting pointer would force a layout, so that waits until one has been done anyway.
  const bool lostHovered = !hovered_.empty() && (!hovered_.front() || !hovered_.front()->IsShown());
  if (lostHovered || (position_ && hoverRevision_ != tree_.Revision())) RefreshHover();
  if (held_) held_->ContinueHold();
}

Object* PointerRouter::TargetAt(Vec2 pixel, bool underPopUps) {
  Widget* widget = tree_.WidgetAt(pixel, underPopUps);
  if (!widget) return nullptr;
  for (Object* object = &widget->Owner(); object; object = object->Parent()) {
    const Button* button = object->Get<Button>();
    if ((button && button->TakesPresses()) || object->Get<TextField>()) return object;
    // A dialog's card inside a backdrop that closes on a press must keep the press to itself.
    if (const Widget* around = object->Get<Widget>(); around && around->Blocks()) break;
  }
  return &widget->Owner();
}

Object* PointerRouter::ObjectUnderPointer() {
  Widget* widget = position_ ? tree_.WidgetAt(*position_) : nullptr;
  return widget ? &widget->Owner() : nullptr;
}

void PointerRouter::RefreshHover() {
  std::vector<Ref<Button>> now;
  for (Object* object = dragging_ ? nullptr : ObjectUnderPointer(); object; object = object->Parent()) {
    if (Button* button = object->Get<Button>()) now.emplace_back(button);
  }
  // Read after the lookup, which may lay out the tree and so advance the revision.
  hoverRevision_ = tree_.Revision();
  const std::vector<Ref<Button>> before = std::exchange(hovered_, now);
  for (const Ref<Button>& button : before) {
    if (button && std::ranges::find(now, button) == now.end()) button->SetHovered(false);
  }
  // Entered from the outermost inwards, the reverse of the order in which they are left.
  for (auto button = now.rbegin(); button != now.rend(); ++button) {
    if (*button && !(*button)->IsHovered()) (*button)->SetHovered(true);
  }
}

void PointerRouter::DragIfMovedFar() {
  if (!scrolled_) return;
  const Vec2 point = scrolled_->ScreenToLocal(*position_);
  if (!dragging_) {
    const Vec2 start = scrolled_->ScreenToLocal(pressedAt_);
    // Travel across the scrolling direction does not count. Going from 100 to 109 starts a drag,
    // and it begins at 100, so the content moves by the whole 9 units.
    if (std::abs((point - start)[scrolled_->Direction()]) < kDragThreshold) return;
    dragging_ = true;
    scrolled_->BeginDrag(start);
    if (const Ref<Button> button = std::exchange(held_, nullptr)) button->EndHold();
  }
  if (scrolled_) scrolled_->Drag(point);
}

void PointerRouter::LetGo() {
  if (scrolled_) scrolled_->EndDrag();
  scrolled_ = nullptr;
  dragging_ = false;
  // Emptied before EndHold runs, so whatever that sets off finds nothing held.
  if (const Ref<Button> button = std::exchange(held_, nullptr)) button->EndHold();
}

}  // namespace qm
