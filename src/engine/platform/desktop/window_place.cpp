/*
 * Works out each axis separately with the same arithmetic, from lengths and offsets alone, without
 * touching a real window.
 */
#include "engine/platform/desktop/window_place.h"

#include <algorithm>
#include <utility>

namespace qm {

WindowRect PlaceInWorkArea(Resolution wanted, WindowRect workArea, WindowFrame frame, Resolution smallest) {
  // Along one axis: the inside's length and where it starts.
  const auto place = [](int wanted, int start, int room, int before, int after, int smallest) {
    const int length = std::max(smallest, std::min(wanted, room - before - after));
    // Clamped at zero, so an oversized frame starts at the work area's edge, not before it. Wanted
    // 800 in room 1000 with borders of 10 leaves 180, so the inside starts at 100.
    const int spare = std::max(0, room - (before + length + after));
    return std::pair(length, start + spare / 2 + before);
  };
  const auto [width, x] = place(wanted.width, workArea.x, workArea.width, frame.left, frame.right, smallest.width);
  const auto [height, y] = place(wanted.height, workArea.y, workArea.height, frame.top, frame.bottom, smallest.height);
  return {x, y, width, height};
}

}  // namespace qm
