#pragma once

#include <span>
#include <string_view>

#include "engine/core/math.h"
#include "engine/input/input_bindings.h"

namespace qm {

class Pilot;

/// Works the game as a player does, with nothing but input events. Widgets are named by the paths of `FindObject`.
class Hands {
 public:
  explicit Hands(Pilot& pilot) : pilot_(pilot) {}

  /// Throws when the widget is still hidden, covered or off the screen after a moment's patience.
  void Press(std::string_view path, double heldSeconds = 0);
  void Hover(std::string_view path);
  /// Positive notches go down the list: by the wheel, the scrolling stick or a dragging finger.
  void Scroll(std::string_view path, float notches);

  void Type(std::string_view text);
  /// Puts the controls down in order, then lets them all go.
  void Tap(std::span<const Control> controls, double heldSeconds = 0);
  void Set(Control control, float amount);

  /// What presses are made with: the mouse, a finger, or a pad that steers the pointer.
  Controller device = Controller::Mouse;

 private:
  Vec2 Aim(std::string_view path);
  void MoveTo(Vec2 target);
  void SteerTo(Vec2 target);
  void Tilt(std::string_view action, float amount);
  void Drag(Vec2 from, Vec2 to);

  Pilot& pilot_;
};

}  // namespace qm
