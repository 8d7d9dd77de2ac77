#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "engine/core/service.h"
#include "engine/input/input_event.h"
#include "engine/platform/display.h"
#include "engine/platform/notifications.h"

namespace qm {

class AudioDevice;
class FileSystem;

enum class SystemLanguage { English, Japanese, Chinese, ChineseSimplified, ChineseTraditional, Portuguese, Other };

/// Everything the game knows of the world outside it. There are two: the desktop, and a simulation that tests script.
class Platform : public Service<Platform> {
 public:
  virtual ~Platform() = default;

  /// Starts a frame and returns the real seconds since the one before.
  virtual float BeginFrame() = 0;
  /// What the player has done since the last call, in order.
  virtual std::vector<InputEvent> TakeInputEvents() = 0;
  /// Seconds on a clock that never jumps and that runs on within a frame, for slicing long work.
  virtual double SteadySeconds() = 0;

  virtual DateTime Now() const = 0;
  /// Seconds that local time is ahead of UTC at that instant.
  virtual int UtcOffsetAt(DateTime instant) const = 0;
  virtual std::uint64_t NewRandomSeed() = 0;

  virtual FileSystem& Files() = 0;
  /// Where the player's saves and options are kept.
  virtual std::filesystem::path DataFolder() const = 0;
  /// Where what can be made again may be kept to spare the work; empty where there is no such place.
  virtual std::filesystem::path CacheFolder() const = 0;

  virtual Display& Screen() = 0;
  virtual AudioDevice& Speakers() = 0;
  virtual Notifications& Notifier() = 0;

  virtual std::string Clipboard() const = 0;
  /// Throws when the system refuses the text.
  virtual void SetClipboard(std::string_view text) = 0;

  /// Turns typing on, with the input method's candidates kept clear of the given box of window pixels.
  virtual void StartTextInput(Vec2 topLeft, Vec2 size) = 0;
  virtual void StopTextInput() = 0;

  virtual bool IsMobile() const = 0;
  /// From 0 to 1; negative when unknown.
  virtual float BatteryLevel() const = 0;
  virtual SystemLanguage DeviceLanguage() const = 0;
  virtual void OpenLink(std::string_view url) = 0;

  /// Ends the game after the current frame.
  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

 protected:
  bool quitRequested_ = false;
};

}  // namespace qm
