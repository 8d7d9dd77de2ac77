/*
 * Converts keys and pad controls to names and back through two arrays, where a name's index is its
 * enumerator's value. Each array must therefore follow its enum's order exactly; the assertion
 * compares sizes only, so two swapped names would pass it.
 */
#include "engine/input/keys.h"

#include <algorithm>
#include <iterator>

namespace qm {
namespace {

// clang-format off
constexpr std::string_view kKeyNames[] = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Left", "Right", "Up", "Down", "Home", "End", "PageUp", "PageDown", "Insert", "Delete",
    "Space", "Enter", "Escape", "Backspace", "Tab",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "Minus", "Equals", "LeftBracket", "RightBracket", "Backslash", "Semicolon", "Quote", "Backquote",
    "Comma", "Period", "Slash",
    "Keypad0", "Keypad1", "Keypad2", "Keypad3", "Keypad4", "Keypad5", "Keypad6", "Keypad7", "Keypad8", "Keypad9",
    "Other",
};

// A control added to `PadControl` needs its name at the same place here, or the names after it
// shift.
constexpr std::string_view kPadControlNames[] = {
    "South", "East", "West", "North", "Select", "Start",
    "LeftShoulder", "RightShoulder", "LeftTrigger", "RightTrigger", "LeftStickPress", "RightStickPress",
    "DpadLeft", "DpadRight", "DpadUp", "DpadDown",
    "LeftStickLeft", "LeftStickRight", "LeftStickUp", "LeftStickDown",
    "RightStickLeft", "RightStickRight", "RightStickUp", "RightStickDown",
};
// clang-format on

static_assert(std::size(kKeyNames) == kKeyCount && std::size(kPadControlNames) == kPadControlCount);

// The match is exact, including case, and an unknown name gives no value. "0" stands at index 26,
// after the letters, and so becomes `Key::Digit0`.
template <class Control>
std::optional<Control> ControlNamed(const auto& names, std::string_view name) {
  const auto found = std::ranges::find(names, name);
  if (found == std::end(names)) return std::nullopt;
  return static_cast<Control>(found - std::begin(names));
}

}  // namespace

// The index is not checked, so `key` must be one of the enumerators.
std::string_view KeyName(Key key) { return kKeyNames[static_cast<int>(key)]; }

std::string_view PadControlName(PadControl control) { return kPadControlNames[static_cast<int>(control)]; }

// "Other" is a name like the rest and parses to `Key::Other`.
std::optional<Key> ParseKey(std::string_view name) { return ControlNamed<Key>(kKeyNames, name); }

std::optional<PadControl> ParsePadControl(std::string_view name) {
  return ControlNamed<PadControl>(kPadControlNames, name);
}

}  // namespace qm
