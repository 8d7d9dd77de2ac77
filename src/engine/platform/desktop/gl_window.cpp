#include "engine/platform/desktop/gl_window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/platform/desktop/x_server.h"

namespace qm {
namespace {

constexpr Resolution kSmallestWindow{640, 480};
constexpr Resolution kFirstWindow{1280, 720};
constexpr Resolution kCommonResolutions[] = {{800, 600},  {1024, 768},  {1280, 720},  {1280, 800},
                                             {1600, 900}, {1920, 1080}, {2560, 1440}, {3840, 2160}};

/// Left to itself SDL ends up on a driver that shows nothing, and the game would run unseen.
const char* VisibleVideoDrivers() {
  const bool x11 = std::getenv("DISPLAY") != nullptr;
  if (std::getenv("WAYLAND_DISPLAY")) return x11 ? "x11,wayland" : "wayland";
  return x11 ? "x11" : "kmsdrm";
}

void StartVideo(GlWindow::Mode mode) {
  if (mode == GlWindow::Mode::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, VisibleVideoDrivers());
  }
  // The game runs for hours beside other windows, and must be a good neighbour to them.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("there is no display to open a window on");
  SDL_StopTextInput();
}

constexpr RefreshRate kRateWhenUnknown{60, 1};

/// SDL gives a mode's rate in whole hertz, and 0 when it does not know it; the X server's modes give it exactly.
RefreshRate RateOf(const SDL_DisplayMode& mode, RefreshRate unknown, std::span<const ScreenMode> exact) {
  if (mode.refresh_rate <= 0) return unknown;
  for (const ScreenMode& known : exact) {
    const double hertz = static_cast<double>(known.rate.numerator) / known.rate.denominator;
    if (known.size == Resolution{mode.w, mode.h} && std::lround(hertz) == mode.refresh_rate) return known.rate;
  }
  return {mode.refresh_rate, 1};
}

/// The size may have been saved on another, larger screen.
Resolution WithinScreen(Resolution size, Resolution screen) {
  return {std::max(kSmallestWindow.width, std::min(size.width, screen.width)),
          std::max(kSmallestWindow.height, std::min(size.height, screen.height))};
}

}  // namespace

GlWindow::GlWindow(const std::string& title, Mode mode, std::optional<WindowPlan> plan) {
  SDL_SetHint(SDL_HINT_APP_NAME, title.c_str());
  StartVideo(mode);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  const Resolution screen = ScreenSize();
  const Resolution size = WithinScreen(plan ? plan->size.value_or(screen) : kFirstWindow, screen);
  const bool fullScreen = plan && plan->fullScreen;
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height};
  if (!fullScreen) {
    // The frame is not known before the window shows; it is made room for once it is.
    const WindowRect inside = qm::PlaceInWorkArea(size, WorkArea(), {}, kSmallestWindow);
    place = {inside.x, inside.y, inside.width, inside.height};
  }
  // Asked for full screen where no window manager runs, SDL would wait a tenth of a second for an answer that never
  // comes before the window shows; a plain window at the screen's corner and size covers it as well.
  coversScreen_ = fullScreen && size == screen && NoWindowManagerOnTheXServer() && ScreenBounds(place);
  // Created full screen, the window opens at the screen's size, which no window manager needs to grant.
  if (fullScreen && !coversScreen_) flags |= size == screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_FULLSCREEN;
  window_ = SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h, flags);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    const Error error("the display cannot draw with OpenGL ES 3.0 ({})", SDL_GetError());
    Close();
    throw error;
  }
  SDL_SetWindowMinimumSize(window_, kSmallestWindow.width, kSmallestWindow.height);
  if (flags & SDL_WINDOW_FULLSCREEN) StayAWindowUnlessFull();
  if (!fullScreen && mode == Mode::OnScreen) PlaceInWorkArea(size, true);
}

GlWindow::~GlWindow() { Close(); }

void GlWindow::Close() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::SetIcon(const std::filesystem::path& svgFile) {
  constexpr int kIconPixels = 128;
  SDL_RWops* file = SDL_RWFromFile(svgFile.c_str(), "rb");
  SDL_Surface* icon = file ? IMG_LoadSizedSVG_RW(file, kIconPixels, kIconPixels) : nullptr;
  if (file) SDL_RWclose(file);
  if (!icon) return Log::Warning("cannot read {}: {}", svgFile.string(), SDL_GetError());
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

void GlWindow::Present() { SDL_GL_SwapWindow(window_); }

bool GlWindow::IsVisible() const { return !(SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)); }

