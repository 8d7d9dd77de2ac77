#include "engine/platform/desktop/x_server.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/extensions/Xrandr.h>
#include <dlfcn.h>

#include <cstdint>
#include <numeric>
#include <span>
#include <string_view>

// The X headers define many short names as macros, so this file comes last in its folder, where no other follows it.

namespace qm {
namespace {

/// A function of an X library that SDL has loaded, or null.
template <typename Function>
Function* XFunction(const char* library, const char* name) {
  void* loaded = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
  return loaded ? reinterpret_cast<Function*>(dlsym(loaded, name)) : nullptr;
}

std::optional<SDL_SysWMinfo> XWindowOf(SDL_Window* window) {
  SDL_SysWMinfo system;
  SDL_VERSION(&system.version);
  if (!window || !SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return std::nullopt;
  return system;
}

/// The window that a property of one names, as a window manager's mark does; 0 where there is none.
Window WindowNamedBy(::Display* display, Window window, Atom property) {
  static auto* const getProperty = XFunction<decltype(XGetWindowProperty)>("libX11.so.6", "XGetWindowProperty");
  static auto* const free = XFunction<decltype(XFree)>("libX11.so.6", "XFree");
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  if (!getProperty || !free ||
      getProperty(display, window, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &left, &data) != Success) {
    return 0;
  }
  const Window named = type == XA_WINDOW && format == 32 && count == 1 ? *reinterpret_cast<Window*>(data) : 0;
  if (data) free(data);
  return named;
}

/// A mark may name a window that has gone with the window manager that made it.
int OverlookError(::Display*, XErrorEvent*) { return 0; }

}  // namespace

bool NoWindowManagerOnTheXServer() {
  static auto* const open = XFunction<decltype(XOpenDisplay)>("libX11.so.6", "XOpenDisplay");
  static auto* const close = XFunction<decltype(XCloseDisplay)>("libX11.so.6", "XCloseDisplay");
  static auto* const internAtom = XFunction<decltype(XInternAtom)>("libX11.so.6", "XInternAtom");
  static auto* const setErrorHandler = XFunction<decltype(XSetErrorHandler)>("libX11.so.6", "XSetErrorHandler");
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::string_view(driver) != "x11" || !open || !close || !internAtom || !setErrorHandler) return false;
  // SDL hands out its own connection only through a window, and the window's making depends on the answer; a
  // connection of our own to the same display costs a few round trips.
  ::Display* display = open(nullptr);
  if (!display) return false;
  const XErrorHandler before = setErrorHandler(&OverlookError);
  // A window manager marks the root window with a window of its own, which carries the same mark; the atom exists
  // once any window manager has run on the server.
  const Atom mark = internAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  const Window own = mark == None ? 0 : WindowNamedBy(display, DefaultRootWindow(display), mark);
  const bool none = own == 0 || WindowNamedBy(display, own, mark) != own;
  close(display);
  setErrorHandler(before);
  return none;
}

std::vector<ScreenMode> ModesOnTheXServer(SDL_Window* window) {
  static auto* const getResources =
      XFunction<decltype(XRRGetScreenResourcesCurrent)>("libXrandr.so.2", "XRRGetScreenResourcesCurrent");
  static auto* const freeResources =
      XFunction<decltype(XRRFreeScreenResources)>("libXrandr.so.2", "XRRFreeScreenResources");
  const std::optional<SDL_SysWMinfo> system = XWindowOf(window);
  if (!system || !getResources || !freeResources) return {};
  XRRScreenResources* resources = getResources(system->info.x11.display, DefaultRootWindow(system->info.x11.display));
  if (!resources) return {};
  std::vector<ScreenMode> modes;
  for (const XRRModeInfo& mode : std::span(resources->modes, resources->nmode)) {
    std::int64_t numerator = static_cast<std::int64_t>(mode.dotClock) * (mode.modeFlags & RR_Interlace ? 2 : 1);
    std::int64_t denominator = std::int64_t{mode.hTotal} * mode.vTotal * (mode.modeFlags & RR_DoubleScan ? 2 : 1);
    if (numerator <= 0 || denominator <= 0) continue;
    const std::int64_t common = std::gcd(numerator, denominator);
    numerator /= common;
    denominator /= common;
    if (numerator > INT32_MAX || denominator > INT32_MAX) continue;
    modes.push_back({{static_cast<int>(mode.width), static_cast<int>(mode.height)},
                     {static_cast<int>(numerator), static_cast<int>(denominator)}});
  }
  freeResources(resources);
  return modes;
}

std::optional<Resolution> SizeOnTheXServer(SDL_Window* window) {
  static auto* const getGeometry = XFunction<decltype(XGetGeometry)>("libX11.so.6", "XGetGeometry");
  const std::optional<SDL_SysWMinfo> system = XWindowOf(window);
  Window root = 0;
  int x = 0;
  int y = 0;
  unsigned width = 0;
  unsigned height = 0;
  unsigned border = 0;
  unsigned depth = 0;
  if (!system || !getGeometry ||
      !getGeometry(system->info.x11.display, system->info.x11.window, &root, &x, &y, &width, &height, &border,
                   &depth)) {
    return std::nullopt;
  }
  return Resolution{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace qm
