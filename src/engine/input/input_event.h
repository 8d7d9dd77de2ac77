#pragma once

#include <string>
#include <variant>

#include "engine/core/math.h"
#include "engine/input/keys.h"

namespace qm {

struct KeyEvent {
  Key key = Key::Other;
  bool down = false;
  /// The system's auto-repeat of a held key.
  bool repeat = false;
  /// Whether a Control or a Shift key was down at this very event. Several keys can go down and up within one frame,
  /// so what is held at the frame's end does not tell a chord from a plain key.
  bool control = false;
  bool shift = false;
};

struct TextEvent {
  std::string text;
  /// The input method's unfinished text, which replaces the last such text, rather than typed characters.
  bool composing = false;
};

struct MouseMoveEvent {
  Vec2 position{};
};

struct MouseButtonEvent {
  MouseButton button = MouseButton::Left;
  bool down = false;
};

struct WheelEvent {
  /// Positive y is away from the player, towards the top of a list.
  Vec2 notches{};
};

struct TouchEvent {
  enum class Phase { Began, Moved, Ended };

  int finger = 0;
  Phase phase = Phase::Began;
  Vec2 position{};
};

/// All connected pads act as one.
struct PadEvent {
  PadControl control = PadControl::South;
  /// From 0, at rest, to 1.
  float amount = 0;
};

/// Something the player did, as the platform reports it. Positions are window pixels from the top left corner.
using InputEvent =
    std::variant<KeyEvent, TextEvent, MouseMoveEvent, MouseButtonEvent, WheelEvent, TouchEvent, PadEvent>;

}  // namespace qm
