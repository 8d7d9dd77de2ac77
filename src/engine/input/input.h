#pragma once

#include <array>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/service.h"
#include "engine/core/signal.h"
#include "engine/input/input_bindings.h"
#include "engine/input/input_event.h"

namespace qm {

/// The pointer that the interface answers to. It goes wherever the mouse or the first finger goes, and the cursor
/// actions steer it, so that a pad or the keyboard reaches everything a mouse does.
struct VirtualPointer {
  static constexpr float kScrollNotchesPerSecond = 14;

  /// At 100, a stick held right over crosses the window's height in a second.
  float speed = 100;
  Vec2 position{};
  bool held = false;
  /// The mouse's left button or the confirm action went down this frame. Fingers are told apart: see `Touches`.
  bool pressed = false;
};

/// What the player is doing this frame: keys, mouse, fingers, and the named actions that keys and pads are bound to.
/// "Pressed" is true for the one frame in which something went down, "held" from that frame until it comes up.
class Input : public Service<Input> {
 public:
  struct Touch {
    int finger = 0;
    Vec2 position{};
    bool ended = false;
  };

  /// What the virtual pointer did, in order, for the interface to replay.
  struct PointerStep {
    enum class Kind { Move, Press, Release, Leave, Scroll };
    Kind kind;
    /// The position; for `Scroll`, the wheel's notches.
    Vec2 value;
  };

  explicit Input(InputBindings authored);

  bool KeyHeld(Key key) const { return StateOf(key).IsHeld(); }
  bool KeyPressed(Key key) const { return StateOf(key).pressed; }
  bool ShiftHeld() const { return KeyHeld(Key::LeftShift) || KeyHeld(Key::RightShift); }
  bool ControlHeld() const { return KeyHeld(Key::LeftControl) || KeyHeld(Key::RightControl); }
  /// Any key, mouse button, pad control or finger.
  bool AnyHeld() const;

  bool MouseHeld(MouseButton button) const { return mouse_[static_cast<int>(button)].IsHeld(); }
  bool MousePressed(MouseButton button) const { return mouse_[static_cast<int>(button)].pressed; }
  const std::vector<Touch>& Touches() const { return touches_; }

  /// These throw on an action that is not authored.
  bool ActionHeld(std::string_view action) const;
  bool ActionPressed(std::string_view action) const;
  /// From -1 to 1; positive is right or down.
  float Axis(std::string_view action) const;
  /// Switches the keyboard's bindings of one action off or on.
  void EnableKeyboardFor(std::string_view action, bool enabled);

  /// None before the first input.
  std::optional<Controller> LastActiveController() const { return lastController_; }

  /// Gives the next control pressed on `controller` to a row of `bindings`, then raises `listeningEnded`. Nothing
  /// else reacts to input meanwhile. A click, a touch, another controller or five idle seconds call it off.
  void ListenForBinding(std::string_view rowID, Controller controller);
  bool IsListening() const { return listening_.has_value(); }

  /// Takes in a frame's events. While `typing`, keys belong to the text field and work no action.
  void BeginFrame(std::span<const InputEvent> events, float seconds, Vec2 windowSize, bool typing);
  const std::vector<PointerStep>& PointerSteps() const { return pointerSteps_; }

  InputBindings bindings;
  VirtualPointer pointer;
  /// Tells whether a binding was changed.
  Signal<bool> listeningEnded;

 private:
  struct ControlState {
    float amount = 0;
    bool down = false;
    bool pressed = false;
    /// Spent on remapping: it counts for nothing until it has been let go.
    bool swallowed = false;

    bool IsHeld() const { return pressed || (down && !swallowed); }
  };

  struct Listening {
    std::string rowID;
    Controller controller;
    float secondsLeft;
  };

  void Take(const KeyEvent& event);
  void Take(const TextEvent& event);
  void Take(const MouseMoveEvent& event);
  void Take(const MouseButtonEvent& event);
  void Take(const WheelEvent& event);
  void Take(const TouchEvent& event);
  void Take(const PadEvent& event);
  void Change(ControlState& state, bool down, Controller controller, std::optional<Control> control = std::nullopt);
  void EndListening(bool rebound);

  void SteerPointer(float seconds, Vec2 windowSize);
  void MovePointer(Vec2 position);
  void HoldPointer(bool held);

  const ControlState& StateOf(Control control) const;
  template <typename Visit>
  void ForEachControlOf(std::string_view action, Visit visit) const;

  std::array<ControlState, kKeyCount> keys_{};
  std::array<ControlState, kPadControlCount> pad_{};
  std::array<ControlState, kMouseButtonCount> mouse_{};
  std::vector<Touch> touches_;
  std::optional<int> pointerFinger_;
  std::vector<PointerStep> pointerSteps_;
  bool confirmHoldsPointer_ = false;
  float steeringSeconds_ = 0;
  std::optional<Controller> lastController_;
  std::set<std::string, std::less<>> keyboardOff_;
  bool typing_ = false;
  std::optional<Listening> listening_;
};

}  // namespace qm
