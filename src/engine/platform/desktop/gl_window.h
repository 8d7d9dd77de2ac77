#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/desktop/window_place.h"
#include "engine/platform/display.h"

struct SDL_Window;
struct SDL_Rect;

namespace qm {

/// A window with a current OpenGL ES 3.0 context.
class GlWindow : public Display {
 public:
  enum class Mode {
    OnScreen,
    /// Needs no display or graphics card; for taking pictures.
    Offscreen,
  };

  /// Throws, in words meant for the player, when there is no display or it cannot draw the game. The window opens as
  /// the plan says, so that it shows in the mode and size it keeps; without one, in a window of the first size. A
  /// window that would reach past the desktop's work area, frame and all, is made to fit it.
  GlWindow(const std::string& title, Mode mode, std::optional<WindowPlan> plan = std::nullopt);
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;
  ~GlWindow() override;

  void SetIcon(const std::filesystem::path& svgFile);
  void Present();
  bool IsVisible() const;
  /// Real pixels to one unit of the system's window coordinates.
  float PixelDensity() const;

  Resolution WindowSize() const override;
  Resolution ScreenSize() const override;
  std::vector<ScreenMode> Resolutions() const override;
  bool IsFullScreen() const override;
  RefreshRate CurrentRefreshRate() const override;
  void SetResolution(Resolution size, bool fullScreen, std::optional<RefreshRate> rate) override;
  bool HasFocus() const override;
  void SetVerticalSync(bool on) override;
  void SetKeepAwake(bool on) override;
  void ShowSystemPointer(bool shown) override;

 private:
  void Close();
  int ScreenIndex() const;
  bool EnterScreenMode(Resolution size, std::optional<RefreshRate> rate);
  /// The rate of the screen's own mode.
  RefreshRate ScreenRefreshRate() const;
  /// Where the system keeps a request for full screen from being granted, SDL still takes it as granted; the window
  /// then stays a window, and SDL learns the size it really has.
  void StayAWindowUnlessFull();
  /// In the system's units; false where SDL cannot tell them.
  bool ScreenBounds(SDL_Rect& bounds) const;
  /// Where no window manager runs, full screen at the screen's own size is a plain window at the screen's corner and
  /// size, as at launch, rather than a request that nobody would grant. False where it cannot.
  bool CoverScreen();
  /// The screen less its panels and docks, in the system's units; the whole screen where SDL cannot tell them.
  WindowRect WorkArea() const;
  /// The frame that the window manager puts round the window while it is not full screen. The window manager may take
  /// a moment to put it there once the window shows or leaves full screen; this waits for it where one runs.
  WindowFrame Frame();
  /// Gives the window that size, or as much of it as the work area has room for beside the frame, with the frame
  /// centred in the work area. With `unlessInside`, a window whose frame lies in the work area already stays as it is.
  void PlaceInWorkArea(Resolution size, bool unlessInside);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  /// A plain window that covers the screen, and counts as full screen, since nobody is there to grant full screen.
  bool coversScreen_ = false;
};

}  // namespace qm
