/*
 * Rewrites one label about twice a second from the clock, the battery and the version. It counts
 * unscaled time, so slowing or pausing the game's time does not hold up the clock.
 */
#include "frame/startup/version_text_display.h"

#include "engine/core/date_time.h"
#include "engine/core/number_format.h"
#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"

namespace qm {

void VersionTextDisplay::Bind(Binder& bind) {
  bind.Field("versionString", versionString);
  bind.Own(versionText_);
}

void VersionTextDisplay::OnFrame() {
  constexpr float kRefreshSeconds = 0.5f;
  updateTimer_ += Time::UnscaledDelta();
  if (updateTimer_ <= kRefreshSeconds) return;
  updateTimer_ = 0;
  const float charge = Platform::Current().BatteryLevel();
  // A charge of 0 or less gives an empty part, which is left out of the line; 0.5 gives "BAT:
  // 50%".
  const std::string battery = charge > 0 ? "BAT: " + FormatNumber(charge * 100, "0") + "%" : "";
  versionText_->SetText(
      JoinNonEmpty({WallClock::Now().ToShortTimeText(), battery, Concat("v", versionString), gameTypeString}));
}

}  // namespace qm
