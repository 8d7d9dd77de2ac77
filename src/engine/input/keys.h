#pragma once

#include <optional>
#include <string_view>

namespace qm {

// clang-format off
/// A key of the keyboard. Letters follow the player's layout; the digits are the top row on every layout.
enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Left, Right, Up, Down, Home, End, PageUp, PageDown, Insert, Delete,
  Space, Enter, Escape, Backspace, Tab,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, Backquote, Comma, Period, Slash,
  Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
  /// Any key without a name here; it still counts as "any key".
  Other,
};

/// A button of a game pad, or one direction of a stick. The face buttons are named by where they sit.
enum class PadControl {
  South, East, West, North, Select, Start,
  LeftShoulder, RightShoulder, LeftTrigger, RightTrigger, LeftStickPress, RightStickPress,
  DpadLeft, DpadRight, DpadUp, DpadDown,
  LeftStickLeft, LeftStickRight, LeftStickUp, LeftStickDown,
  RightStickLeft, RightStickRight, RightStickUp, RightStickDown,
};
// clang-format on

enum class MouseButton { Left, Right, Middle };

inline constexpr int kKeyCount = static_cast<int>(Key::Other) + 1;
inline constexpr int kPadControlCount = static_cast<int>(PadControl::RightStickDown) + 1;
inline constexpr int kMouseButtonCount = static_cast<int>(MouseButton::Middle) + 1;

/// The names used in content, saved bindings and scripts: the enumerator's own, but a bare digit for the digit keys.
std::string_view KeyName(Key key);
std::string_view PadControlName(PadControl control);
std::optional<Key> ParseKey(std::string_view name);
std::optional<PadControl> ParsePadControl(std::string_view name);

}  // namespace qm
