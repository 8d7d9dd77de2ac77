#pragma once

#include <compare>
#include <optional>
#include <vector>

namespace qm {

/// A size in pixels.
struct Resolution {
  int width = 0;
  int height = 0;

  auto operator<=>(const Resolution&) const = default;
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
  /// The sizes a player can choose from, smallest first.
  virtual std::vector<Resolution> Resolutions() const = 0;
  /// In hertz.
  virtual int RefreshRate() const = 0;
  virtual bool IsFullScreen() const = 0;
  virtual void SetResolution(Resolution size, bool fullScreen) = 0;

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
