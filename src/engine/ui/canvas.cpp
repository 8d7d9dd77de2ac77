/*
 * Scales a layer of widgets to the window: one factor, from the window and the reference size,
 * converts between pixels and units, and children that name another scale get theirs relative to
 * it.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/binder.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget_tree.h"

namespace qm {

void Canvas::Bind(Binder& bind) {
  Widget::Bind(bind);
  bind.Field("order", order_);
}

namespace {

/// The pixels per unit of a canvas that fits `reference` in the window.
float PixelsPerUnitFor(Vec2 reference) {
  // A 1600 by 900 window over 800 by 600 gives 2 and 1.5; taking the smaller, 1.5, keeps the whole
  // reference visible. The max avoids dividing by zero.
  const Vec2 ratio = UiSystem::Current().ScreenSize() / glm::max(reference, 1.0f);
  return std::min(ratio.x, ratio.y);
}

}  // namespace

float Canvas::PixelsPerUnit() const { return PixelsPerUnitFor(reference_); }

float Canvas::DesignedPixelsPerUnit() const { return PixelsPerUnitFor(kDesignedRoom); }

void Canvas::ArrangeChildren(const Rect& area) {
  const WidgetTree& tree = UiSystem::Current().Tree();
  for (LayoutNode* child : nodes_) {
    child->HoldUnfittedTo(kDesignedRoom);
    const std::string& scaleAs = static_cast<Widget*>(child)->ScaleAs();
    const std::optional<float> pixelsPerUnit = scaleAs.empty() ? std::nullopt : tree.NamedPixelsPerUnit(scaleAs);
    // Dividing cancels this canvas's own factor: a named 1.5 on a canvas at 3 gives 0.5.
    child->TakeScale(pixelsPerUnit ? std::optional(*pixelsPerUnit / PixelsPerUnit()) : std::nullopt);
  }
  Widget::ArrangeChildren(area);
}

Vec2 Canvas::Extent() const { return ScreenToCanvas(UiSystem::Current().ScreenSize()); }

}  // namespace qm
