/*
 * Switches the lantern's light on and off by adding up frame times.
 */
#include "save/ui/titlescreen_logo.h"

#include "engine/core/time.h"
#include "engine/scene/binder.h"

namespace qm {

void TitlescreenLogo::Bind(Binder& bind) { bind.Field("lanternLightRadius", lanternLightRadius_); }

void TitlescreenLogo::OnFrame() {
  constexpr float kFlickerSeconds = 0.0001f;
  lanternLightRadiusTimer_ += Time::Delta();
  // At 60 frames a second one frame already exceeds this, so the light flips every frame.
  if (lanternLightRadiusTimer_ < kFlickerSeconds) return;
  lanternLightRadiusTimer_ = 0;
  lanternLightRadius_->SetActive(!lanternLightRadius_->IsActive());
}

}  // namespace qm
