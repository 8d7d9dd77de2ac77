/*
 * Empties SDL's event queue and turns it into the engine's input events, kept in one list in order
 * of arrival. Poll offers each event to a keyboard, a pointer and a pad translator; their event
 * types do not overlap, so at most one of them acts on it, and an unknown type passes through all
 * three without effect. Pointer positions are scaled by the window's size or density, so the
 * window must outlive the pump. Pads are opened and closed along the way, as SDL announces them.
 */
#include "engine/platform/desktop/event_pump.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/desktop/gl_window.h"

namespace qm {
namespace {

// It holds for the triggers as well as the sticks, as both arrive as axes.
constexpr float kStickDeadZone = 0.2f;

// clang-format off
constexpr std::pair<SDL_Scancode, Key> kScancodeKeys[] = {
    {SDL_SCANCODE_0, Key::Digit0}, {SDL_SCANCODE_KP_0, Key::Keypad0}, {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_LEFT, Key::Left}, {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up}, {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_HOME, Key::Home}, {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp}, {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_INSERT, Key::Insert}, {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_SPACE, Key::Space}, {SDL_SCANCODE_RETURN, Key::Enter}, {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace}, {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift}, {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl}, {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LALT, Key::LeftAlt}, {SDL_SCANCODE_RALT, Key::RightAlt},
    {SDL_SCANCODE_MINUS, Key::Minus}, {SDL_SCANCODE_EQUALS, Key::Equals},
    {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket}, {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket},
    {SDL_SCANCODE_BACKSLASH, Key::Backslash}, {SDL_SCANCODE_SEMICOLON, Key::Semicolon},
    {SDL_SCANCODE_APOSTROPHE, Key::Quote}, {SDL_SCANCODE_GRAVE, Key::Backquote},
    {SDL_SCANCODE_COMMA, Key::Comma}, {SDL_SCANCODE_PERIOD, Key::Period}, {SDL_SCANCODE_SLASH, Key::Slash},
};

/// In the order of SDL's buttons; the guide button belongs to the system.
constexpr std::optional<PadControl> kPadButtons[] = {
    PadControl::South, PadControl::East, PadControl::West, PadControl::North,
    PadControl::Select, std::nullopt, PadControl::Start,
    PadControl::LeftStickPress, PadControl::RightStickPress, PadControl::LeftShoulder, PadControl::RightShoulder,
    PadControl::DpadUp, PadControl::DpadDown, PadControl::DpadLeft, PadControl::DpadRight,
};

/// In the order of SDL's axes: the negative direction, then the positive.
constexpr std::pair<std::optional<PadControl>, PadControl> kPadAxes[] = {
    {PadControl::LeftStickLeft, PadControl::LeftStickRight}, {PadControl::LeftStickUp, PadControl::LeftStickDown},
    {PadControl::RightStickLeft, PadControl::RightStickRight}, {PadControl::RightStickUp, PadControl::RightStickDown},
    {std::nullopt, PadControl::LeftTrigger}, {std::nullopt, PadControl::RightTrigger},
};
// clang-format on

Key KeyOf(const SDL_Keysym& key) {
  // Counts along the enum, so the letters, the digits from 1, the function keys and the keypad
  // digits from 1 must each stand in unbroken order in Key. The symbol c is two after a, and gives
  // the key two after Key::A.
  const auto after = [](Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
  const SDL_Scancode place = key.scancode;
  // Latin letters go by what the layout types, not by place: on a French board the key where a US
  // board has Q gives Key::A.
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return after(Key::A, key.sym - SDLK_a);
  // A layout such as Cyrillic types symbols beyond ASCII, so there the place decides and the
  // letter keys still give letters. An ASCII symbol at a letter's place is not taken for that
  // letter: the French comma sits where a US board has M.
  const bool otherAlphabet = key.sym > SDLK_DELETE;
  if (otherAlphabet && place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) return after(Key::A, place - SDL_SCANCODE_A);
  // From here on only the place counts, so a French digit row, which types other signs without
  // Shift, still gives digits. SDL numbers 0 after 9, so zero cannot join this run and stands in
  // the table instead, as does the keypad's.
  if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_9) return after(Key::Digit1, place - SDL_SCANCODE_1);
  if (place >= SDL_SCANCODE_F1 && place <= SDL_SCANCODE_F12) return after(Key::F1, place - SDL_SCANCODE_F1);
  if (place >= SDL_SCANCODE_KP_1 && place <= SDL_SCANCODE_KP_9) return after(Key::Keypad1, place - SDL_SCANCODE_KP_1);
  for (const auto& [scancode, named] : kScancodeKeys) {
    if (scancode == place) return named;
  }
  return Key::Other;
}

void TranslateKeyboard(const SDL_Event& event, std::vector<InputEvent>& out) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Repeats of a held key are passed on, marked as such. The modifiers come from the event
      // itself, as they were when the key moved, and either side's Control or Shift counts.
      out.emplace_back(KeyEvent{KeyOf(event.key.keysym), event.type == SDL_KEYDOWN, event.key.repeat != 0,
                                (event.key.keysym.mod & KMOD_CTRL) != 0, (event.key.keysym.mod & KMOD_SHIFT) != 0});
      break;
    case SDL_TEXTINPUT:
      out.emplace_back(TextEvent{event.text.text, false});
      break;
    case SDL_TEXTEDITING:
      // The flag marks text that an input method is still composing; the finished text arrives as
      // SDL_TEXTINPUT.
      out.emplace_back(TextEvent{event.edit.text, true});
      break;
    case SDL_TEXTEDITING_EXT:
      out.emplace_back(TextEvent{event.editExt.text, true});
      // In this long form the text is allocated apart from the event, and the receiver must free
      // it.
      SDL_free(event.editExt.text);
      break;
  }
}

