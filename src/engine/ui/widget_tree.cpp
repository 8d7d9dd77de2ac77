#include "engine/ui/widget_tree.h"

#include <algorithm>

#include "engine/render/brush.h"
#include "engine/render/world/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_look.h"

namespace qm {
namespace {

constexpr float kDisabledAlpha = 0.55f;
constexpr float kPressDepth = 1.5f;
/// Shadows, outlines and glows reach about this many units past a widget's box.
constexpr float kPaintReach = 32;

/// The object's turn and scale about `pivot`.
Affine TurnAndScale(const Object& object, Vec2 pivot) {
  const Vec2 across(object.Rotation() * Vec3(1, 0, 0));
  const Vec2 down(object.Rotation() * Vec3(0, 1, 0));
  Affine affine{across * object.Scale().x, down * object.Scale().y, Vec2(0)};
  affine.origin = pivot - affine.Direction(pivot);
  return affine;
}

}  // namespace

void WidgetTree::SetScreenSize(Vec2 pixels) {
  pixels = glm::max(pixels, 1.0f);
  if (std::exchange(screenSize_, pixels) != pixels) ++ViewChanges::layout;
}

void WidgetTree::Refresh() {
  // Each count includes those of the stages before it, whose changes it must follow.
  const std::uint64_t structure = Scene::TreeVersion();
  const std::uint64_t layout = structure + ViewChanges::layout + LanguageRevision();
  const std::uint64_t placement = layout + ViewChanges::placement + Scene::LookVersion();
  if (structure != structureSeen_) CollectCanvases();
  structureSeen_ = structure;
  if (layout != layoutSeen_) LayOut();
  layoutSeen_ = layout;
  if (placement != placementSeen_) PlaceAll();
  placementSeen_ = placement;
}

const std::vector<WidgetTree::Placed>& WidgetTree::PlacedWidgets() {
  Refresh();
  return placed_;
}

Widget* WidgetTree::WidgetAt(Vec2 pixel) {
  const std::vector<Placed>& backToFront = PlacedWidgets();
  for (auto next = backToFront.rbegin(); next != backToFront.rend(); ++next) {
    const Placed& placed = *next;
    Widget& widget = *placed.widget;
    if (placed.passive || placed.isOverlay || !(widget.blocks_ || widget.button_)) continue;
    if (placed.clip.Contains(pixel) && placed.toScreen.Bounds(widget.LocalRect()).Contains(pixel)) return &widget;
  }
  return nullptr;
}

void WidgetTree::Paint(DrawList& list) {
  for (const Placed& placed : PlacedWidgets()) {
    Widget& widget = *placed.widget;
    const Rect reach = placed.toScreen.Bounds(widget.LocalRect().Grown(kPaintReach));
    if (placed.alpha <= 0 || !widget.IsEnabled() || reach.Intersection(placed.clip).IsEmpty()) continue;
    list.SetClip(placed.clip);
    Brush brush(list, placed.toScreen, placed.alpha, placed.steady);
    placed.isOverlay ? widget.PaintOver(brush) : widget.Paint(brush);
  }
}

void WidgetTree::CollectCanvases() {
  canvases_.clear();
  Canvas::ForEach([this](Canvas& canvas) {
    if (canvas.IsShown()) canvases_.push_back(&canvas);
  });
  std::ranges::sort(canvases_, {}, [](const Canvas* canvas) { return std::pair(canvas->Order(), canvas->Serial()); });
  for (Canvas* canvas : canvases_) {
    canvas->nodes_.clear();
    CollectChildren(*canvas, canvas->Owner());
  }
}

void WidgetTree::CollectChildren(Widget& parent, Object& holder) {
  for (const auto& child : holder.Children()) {
    if (!child->IsActive()) continue;
    Widget* widget = child->Get<Widget>();
    if (!widget) {
      CollectChildren(parent, *child);
    } else if (typeid(*widget) != typeid(Canvas)) {
      parent.nodes_.push_back(widget);
      widget->button_ = child->Get<Button>();
      widget->nodes_.clear();
      CollectChildren(*widget, *child);
    }
  }
}

void WidgetTree::LayOut() {
  for (Canvas* canvas : canvases_) canvas->LayOutRoot(canvas->Extent());
}

void WidgetTree::PlaceAll() {
  ++revision_;
  placed_.clear();
  for (Canvas* canvas : canvases_) {
    Place(*canvas, {.toScreen = Affine::Scaling(canvas->PixelsPerUnit()), .clip = {Vec2(0), screenSize_}});
  }
}

void WidgetTree::Place(Widget& widget, const Placed& parent) {
  Placed placed = parent;
  placed.widget = &widget;
  placed.passive |= widget.passive_;

  // Plain objects between two widgets group what they hold: they pass on their position and alpha.
  const Object& object = widget.Owner();
  const Object* outer = parent.widget ? &parent.widget->Owner() : object.Parent();
  Vec2 shift(0);
  for (const Object* group = &object; group != outer; group = group->Parent()) {
    shift += Vec2(group->Position());
    placed.alpha *= group->Alpha();
  }
  if (widget.button_) {
    const Button::Look look = widget.button_->CurrentLook();
    if (look == Button::Look::Disabled) placed.alpha *= kDisabledAlpha;
    if (look == Button::Look::Pressed) shift.y += kPressDepth;
  }

  placed.toScreen = parent.toScreen * Affine{{widget.FitScale(), 0}, {0, widget.FitScale()}, widget.Corner()};
  if (!MoveToTarget(placed)) return;
  placed.toScreen.origin += parent.toScreen.Direction(shift);
  if (object.Rotation() != kNoRotation || Vec2(object.Scale()) != Vec2(1)) {
    placed.toScreen = placed.toScreen * TurnAndScale(object, widget.pivot_ * widget.Size());
    placed.steady = false;
  }
  if (widget.keepsOnScreen_) {
    const Rect bounds = placed.toScreen.Bounds(widget.LocalRect());
    placed.toScreen.origin += glm::max(glm::min(screenSize_ - bounds.max, 0.0f), -bounds.min);
  }
  widget.toScreen_ = placed.toScreen;
  placed_.push_back(placed);

  Placed inside = placed;
  if (widget.clips_) inside.clip = placed.clip.Intersection(placed.toScreen.Bounds(widget.LocalRect()));
  inside.toScreen.origin += placed.toScreen.Direction(widget.ChildShift());
  for (LayoutNode* child : widget.nodes_) Place(static_cast<Widget&>(*child), inside);

  placed.isOverlay = true;
  if (widget.paintsOver_) placed_.push_back(placed);
}

bool WidgetTree::MoveToTarget(Placed& placed) const {
  Widget& widget = *placed.widget;
  std::optional<Vec2> target = widget.pin_;
  if (widget.follows_) {
    const Camera* camera = Camera::Active();
    if (!camera || !widget.followed_ || !widget.followed_->IsShown()) return false;
    const Vec3 point = widget.followed_->WorldPosition() + widget.followOffset_;
    target = camera->WorldToScreen(point, screenSize_);
    if (!target) return false;
    if (widget.followHeight_ > 0 && widget.Size().y > 0) {
      const float pixels = widget.followHeight_ * camera->PixelsPerUnitAt(point, screenSize_);
      placed.toScreen = Affine::Scaling(pixels / widget.Size().y);
      placed.steady = false;
    }
  }
  if (target) placed.toScreen.origin = *target - placed.toScreen.Direction(widget.pivot_ * widget.Size());
  return true;
}

}  // namespace qm