float GlWindow::PixelDensity() const {
  if (!window_) return 1;
  int width = 0;
  SDL_GetWindowSize(window_, &width, nullptr);
  return width > 0 ? static_cast<float>(WindowSize().width) / static_cast<float>(width) : 1;
}

Resolution GlWindow::WindowSize() const {
  Resolution size;
  SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
  return size;
}

Resolution GlWindow::ScreenSize() const {
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(ScreenIndex(), &mode) != 0) return kFirstWindow;
  const Vec2 pixels = glm::round(Vec2(mode.w, mode.h) * PixelDensity());
  return {static_cast<int>(pixels.x), static_cast<int>(pixels.y)};
}

std::vector<ScreenMode> GlWindow::Resolutions() const {
  const Resolution screen = ScreenSize();
  const auto fits = [screen](Resolution size) {
    return !(size < kCommonResolutions[0]) && size.width <= screen.width && size.height <= screen.height;
  };
  const auto order = [](const ScreenMode& a, const ScreenMode& b) {
    const auto hertz = [](RefreshRate rate) { return std::int64_t{rate.numerator} * 1'000'000 / rate.denominator; };
    return std::pair(a.size, hertz(a.rate)) < std::pair(b.size, hertz(b.rate));
  };
  const std::vector<ScreenMode> exact = ModesOnTheXServer(window_);
  std::vector<ScreenMode> modes;
  for (int i = 0; i < SDL_GetNumDisplayModes(ScreenIndex()); ++i) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(ScreenIndex(), i, &mode) != 0 || !fits({mode.w, mode.h})) continue;
    const ScreenMode offered{{mode.w, mode.h}, RateOf(mode, ScreenRefreshRate(), exact)};
    if (std::ranges::find(modes, offered) == modes.end()) modes.push_back(offered);
  }
  // Sizes that the screen has no mode of are shown in a window, at the screen's own rate.
  std::vector<Resolution> windowed(std::begin(kCommonResolutions), std::end(kCommonResolutions));
  windowed.push_back(screen);
  for (const Resolution size : windowed) {
    if (fits(size) && std::ranges::none_of(modes, [size](const ScreenMode& mode) { return mode.size == size; })) {
      modes.push_back({size, ScreenRefreshRate()});
    }
  }
  std::ranges::sort(modes, order);
  return modes;
}

bool GlWindow::IsFullScreen() const { return coversScreen_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN); }

