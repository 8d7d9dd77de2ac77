#pragma once

#include "engine/scene/component.h"

namespace qm {

/// Makes the light of the logo's lantern flicker while time runs.
class TitlescreenLogo : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnFrame() override;

  Ref<Object> lanternLightRadius_;
  float lanternLightRadiusTimer_ = 0;
};

}  // namespace qm
