/*
 * Scrolls a row or column of children by shifting them by offset_, which layout and scrolling keep
 * between 0 and range_. Layout measures how far the content overruns the view and settles a wanted
 * progress. The wheel, drags and coasting move the offset through ScrollByPlayer, which calls the
 * handler, while Reveal moves it without that call.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/brush.h"
#include "engine/scene/binder.h"

namespace qm {
namespace {

constexpr float kUnitsPerNotch = 56;
constexpr float kBarWidth = 6;
/// The strip that the content gives up to the bar, and in which a drag moves the bar.
constexpr float kBarStrip = 12;
constexpr float kShortestThumb = 32;
/// The share of a flick's speed that is left after a second.
constexpr float kCoasting = 0.04f;
constexpr float kSlowestCoast = 15;

}  // namespace

ScrollView::ScrollView() : Widget(Flow::Column) { clips_ = blocks_ = paintsOver_ = true; }

void ScrollView::Bind(Binder& bind) {
  Widget::Bind(bind);
  bind.Field("scrolled", scrolled_);
  bind.Field("barColor", barColor_);
}

float ScrollView::Progress() {
  // A progress still waiting for layout is already reported as reached.
  if (wantedProgress_) return *wantedProgress_;
  return CanScroll() ? offset_ / range_ : 1;
}

void ScrollView::SetProgress(float progress) {
  speed_ = 0;
  wantedProgress_ = Clamp01(progress);
  Count(ViewChanges::layout);
}

void ScrollView::Reveal(Widget& widget) {
  const Rect target = widget.ScreenRect();
  const float start = ScreenToLocal(target.min)[Direction()];
  const float overshoot = ScreenToLocal(target.max)[Direction()] - Size()[Direction()];
  // In a view 100 long, a widget at 120 to 150 overshoots by 50 and scrolls by 50; one at -30 to 0
  // scrolls back by 30. For a widget longer than the view, the smaller `start` wins and its
  // beginning shows.
  ScrollTo(offset_ + std::min(start, std::max(overshoot, 0.0f)));
}

void ScrollView::OnFrame() {
  const float seconds = Time::UnscaledDelta();
  if (seconds <= 0) return;
  // A finger held still feeds in zeros, so the speed dies down before it lifts and nothing coasts.
  // Dragging the bar adds nothing to draggedThisFrame_, so the bar never flicks.
  if (draggedAt_) {
    speed_ = Lerp(speed_, std::exchange(draggedThisFrame_, 0) / seconds, seconds * 20);
  } else if (std::abs(speed_) > kSlowestCoast) {
    speed_ *= std::pow(kCoasting, seconds);
    ScrollByPlayer(speed_ * seconds);
  }
}

void ScrollView::PaintOver(Brush& brush) {
  if (!CanScroll()) return;
  const Axis along = Direction();
  Rect track = LocalRect();
  track.min[1 - along] = track.max[1 - along] - kBarWidth;
  Rect thumb = track;
  thumb.min[along] = (Size()[along] - ThumbLength()) * offset_ / range_;
  thumb.max[along] = thumb.min[along] + ThumbLength();
  brush.FillRounded(track, kBarWidth, barColor_.WithAlpha(barColor_.a * 0.2f));
  brush.FillRounded(thumb, kBarWidth, barColor_);
}

void ScrollView::ArrangeChildren(const Rect& area) {
  const Axis along = Direction();
  Rect content = area;
  const auto needed = [&] { return along == kDown ? InnerHeight(content.Size().x) : InnerWidth(); };
  range_ = 0;
  if (needed() > area.Size()[along] + 0.5f) {
    content.max[1 - along] = std::min(area.max[1 - along], Size()[1 - along] - kBarStrip);
    // Measured again, because content made narrower for the bar may wrap and grow taller.
    range_ = std::max(0.0f, needed() - area.Size()[along]);
    content.max[along] += range_;
  }
  if (wantedProgress_) offset_ = *wantedProgress_ * range_;
  wantedProgress_.reset();
  offset_ = std::min(offset_, range_);
  Widget::ArrangeChildren(content);
}

Vec2 ScrollView::ChildShift() const { return Direction() == kDown ? Vec2(0, -offset_) : Vec2(-offset_, 0); }

float ScrollView::ThumbLength() const {
  const float view = Size()[Direction()];
  // A view of 200 with a range of 600 gets 200 * 200 / 800 = 50. The cap of 95% leaves the thumb
  // room to travel, and Drag divides by that room.
  return std::min(std::max(view * view / (view + range_), kShortestThumb), view * 0.95f);
}

void ScrollView::ScrollTo(float offset) { Change(offset_, std::clamp(offset, 0.0f, range_), ViewChanges::placement); }

void ScrollView::ScrollByPlayer(float distance) {
  const float before = offset_;
  ScrollTo(offset_ + distance);
  // The offset did not move, as at either end, so coasting stops and the handler is not called.
  if (offset_ == before) {
    speed_ = 0;
  } else if (scrolled_) {
    Guarded(scrolled_);
  }
}

void ScrollView::TurnWheel(float notches) {
  speed_ = 0;
  ScrollByPlayer(-notches * kUnitsPerNotch);
}

void ScrollView::BeginDrag(Vec2 point) {
  const int across = 1 - Direction();
  dragsBar_ = point[across] >= Size()[across] - kBarStrip;
  draggedAt_ = point[Direction()];
  speed_ = draggedThisFrame_ = 0;
}

void ScrollView::Drag(Vec2 point) {
  const float moved = point[Direction()] - *std::exchange(draggedAt_, point[Direction()]);
  if (moved == 0) return;
  // With a view of 200, a range of 600 and a thumb of 50, the thumb travels 150 units, so one unit
  // of drag scrolls by 4.
  if (dragsBar_) return ScrollByPlayer(moved * range_ / (Size()[Direction()] - ThumbLength()));
  draggedThisFrame_ -= moved;
  ScrollByPlayer(-moved);
}

void ScrollView::EndDrag() { draggedAt_.reset(); }

}  // namespace qm
