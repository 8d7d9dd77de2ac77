#include "engine/ui/canvas.h"

#include "engine/scene/binder.h"
#include "engine/ui/ui_system.h"

namespace qm {

void Canvas::Bind(Binder& bind) {
  Widget::Bind(bind);
  bind.Field("order", order_);
}

float Canvas::PixelsPerUnit() const {
  const Vec2 ratio = UiSystem::Current().ScreenSize() / glm::max(reference_, 1.0f);
  return std::min(ratio.x, ratio.y);
}

void Canvas::ArrangeChildren(const Rect& area) {
  for (LayoutNode* child : nodes_) child->HoldUnfittedTo(kDesignedRoom);
  Widget::ArrangeChildren(area);
}

Vec2 Canvas::Extent() const { return ScreenToCanvas(UiSystem::Current().ScreenSize()); }

}  // namespace qm
