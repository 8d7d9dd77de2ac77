#include "engine/platform/desktop/frame_loop.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/log.h"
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

/// Includes the time spent loading libraries before `main`. The kernel counts a process's start in ticks since boot.
double SecondsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string line;
  std::getline(stat, line);
  // The program's name, in parentheses, may hold spaces; the start is the 20th field after it.
  std::istringstream fields(line.substr(line.rfind(')') + 1));
  std::string field;
  for (int i = 0; i < 20; ++i) fields >> field;
  timespec sinceBoot{};
  clock_gettime(CLOCK_BOOTTIME, &sinceBoot);
  const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
  return static_cast<double>(sinceBoot.tv_sec) + static_cast<double>(sinceBoot.tv_nsec) * 1e-9 - started;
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
  int shownScene = -1;
  while (!platform.QuitRequested()) {
    engine.Step();
    const bool drew = DrawIfChanged(platform, painter);
    if (drew && std::exchange(shownScene, engine.SceneNumber()) != engine.SceneNumber()) {
      Log::Info("showed the scene {} {:.0f} ms after the process started", engine.SceneName(),
                SecondsSinceProcessStart() * 1000);
    }

    const FrameClock::time_point now = FrameClock::now();
    if (drew || platform.HadInputThisFrame()) lastStir = now;
    const bool resting = now - lastStir > kStillnessBeforeResting;
    if (resting) engine.UseStillness();
    // A late frame is not made up for with a burst of early ones.
    nextFrame = engine.IsBetweenScenes()
                    ? now
                    : std::max(now, nextFrame + FramePeriod(platform.Screen().targetFrameRate, resting));
    std::this_thread::sleep_until(nextFrame);
  }
}

}  // namespace qm