void TranslatePad(const SDL_Event& event, std::vector<InputEvent>& out) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // Here `which` is a device index, but in the removal below it is an instance id, so the two
      // must not be mixed. The handle need not be kept, since SDL finds an open pad again by its
      // instance id.
      if (!SDL_GameControllerOpen(event.cdevice.which)) Log::Info("cannot open a pad: {}", SDL_GetError());
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
      // A pad pulled out with a button held may never report its release, so every control is set
      // to rest; otherwise the button would seem held for good.
      for (int control = 0; control < kPadControlCount; ++control) {
        out.emplace_back(PadEvent{static_cast<PadControl>(control), 0});
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      // SDL knows more buttons than the table lists, such as paddles, so the range is checked
      // first. Those and the guide button are dropped.
      if (event.cbutton.button < std::size(kPadButtons) && kPadButtons[event.cbutton.button]) {
        out.emplace_back(
            PadEvent{*kPadButtons[event.cbutton.button], event.cbutton.state == SDL_PRESSED ? 1.0f : 0.0f});
      }
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (event.caxis.axis < std::size(kPadAxes)) {
        // The range beyond the dead zone is stretched over 0 to 1, so a control starts from 0
        // instead of jumping to 0.2: a tilt of 0.2 gives 0, 0.6 gives 0.5 and 1 gives 1. The clamp
        // turns the opposite direction into 0.
        const auto live = [](float tilt) {
          return std::clamp((tilt - kStickDeadZone) / (1 - kStickDeadZone), 0.f, 1.f);
        };
        const auto& [negative, positive] = kPadAxes[event.caxis.axis];
        // SDL's lowest value is one step further from zero than its highest, so a full negative
        // tilt falls just below -1, which the clamp in `live` evens out.
        const float tilt = static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX;
        // Both directions are sent each time, so a stick that swings from one side to the other
        // also releases the side it left: a tilt of -0.6 gives 0.5 for the negative control and 0
        // for the positive. Triggers have no negative one.
        if (negative) out.emplace_back(PadEvent{*negative, live(-tilt)});
        out.emplace_back(PadEvent{positive, live(tilt)});
      }
      break;
  }
}

std::optional<MouseButton> MouseButtonOf(Uint8 button) {
  if (button == SDL_BUTTON_LEFT) return MouseButton::Left;
  if (button == SDL_BUTTON_RIGHT) return MouseButton::Right;
  if (button == SDL_BUTTON_MIDDLE) return MouseButton::Middle;
  return std::nullopt;
}

}  // namespace

EventPump::EventPump(const GlWindow& window) : window_(window) {
  // Buttons are then reported by place and not by printed label, as the table's South and East
  // need on pads that swap their letters.
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
  // A failure costs only the pads; keyboard and pointer still work.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Info("pads are not available: {}", SDL_GetError());
}

EventPump::~EventPump() { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }

EventPump::Harvest EventPump::Poll() {
  Harvest harvest;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // Both signs are gathered with |=, so a later event in the same poll cannot wipe out an
    // earlier one.
    harvest.closeRequested |= event.type == SDL_QUIT;
    harvest.exposed |= event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                                         event.window.event == SDL_WINDOWEVENT_RESTORED);
    TranslateKeyboard(event, harvest.input);
    TranslatePointer(event, harvest.input);
    TranslatePad(event, harvest.input);
  }
  return harvest;
}

void EventPump::TranslatePointer(const SDL_Event& event, std::vector<InputEvent>& out) const {
  const auto touch = [&](TouchEvent::Phase phase) {
    const Resolution size = window_.WindowSize();
    // SDL gives a finger's place as a share of the window, from 0 to 1: 0.5 across a width of 1280
    // is 640.
    const Vec2 position = Vec2(event.tfinger.x, event.tfinger.y) * Vec2(size.width, size.height);
    out.emplace_back(TouchEvent{static_cast<int>(event.tfinger.fingerId), phase, position});
  };
  switch (event.type) {
    case SDL_MOUSEMOTION:
      // SDL counts mouse positions in window units; at a density of 2, 100 becomes 200 pixels.
      out.emplace_back(MouseMoveEvent{Vec2(event.motion.x, event.motion.y) * window_.PixelDensity()});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Side buttons have no counterpart and are dropped. The event carries no position, which
      // comes with the moves.
      if (const auto button = MouseButtonOf(event.button.button)) {
        out.emplace_back(MouseButtonEvent{*button, event.button.state == SDL_PRESSED});
      }
      break;
    case SDL_MOUSEWHEEL:
      // The precise values keep the fractions of a step that touchpads and smooth wheels send.
      out.emplace_back(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}});
      break;
    case SDL_FINGERDOWN:
      return touch(TouchEvent::Phase::Began);
    case SDL_FINGERMOTION:
      return touch(TouchEvent::Phase::Moved);
    case SDL_FINGERUP:
      return touch(TouchEvent::Phase::Ended);
  }
}

}  // namespace qm
