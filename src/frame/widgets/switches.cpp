/*
 * Small components that hide or destroy their object, or open a link, in response to time or to
 * handlers registered by name in `Bind`.
 */
#include "frame/widgets/switches.h"

#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "engine/scene/binder.h"

namespace qm {

void DeactivateAfterSeconds::Bind(Binder& bind) { bind.Field("secondsToTurnOff", secondsToTurnOff); }

void DeactivateAfterSeconds::OnFrame() {
  // `OnShown` refills the timer at each showing, so a `secondsToTurnOff` of 0 hides the object on
  // its first frame.
  turnOffTimer_ -= Time::Delta();
  if (turnOffTimer_ <= 0) Hide();
}

void GenericAnimationListener::Bind(Binder& bind) {
  bind.Handler("DeactivateThis", &GenericAnimationListener::DeactivateThis);
  bind.Handler("DestroyThis", &GenericAnimationListener::DestroyThis);
}

void GenericAnimationListener::DestroyThis() { Owner().Destroy(); }

void LinkButton::Bind(Binder& bind) {
  bind.Field("linkUrl", linkUrl);
  bind.Handler("ButtonPress", &LinkButton::ButtonPress);
}

void LinkButton::ButtonPress() { Platform::Current().OpenLink(linkUrl); }

}  // namespace qm