RefreshRate GlWindow::CurrentRefreshRate() const {
  SDL_DisplayMode mode{};
  if (coversScreen_ || SDL_GetWindowDisplayMode(window_, &mode) != 0 || !IsFullScreen() ||
      (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP) {
    return ScreenRefreshRate();
  }
  return RateOf(mode, ScreenRefreshRate(), ModesOnTheXServer(window_));
}

RefreshRate GlWindow::ScreenRefreshRate() const {
  SDL_DisplayMode mode{};
  SDL_GetDesktopDisplayMode(ScreenIndex(), &mode);
  return RateOf(mode, kRateWhenUnknown, ModesOnTheXServer(window_));
}

void GlWindow::SetResolution(Resolution size, bool fullScreen, std::optional<RefreshRate> rate) {
  const Resolution screen = ScreenSize();
  size = WithinScreen(size, screen);
  // Already so, as at start-up: the window stays where the player has put it.
  if (IsFullScreen() == fullScreen && WindowSize() == size && (!fullScreen || !rate || *rate == CurrentRefreshRate())) {
    return;
  }
  if (fullScreen) {
    const bool screensOwnMode = size == screen && (!rate || *rate == ScreenRefreshRate());
    if (!screensOwnMode && EnterScreenMode(size, rate)) {
      coversScreen_ = false;
    } else if (!coversScreen_ && !CoverScreen()) {
      SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    return StayAWindowUnlessFull();
  }
  coversScreen_ = false;
  const Vec2 units = glm::round(Vec2(size.width, size.height) / PixelDensity());
  SDL_SetWindowFullscreen(window_, 0);
  SDL_RestoreWindow(window_);
  PlaceInWorkArea({static_cast<int>(units.x), static_cast<int>(units.y)}, false);
}

WindowRect GlWindow::WorkArea() const {
  SDL_Rect area;
  if (SDL_GetDisplayUsableBounds(ScreenIndex(), &area) != 0 && !ScreenBounds(area)) {
    const Resolution screen = ScreenSize();
    area = {0, 0, screen.width, screen.height};
  }
  return {area.x, area.y, area.w, area.h};
}

WindowFrame GlWindow::Frame() {
  // A window manager frames a window within a few milliseconds; one that gives no frame at all is waited for a little
  // over a tenth of a second.
  constexpr int kLooks = 15;
  constexpr int kMillisecondsApart = 10;
  WindowFrame frame;
  const auto look = [&] {
    return SDL_GetWindowBordersSize(window_, &frame.top, &frame.left, &frame.bottom, &frame.right) == 0;
  };
  // Some systems cannot tell; their windows are placed as if they had no frame.
  if (!look() || frame != WindowFrame{} || NoWindowManagerOnTheXServer()) return frame;
  // SDL learns of the frame from the window manager's messages, and places a window by the frame it last learnt of:
  // none, right after the window opens or leaves full screen.
  for (int looked = 1; frame == WindowFrame{} && looked < kLooks; ++looked) {
    SDL_Delay(kMillisecondsApart);
    // The player's input stays queued for the next frame.
    SDL_PumpEvents();
    look();
  }
  return frame;
}

void GlWindow::PlaceInWorkArea(Resolution size, bool unlessInside) {
  const WindowRect workArea = WorkArea();
  const WindowFrame frame = Frame();
  WindowRect now;
  SDL_GetWindowPosition(window_, &now.x, &now.y);
  SDL_GetWindowSize(window_, &now.width, &now.height);
  const bool inside = now.x - frame.left >= workArea.x && now.y - frame.top >= workArea.y &&
                      now.x + now.width + frame.right <= workArea.x + workArea.width &&
                      now.y + now.height + frame.bottom <= workArea.y + workArea.height;
  if (unlessInside && inside) return;
  const WindowRect place = qm::PlaceInWorkArea(size, workArea, frame, kSmallestWindow);
  if (place == now) return;
  Log::Info("the window is {}x{} at {},{} so that it lies in the work area", place.width, place.height, place.x,
            place.y);
  SDL_SetWindowSize(window_, place.width, place.height);
  SDL_SetWindowPosition(window_, place.x, place.y);
}

bool GlWindow::EnterScreenMode(Resolution size, std::optional<RefreshRate> rate) {
  // SDL counts whole hertz.
  const int hertz = rate ? static_cast<int>(std::lround(static_cast<double>(rate->numerator) / rate->denominator)) : 0;
  const SDL_DisplayMode wanted{0, size.width, size.height, hertz, nullptr};
  SDL_DisplayMode closest;
  return SDL_GetClosestDisplayMode(ScreenIndex(), &wanted, &closest) &&
         SDL_SetWindowDisplayMode(window_, &closest) == 0 &&
         SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) == 0;
}

bool GlWindow::ScreenBounds(SDL_Rect& bounds) const { return SDL_GetDisplayBounds(ScreenIndex(), &bounds) == 0; }

bool GlWindow::CoverScreen() {
  // Nobody stands between the window and the X server, which moves and sizes it as soon as it is asked.
  constexpr int kLooks = 20;
  constexpr int kMillisecondsApart = 5;
  SDL_Rect bounds;
  if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) || !ScreenBounds(bounds) ||
      !NoWindowManagerOnTheXServer()) {
    return false;
  }
  const Resolution screen{bounds.w, bounds.h};
  SDL_SetWindowPosition(window_, bounds.x, bounds.y);
  SDL_SetWindowSize(window_, bounds.w, bounds.h);
  for (int look = 1; look < kLooks && SizeOnTheXServer(window_) != screen; ++look) SDL_Delay(kMillisecondsApart);
  return coversScreen_ = SizeOnTheXServer(window_) == screen;
}

void GlWindow::StayAWindowUnlessFull() {
  // SDL has waited a tenth of a second for a window manager to answer; a slow one gets a little longer.
  constexpr int kLooks = 20;
  constexpr int kMillisecondsApart = 10;
  Resolution believed;
  SDL_GetWindowSize(window_, &believed.width, &believed.height);
  std::optional<Resolution> real = SizeOnTheXServer(window_);
  for (int look = 1; look < kLooks && real && *real != believed; ++look) {
    SDL_Delay(kMillisecondsApart);
    real = SizeOnTheXServer(window_);
  }
  if (!real || *real == believed) return;
  Log::Info("the window stays {}x{}, for the display did not let it fill the screen", real->width, real->height);
  SDL_SetWindowFullscreen(window_, 0);
  SDL_SetWindowSize(window_, real->width, real->height);
}

int GlWindow::ScreenIndex() const { return window_ ? std::max(0, SDL_GetWindowDisplayIndex(window_)) : 0; }

bool GlWindow::HasFocus() const { return SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS; }

void GlWindow::SetVerticalSync(bool on) { SDL_GL_SetSwapInterval(on ? 1 : 0); }

void GlWindow::SetKeepAwake(bool on) { on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

void GlWindow::ShowSystemPointer(bool shown) { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }

}  // namespace qm
