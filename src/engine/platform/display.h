#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <vector>

namespace qm {

/// A size in pixels.
struct Resolution {
  int width = 0;
  int height = 0;

  auto operator<=>(const Resolution&) const = default;
};

/// How often a screen shows a new picture, in hertz, as the ratio of two whole numbers: 60000 / 1001 is the 59.94
/// of many screens.
struct RefreshRate {
  int numerator = 60;
  int denominator = 1;

  bool operator==(const RefreshRate& other) const {
    return std::int64_t{numerator} * other.denominator == std::int64_t{other.numerator} * denominator;
  }
};

/// A size that a screen offers, at one of its refresh rates.
struct ScreenMode {
  Resolution size;
  RefreshRate rate;

  bool operator==(const ScreenMode&) const = default;
};

/// How a window is to open: the size it keeps, and whether it fills the screen at that size.
struct WindowPlan {
  /// Without one, the screen's.
  std::optional<Resolution> size;
  bool fullScreen = false;
};

enum class ScreenOrientation { LandscapeLeft, LandscapeRight };

/// The game's window and the screen it is on.
class Display {
 public:
  virtual ~Display() = default;

  /// The surface that is drawn on, in real pixels.
  virtual Resolution WindowSize() const = 0;
  virtual Resolution ScreenSize() const = 0;
  /// The sizes a player can choose from, each at a rate that the screen shows it at, smallest first.
  virtual std::vector<ScreenMode> Resolutions() const = 0;
  /// The rate that the screen shows the window at now.
  virtual RefreshRate CurrentRefreshRate() const = 0;
  virtual bool IsFullScreen() const = 0;
  /// A full screen at a rate of its own is had by changing the screen's mode; otherwise the rate is the screen's.
  virtual void SetResolution(Resolution size, bool fullScreen, std::optional<RefreshRate> rate) = 0;

  virtual bool HasFocus() const = 0;
  virtual void SetVerticalSync(bool on) = 0;
  /// Stops the screen from dimming or sleeping.
  virtual void SetKeepAwake(bool on) = 0;
  virtual void ShowSystemPointer(bool shown) = 0;

  /// Frames a second; zero or less is no limit.
  int targetFrameRate = 60;
  /// Whether frames go on while the window has no focus.
  bool runInBackground = true;
  /// Followed by hand-held devices only.
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
};

}  // namespace qm
