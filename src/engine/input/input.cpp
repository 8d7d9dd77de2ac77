/*
 * Turns a frame's events into control states that can be queried and an ordered list of pointer
 * steps. `BeginFrame` drives it: it clears the last frame's presses, gives each event to the
 * `Take` for its type, runs down the listening time, then steers the pointer from the actions.
 * Key, mouse button and pad events meet in `Change`, which decides between a press and a capture
 * for rebinding. Action queries walk the rows of `bindings` afresh, so a changed binding counts at
 * once.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/input/pointer_actions.h"

namespace qm {
namespace {

constexpr float kListeningSeconds = 5;

// A stick or trigger goes down at the first amount and comes up at the second, so that it cannot flutter.
constexpr float kPadDownAmount = 0.5f;
constexpr float kPadUpAmount = 0.35f;

// The pointer sets off slowly, so that a tap of a key is a nudge.
constexpr float kSteeringStartShare = 0.3f;
constexpr float kSteeringRampSeconds = 0.3f;

}  // namespace

Input::Input(InputBindings authored) : bindings(std::move(authored)) {}

bool Input::AnyHeld() const {
  const auto anyOf = [](const auto& states) { return std::ranges::any_of(states, &ControlState::IsHeld); };
  // A finger that lifted this frame is still in the list, so it counts until the next `BeginFrame`
  // removes it.
  return anyOf(keys_) || anyOf(pad_) || anyOf(mouse_) || !touches_.empty();
}

// Calls `visit` for each usable control on the rows of the action. Only an action without rows
// throws; one whose controls are all missing or switched off just gets no visits.
template <typename Visit>
void Input::ForEachControlOf(std::string_view action, Visit visit) const {
  bool authored = false;
  for (const InputBindings::Row& row : bindings.Rows()) {
    if (row.action != action) continue;
    authored = true;
    const bool keyboardOn = !typing_ && !keyboardOff_.contains(action);
    for (const Control control : row.controls) {
      if (keyboardOn || ControllerOf(control) != Controller::Keyboard) visit(StateOf(control), row.direction);
    }
  }
  if (!authored) throw Error("no input action '{}'", action);
}

bool Input::ActionHeld(std::string_view action) const {
  bool held = false;
  ForEachControlOf(action, [&held](const ControlState& state, int) { held |= state.IsHeld(); });
  return held;
}

bool Input::ActionPressed(std::string_view action) const {
  bool pressed = false;
  ForEachControlOf(action, [&pressed](const ControlState& state, int) { pressed |= state.pressed; });
  return pressed;
}

// Sums raw amounts, so a stick at 0.2 counts here though it is too weak to be held. Opposite
// directions cancel, and 1 plus 0.5 on the same side is cut to 1.
float Input::Axis(std::string_view action) const {
  float sum = 0;
  ForEachControlOf(action, [&sum](const ControlState& state, int direction) {
    if (!state.swallowed) sum += state.amount * static_cast<float>(direction);
  });
  return std::clamp(sum, -1.0f, 1.0f);
}

void Input::EnableKeyboardFor(std::string_view action, bool enabled) {
  if (enabled) {
    keyboardOff_.erase(std::string(action));
  } else {
    keyboardOff_.emplace(action);
  }
}

void Input::ListenForBinding(std::string_view rowID, Controller controller) {
  listening_ = {std::string(rowID), controller, kListeningSeconds};
}

void Input::BeginFrame(std::span<const InputEvent> events, float seconds, Vec2 windowSize, bool typing) {
  typing_ = typing;
  for (const std::span<ControlState> states : {std::span<ControlState>(keys_), {pad_}, {mouse_}}) {
    for (ControlState& state : states) state.pressed = false;
  }
  std::erase_if(touches_, [](const Touch& touch) { return touch.ended; });
  pointerSteps_.clear();

  for (const InputEvent& event : events) std::visit([this](const auto& one) { Take(one); }, event);
  // An event may already have ended the listening, so it is tested again here and before steering.
  if (listening_ && (listening_->secondsLeft -= seconds) <= 0) EndListening(false);
  if (!listening_) SteerPointer(seconds, windowSize);
  pointer.pressed = MousePressed(MouseButton::Left) || ActionPressed(PointerAction::kPress);
}

void Input::Take(const KeyEvent& event) {
  if (event.repeat) return;
  ControlState& state = keys_[static_cast<int>(event.key)];
  state.amount = event.down ? 1 : 0;
  // Unnamed keys share one state and pass no control, so one pressed while listening ends it
  // without a binding.
  Change(state, event.down, Controller::Keyboard, event.key == Key::Other ? std::optional<Control>() : event.key);
}

void Input::Take(const TextEvent&) { lastController_ = Controller::Keyboard; }

void Input::Take(const MouseMoveEvent& event) {
  lastController_ = Controller::Mouse;
  MovePointer(event.position);
}

void Input::Take(const MouseButtonEvent& event) {
  ControlState& state = mouse_[static_cast<int>(event.button)];
  Change(state, event.down, Controller::Mouse);
  // This must follow `Change`, which marks a click that called off listening as swallowed; such a
  // click must not press the pointer.
  if (event.button == MouseButton::Left) HoldPointer(event.down && !state.swallowed);
}

void Input::Take(const WheelEvent& event) {
  lastController_ = Controller::Mouse;
  pointerSteps_.push_back({PointerStep::Kind::Scroll, event.notches});
}

void Input::Take(const TouchEvent& event) {
  lastController_ = Controller::Touch;
  if (event.phase == TouchEvent::Phase::Began) {
    // This finger is never listed or made the pointer's, so its later moves and its end do
    // nothing.
    if (listening_) return EndListening(false);
    touches_.push_back({event.finger, event.position});
    if (!pointerFinger_) pointerFinger_ = event.finger;
  }
  const bool ended = event.phase == TouchEvent::Phase::Ended;
  for (Touch& touch : touches_) {
    // An ended entry stays as it was, so a finger number that is used again within the frame does
    // not revive it.
    if (touch.finger == event.finger && !touch.ended) touch = {event.finger, event.position, ended};
  }
  if (pointerFinger_ != event.finger) return;
  MovePointer(event.position);
  HoldPointer(!ended);
  if (ended) {
    pointerSteps_.push_back({PointerStep::Kind::Leave, event.position});
    pointerFinger_.reset();
  }
}

void Input::Take(const PadEvent& event) {
  ControlState& state = pad_[static_cast<int>(event.control)];
  state.amount = event.amount;
  // A stick coming back to rest does not make the pad the last controller.
  if (event.amount > 0) lastController_ = Controller::Pad;
  // An amount of 0.4 keeps a control down that was down, but does not put one down that was up.
  Change(state, event.amount >= (state.down ? kPadUpAmount : kPadDownAmount), Controller::Pad, event.control);
}

void Input::Change(ControlState& state, bool down, Controller controller, std::optional<Control> control) {
  const bool wentDown = down && !state.down;
  state.down = down;
  if (!down) state.swallowed = false;
  if (!wentDown) return;
  lastController_ = controller;
  if (!listening_) {
    state.pressed = true;
    return;
  }
  // The press that ends listening is used up, whether it fits or not, so the new binding does not
  // fire its action at once.
  state.swallowed = true;
  const bool fits = control && controller == listening_->controller;
  if (fits) bindings.Rebind(listening_->rowID, *control);
  EndListening(fits);
}

void Input::EndListening(bool rebound) {
  // Listening is over before the signal goes out, so a receiver can start another.
  listening_.reset();
  listeningEnded.Raise(rebound);
}

void Input::SteerPointer(float seconds, Vec2 windowSize) {
  Vec2 tilt(Axis(PointerAction::kHorizontal), Axis(PointerAction::kVertical));
  if (tilt == Vec2(0)) {
    steeringSeconds_ = 0;
  } else {
    // Squaring the tilt leaves most of a stick's travel for fine aim.
    const float length = glm::length(tilt);
    // A tilt of length 0.5 becomes 0.25, while two keys giving (1, 1) are cut to length 1, so
    // diagonals are no faster.
    tilt *= length > 1 ? 1 / length : length;
    // The share is 0.3 at first, 0.65 after 0.15 seconds and 1 from 0.3 seconds on.
    const float share = glm::mix(kSteeringStartShare, 1.0f, std::min(1.0f, steeringSeconds_ / kSteeringRampSeconds));
    steeringSeconds_ += seconds;
    // The height sets the pace on both axes: at speed 100 and full share, a 1080 pixel window
    // gives 18 pixels in 1/60 second.
    const Vec2 step = tilt * (share * pointer.speed / 100 * windowSize.y * seconds);
    // The inner maximum keeps the upper bound from falling below 0 when the window has no size.
    MovePointer(glm::clamp(pointer.position + step, Vec2(0), glm::max(Vec2(0), windowSize - 1.0f)));
  }

  if (const float scroll = Axis(PointerAction::kScroll); scroll != 0) {
    // The sign turns because a positive axis means down, while positive notches go towards the
    // top.
    pointerSteps_.push_back(
        {PointerStep::Kind::Scroll, {0, -scroll * VirtualPointer::kScrollNotchesPerSecond * seconds}});
  }

  if (ActionPressed(PointerAction::kPress)) {
    confirmHoldsPointer_ = true;
    MovePointer(pointer.position);
    HoldPointer(true);
  } else if (confirmHoldsPointer_ && !ActionHeld(PointerAction::kPress)) {
    // The flag limits this release to a hold that confirm began, so a mouse button or finger
    // holding the pointer is not cut short. A tap that goes down and up within one frame still
    // reads as held, so its release comes a frame later.
    confirmHoldsPointer_ = false;
    HoldPointer(false);
  }
}

void Input::MovePointer(Vec2 position) {
  pointer.position = position;
  pointerSteps_.push_back({PointerStep::Kind::Move, position});
}

void Input::HoldPointer(bool held) {
  // Presses and releases therefore alternate in the steps, even when the mouse and confirm
  // overlap.
  if (held == pointer.held) return;
  pointer.held = held;
  pointerSteps_.push_back({held ? PointerStep::Kind::Press : PointerStep::Kind::Release, pointer.position});
}

const Input::ControlState& Input::StateOf(Control control) const {
  if (const Key* key = std::get_if<Key>(&control)) return keys_[static_cast<int>(*key)];
  return pad_[static_cast<int>(std::get<PadControl>(control))];
}

}  // namespace qm
