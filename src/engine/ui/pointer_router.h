#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace qm {

class Button;
class Object;
class ScrollView;
class WidgetTree;

/// Turns one pointer, whether mouse, finger or pad, into hovers, presses, holds and drags. An event goes to the
/// front-most widget that stops the pointer, or else to the nearest one around it that wants the event.
class PointerRouter {
 public:
  explicit PointerRouter(WidgetTree& tree) : tree_(tree) {}

  void Move(Vec2 pixel);
  void Press();
  void Release();
  void Remove();
  void TurnWheel(float notches);
  void Update();

  std::optional<Vec2> Position() const { return position_; }
  /// The button, text field or blocking widget that a press there reaches.
  /// With `underPopUps`, as if no pop-up were shown.
  Object* TargetAt(Vec2 pixel, bool underPopUps = false);

 private:
  Object* ObjectUnderPointer();
  void RefreshHover();
  void DragIfMovedFar();
  void LetGo();

  WidgetTree& tree_;
  std::optional<Vec2> position_;
  /// The button under the pointer and those around it, innermost first.
  std::vector<Ref<Button>> hovered_;
  std::uint64_t hoverRevision_ = 0;
  Ref<Button> held_;
  Ref<ScrollView> scrolled_;
  Vec2 pressedAt_{0};
  bool dragging_ = false;
};

}  // namespace qm
