#pragma once

#include <string>

#include "engine/scene/component.h"

namespace qm {

/// Hides its object a while after each time it is shown.
class DeactivateAfterSeconds : public Component {
 public:
  float secondsToTurnOff = 0;

  void Bind(Binder& bind) override;

 private:
  void OnShown() override { turnOffTimer_ = secondsToTurnOff; }
  void OnFrame() override;

  float turnOffTimer_ = 0;
};

/// Lets an animation's event hide or destroy its object.
class GenericAnimationListener : public Component {
 public:
  void Bind(Binder& bind) override;
  void DeactivateThis() { Hide(); }
  void DestroyThis();
};

/// Opens an address in the system's browser.
class LinkButton : public Component {
 public:
  std::string linkUrl;

  void Bind(Binder& bind) override;
  void ButtonPress();
};

}  // namespace qm
