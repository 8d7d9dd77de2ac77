#pragma once

#include "engine/render/roster.h"
#include "engine/ui/widget.h"

namespace qm {

/// The root of a layer of widgets. It fills the window, and is at least its reference size in units.
class Canvas : public Widget, public Roster<Canvas> {
 public:
  void Bind(Binder& bind) override;

  /// A larger size makes everything on the canvas smaller.
  void SetReferenceSize(Vec2 units) { Change(reference_, units, ViewChanges::layout); }
  void SetReferenceHeight(float units) { Change(reference_.y, units, ViewChanges::layout); }
  Vec2 ReferenceSize() const { return reference_; }

  float PixelsPerUnit() const;
  /// Its pixels per unit were its reference the room that the layers are made for, as with the interface at x1.
  float DesignedPixelsPerUnit() const;
  Vec2 ScreenToCanvas(Vec2 pixel) const { return pixel / PixelsPerUnit(); }
  Vec2 CanvasToScreen(Vec2 point) const { return point * PixelsPerUnit(); }
  /// The window's size in units.
  Vec2 Extent() const;

  /// Higher is in front; among equals, the later in the scene.
  int Order() const { return order_; }

 protected:
  void ArrangeChildren(const Rect& area) override;

 private:
  /// The room that the layers are made for. A layer with no fit of its own is scaled down to it on a canvas that a
  /// larger interface has made smaller, so it stays whole.
  static constexpr Vec2 kDesignedRoom{800, 600};

  Vec2 reference_{800, 600};
  int order_ = 0;
};

}  // namespace qm
