/*
 * Each frame moves the arrow's centre a damped step towards a point offset from the target's
 * centre, carrying its velocity over to the next; without a target it stays put.
 */
#include "frame/cursor/selection_arrow.h"

#include "engine/core/time.h"
#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"

namespace qm {

void SelectionArrow::Bind(Binder& bind) {
  bind.Own(arrow_);
  bind.Optional("target", target);
  bind.Field("smoothTime", smoothTime);
}

void SelectionArrow::OnFrame() {
  constexpr float kUnitsAbove = 25;
  constexpr float kPixelsOfRest = 0.1f;
  if (!target) return;
  const float rise = kUnitsAbove * Owner().GetInParents<Canvas>()->PixelsPerUnit();
  const Vec3 from(arrow_->ScreenRect().Center(), 0);
  const Vec3 to(target->ScreenRect().Center() - Vec2(0, rise), 0);
  // Within a tenth of a pixel the arrow rests, instead of creeping on by ever smaller steps.
  if (glm::distance(from, to) > kPixelsOfRest) {
    arrow_->MoveToScreen(SmoothDamp(from, to, velocity_, smoothTime, Time::Delta()));
  }
}

}  // namespace qm
