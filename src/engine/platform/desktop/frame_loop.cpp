#include "engine/platform/desktop/frame_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/engine.h"
#include "engine/platform/desktop/desktop_platform.h"
#include "engine/ui/screen_painter.h"

namespace qm {
namespace {

using FrameClock = std::chrono::steady_clock;

constexpr int kRestingFrameRate = 30;
/// Holds when the player has set no limit, for frames that draw nothing would otherwise spin.
constexpr int kHighestFrameRate = 1000;
constexpr std::chrono::milliseconds kStillnessBeforeResting(250);

FrameClock::duration FramePeriod(int targetRate, bool resting) {
  const int highest = resting ? kRestingFrameRate : kHighestFrameRate;
  return FrameClock::duration(std::chrono::seconds(1)) / (targetRate > 0 ? std::min(targetRate, highest) : highest);
}

/// True when a new picture was needed.
bool DrawIfChanged(DesktopPlatform& platform, ScreenPainter& painter) {
  if (!platform.Window().IsVisible()) return false;
  const bool exposed = platform.TakeExposed();
  if (!painter.NeedsRedraw() && !exposed) return false;
  Guarded([&] { painter.Draw(); });
  platform.Window().Present();
  return true;
}

}  // namespace

void RunFrames(DesktopPlatform& platform, Engine& engine, ScreenPainter& painter) {
  FrameClock::time_point nextFrame = FrameClock::now();
  FrameClock::time_point lastStir = nextFrame;
  while (!platform.QuitRequested()) {
    engine.Step();
    const bool drew = DrawIfChanged(platform, painter);

    const FrameClock::time_point now = FrameClock::now();
    if (drew || platform.HadInputThisFrame()) lastStir = now;
    const bool resting = now - lastStir > kStillnessBeforeResting;
    // A late frame is not made up for with a burst of early ones.
    nextFrame = std::max(now, nextFrame + FramePeriod(platform.Screen().targetFrameRate, resting));
    std::this_thread::sleep_until(nextFrame);
  }
}

}  // namespace qm
