#pragma once

#include "engine/core/color.h"
#include "engine/scene/action.h"
#include "engine/ui/widget.h"

namespace qm {

/// A window on content that may be longer than it. The wheel, a drag or its bar moves it, and a flick coasts.
class ScrollView : public Widget {
 public:
  ScrollView();

  void Bind(Binder& bind) override;

  /// How far it has scrolled: 0 at the start, 1 at the end, and 1 when everything fits.
  float Progress();
  /// Takes effect after the next layout, so it may follow a change of content at once.
  void SetProgress(float progress);
  void ScrollToTop() { SetProgress(0); }
  void ScrollToBottom() { SetProgress(1); }
  /// Scrolls just far enough to show a widget inside it.
  void Reveal(Widget& widget);

  bool CanScroll() const { return range_ > 0; }

 protected:
  void OnFrame() override;
  void PaintOver(Brush& brush) override;
  void ArrangeChildren(const Rect& area) override;
  Vec2 ChildShift() const override;
  bool CanShrink(Axis axis) const override { return axis == Direction() || Widget::CanShrink(axis); }

 private:
  friend class PointerRouter;

  Axis Direction() const { return rules_.flow == Flow::Row ? kAcross : kDown; }
  float ThumbLength() const;
  void ScrollTo(float offset);
  void ScrollByPlayer(float distance);

  // Points are in the view's own units.
  void TurnWheel(float notches);
  void BeginDrag(Vec2 point);
  void Drag(Vec2 point);
  void EndDrag();

  Action scrolled_;
  Color barColor_ = Color::White();
  float offset_ = 0;
  float range_ = 0;
  std::optional<float> wantedProgress_;
  std::optional<float> draggedAt_;
  bool dragsBar_ = false;
  float draggedThisFrame_ = 0;
  /// In units a second.
  float speed_ = 0;
};

}  // namespace qm
