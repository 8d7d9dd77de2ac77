#pragma once

#include <compare>

#include "engine/platform/display.h"

namespace qm {

/// A rectangle of the system's window coordinates, which on a dense screen are larger than pixels.
struct WindowRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  auto operator<=>(const WindowRect&) const = default;
};

/// How far the window manager's frame, its title bar and edges, reaches beyond each side of a window's inside.
struct WindowFrame {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;

  auto operator<=>(const WindowFrame&) const = default;
};

/// Where the inside of a window goes so that the whole window, frame and all, lies in the work area: the desktop less
/// its panels and docks. The window keeps the size asked for where that fits and shrinks until it does, though never
/// below `smallest`, and its frame is centred in the work area. A window too large for the work area even at its
/// smallest has its frame's top left corner at the work area's.
WindowRect PlaceInWorkArea(Resolution wanted, WindowRect workArea, WindowFrame frame, Resolution smallest);

}  // namespace qm
