#include "engine/platform/desktop/x_server.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/extensions/Xrandr.h>
#include <dlfcn.h>

#include <cstdint>
#include <numeric>
#include <span>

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

}  // namespace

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
