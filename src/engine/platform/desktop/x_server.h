#pragma once

#include <optional>
#include <vector>

#include "engine/platform/display.h"

struct SDL_Window;

// What the X server itself says of a window that SDL shows; nothing on other systems.
namespace qm {

/// The size, in the system's units, that the X server gives the window. Without a window manager nobody grants a
/// request for full screen, and the window keeps its size while SDL believes it changed.
std::optional<Resolution> SizeOnTheXServer(SDL_Window* window);

/// The X server's modes with their exact rates, the pixel clock over the pixels of a frame. SDL rounds them to whole
/// hertz.
std::vector<ScreenMode> ModesOnTheXServer(SDL_Window* window);

/// Whether SDL shows its windows on an X server that no window manager runs on, as a bare one is: nobody there answers
/// a window's request for full screen, and SDL would wait for an answer in vain.
bool NoWindowManagerOnTheXServer();

}  // namespace qm
