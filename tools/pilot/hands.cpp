/*
 * Turns the path of a widget into input events for the pilot's platform, then lets frames pass so
 * that the game can act on them. A press first waits for its target to become pressable, brings
 * the pointer there and aims again. The chosen device decides the events: the mouse jumps, a
 * finger needs no moving, and a pad is tilted again and again until the pointer arrives.
 */
#include "pilot/hands.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/input/pointer_actions.h"
#include "engine/ui/ui_inspector.h"
#include "engine/ui/ui_system.h"
#include "pilot/object_path.h"
#include "pilot/pilot.h"

namespace qm {
namespace {

/// Long enough for a panel to slide in or a transition to end.
constexpr double kPatienceSeconds = 2;
constexpr double kLongestSteeringSeconds = 10;
constexpr float kDraggedPixelsPerNotch = 48;

Vec2 CentreOf(std::string_view path) { return UiSystem::Current().ScreenRect(FindObject(path)).Center(); }

}  // namespace

void Hands::Press(std::string_view path, double heldSeconds) {
  MoveTo(Aim(path));
  // It may have moved while the pointer was on its way.
  const Vec2 target = Aim(path);
  MoveTo(target);
  // Down and up go out with a step and the holding time between them, so that the two never fall
  // into one frame.
  for (const bool down : {true, false}) {
    if (device == Controller::Touch) {
      pilot_.platform.Send(TouchEvent{0, down ? TouchEvent::Phase::Began : TouchEvent::Phase::Ended, target});
    } else if (device == Controller::Pad) {
      Tilt(PointerAction::kPress, down ? 1 : 0);
    } else {
      pilot_.platform.Send(MouseButtonEvent{MouseButton::Left, down});
    }
    pilot_.Step();
    if (down) pilot_.Wait(heldSeconds);
  }
  pilot_.Step();
}

void Hands::Hover(std::string_view path) {
  if (device == Controller::Touch) throw Error("a finger cannot hover");
  MoveTo(CentreOf(path));
  pilot_.Step();
}

void Hands::Scroll(std::string_view path, float notches) {
  const Vec2 centre = CentreOf(path);
  MoveTo(centre);
  if (device == Controller::Touch) {
    // 3 notches become a drag of 144 pixels towards smaller y.
    Drag(centre, centre - Vec2(0, notches * kDraggedPixelsPerNotch));
  } else if (device == Controller::Pad) {
    // The tilt is always full, so the size of the scroll lies in its time: 6 notches take 6 /
    // kScrollNotchesPerSecond seconds.
    Tilt(PointerAction::kScroll, notches < 0 ? -1 : 1);
    pilot_.Wait(std::abs(notches) / VirtualPointer::kScrollNotchesPerSecond);
    Tilt(PointerAction::kScroll, 0);
  } else {
    pilot_.platform.Send(WheelEvent{{0, -notches}});
  }
  constexpr double kSettlingSeconds = 0.5;
  pilot_.Wait(kSettlingSeconds);
}

void Hands::Type(std::string_view text) {
  if (!pilot_.platform.typing) throw Error("no text field is taking input");
  pilot_.platform.Send(TextEvent{std::string(text), false});
  pilot_.Step();
}

void Hands::Tap(std::span<const Control> controls, double heldSeconds) {
  for (const Control control : controls) Set(control, 1);
  pilot_.Step();
  pilot_.Wait(heldSeconds);
  for (const Control control : controls) Set(control, 0);
  pilot_.Step();
}

// A key is only down or up, so any amount above zero holds it; a pad control gets the amount
// itself.
void Hands::Set(Control control, float amount) {
  if (const Key* key = std::get_if<Key>(&control)) {
    pilot_.platform.Send(KeyEvent{*key, amount > 0, false});
  } else {
    pilot_.platform.Send(PadEvent{std::get<PadControl>(control), amount});
  }
}

Vec2 Hands::Aim(std::string_view path) {
  // No match or several count as not ready yet, so a widget that is still to appear gets its time
  // as well.
  const auto isReady = [path] {
    const std::vector<Object*> found = FindObjects(path);
    return found.size() == 1 && WhyNotPressable(*found[0]).empty();
  };
  if (!pilot_.Await(isReady, kPatienceSeconds)) {
    throw Error("cannot press '{}': {}", path, WhyNotPressable(FindObject(path)));
  }
  return PressPoint(FindObject(path));
}

void Hands::MoveTo(Vec2 target) {
  if (device == Controller::Pad) SteerTo(target);
  if (device != Controller::Mouse) return;
  pilot_.platform.Send(MouseMoveEvent{target});
  pilot_.Step();
}

void Hands::SteerTo(Vec2 target) {
  const auto steer = [&] {
    const VirtualPointer& pointer = Input::Current().pointer;
    const float distance = glm::distance(target, pointer.position);
    // Pixels that the pointer covers in one frame at full tilt: 20 with speed 50, a window 800
    // high and frames of 0.05 s.
    const float fullStep =
        pointer.speed / 100 * pilot_.platform.display.windowSize.height * pilot_.platform.frameSeconds;
    const bool arrived = distance < 1;
    // Full tilt until the last step, then less: 5 pixels away with a full step of 20 gives a tilt
    // of 0.5. Arrival gives zero on both axes, which lets go of the stick and avoids dividing by a
    // distance of zero.
    const Vec2 tilt =
        arrived ? Vec2(0) : (target - pointer.position) / distance * std::sqrt(std::min(1.0f, distance / fullStep));
    Tilt(PointerAction::kHorizontal, tilt.x);
    Tilt(PointerAction::kVertical, tilt.y);
    return arrived;
  };
  if (!pilot_.Await(steer, kLongestSteeringSeconds)) throw Error("the pad cannot bring the pointer there");
  pilot_.Step();
}

void Hands::Tilt(std::string_view action, float amount) {
  for (const InputBindings::Row& row : Input::Current().bindings.Rows()) {
    if (row.action != action) continue;
    const std::vector<Control> controls = row.ControlsOn(Controller::Pad);
    if (controls.empty()) throw Error("the pad has no control for {}", row.id);
    // An action may have a row for each direction. At -0.5 the row of direction 1 gets 0 and that
    // of -1 gets 0.5, so turning round lets go of the opposite control.
    Set(controls[0], std::max(0.0f, amount * static_cast<float>(row.direction)));
  }
}

void Hands::Drag(Vec2 from, Vec2 to) {
  constexpr int kMovingFrames = 12;
  // A finger that rests before it lifts leaves the list where it is, without a fling.
  constexpr double kRestingSeconds = 0.3;
  for (int frame = 0; frame <= kMovingFrames; ++frame) {
    const Vec2 position = glm::mix(from, to, static_cast<float>(frame) / kMovingFrames);
    pilot_.platform.Send(TouchEvent{0, frame == 0 ? TouchEvent::Phase::Began : TouchEvent::Phase::Moved, position});
    pilot_.Step();
  }
  pilot_.Wait(kRestingSeconds);
  pilot_.platform.Send(TouchEvent{0, TouchEvent::Phase::Ended, to});
}

}  // namespace qm
