#include "engine/ui/widget_tree.h"

#include <algorithm>
#include <optional>

#include "engine/render/brush.h"
#include "engine/render/world/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "engine/ui/text_look.h"

namespace qm {
namespace {

constexpr float kDisabledAlpha = 0.55f;
constexpr float kPressDepth = 1.5f;
/// Shadows, outlines and glows reach about this many units past a widget's box.
constexpr float kPaintReach = 32;
/// Units between a pop-up that has moved aside and what it made way for.
constexpr float kPopUpGap = 6;
/// Units between a widget kept above another and that one's top edge.
constexpr float kKeptAboveGap = 3;
/// Units between the content of a widget kept below others and the lowest of them.
constexpr float kKeptBelowGap = 4;
/// The sizes a pop-up tries between its own and the least it may take, when it finds no room at its own.
constexpr int kPopUpShrinkSteps = 4;

/// The places along one axis where a pop-up could start: where it stands, at the edges of the screen, and just past
/// either side of each thing in its way; nearest first.
std::vector<float> PlacesAlong(int axis, const Rect& rest, const Rect& screen, float gap,
                               const std::vector<Rect>& obstacles) {
  const float size = rest.Size()[axis];
  std::vector<float> places{rest.min[axis], screen.min[axis] + gap, screen.max[axis] - size - gap};
  for (const Rect& obstacle : obstacles) {
    places.push_back(obstacle.max[axis] + gap);
    places.push_back(obstacle.min[axis] - size - gap);
  }
  std::erase_if(places, [&](float place) { return place < screen.min[axis] || place + size > screen.max[axis]; });
  const auto distance = [&](float place) { return std::pair(std::abs(place - rest.min[axis]), place); };
  std::ranges::sort(places, {}, distance);
  places.erase(std::unique(places.begin(), places.end()), places.end());
  return places;
}

/// The top left corner of the nearest free place for a box that would rather be at `rest`, if there is one. Places are
/// tried near before far, both axes together.
template <typename IsFree>
std::optional<Vec2> NearestFreeCorner(const Rect& rest, const Rect& screen, float gap,
                                      const std::vector<Rect>& obstacles, const IsFree& isFree) {
  if (isFree(rest)) return rest.min;
  const std::vector<float> across = PlacesAlong(0, rest, screen, gap, obstacles);
  const std::vector<float> down = PlacesAlong(1, rest, screen, gap, obstacles);
  const auto count = [](const std::vector<float>& places) { return static_cast<std::ptrdiff_t>(places.size()); };
  for (std::ptrdiff_t steps = 0; steps < count(across) + count(down) - 1; ++steps) {
    std::optional<Vec2> best;
    for (std::ptrdiff_t x = std::max<std::ptrdiff_t>(0, steps - count(down) + 1);
         x <= std::min(steps, count(across) - 1); ++x) {
      const Vec2 corner(across[x], down[steps - x]);
      const bool nearer = !best || glm::length(corner - rest.min) < glm::length(*best - rest.min);
      if (nearer && isFree(Rect::At(corner, rest.Size()))) best = corner;
    }
    if (best) return best;
  }
  return std::nullopt;
}

/// `rest` drawn `scale` times as large, about the point that keeps its share of the room on either side of it on the
/// screen: a box at an edge stays at that edge, and one in the middle stays in the middle.
Rect ScaledInPlace(const Rect& rest, const Rect& screen, float scale) {
  const Vec2 before = glm::max(rest.min - screen.min, 0.0f);
  const Vec2 room = before + glm::max(screen.max - rest.max, 0.0f);
  const Vec2 share(room.x > 0 ? before.x / room.x : 0.5f, room.y > 0 ? before.y / room.y : 0.5f);
  const Vec2 pivot = rest.min + rest.Size() * share;
  return {pivot + (rest.min - pivot) * scale, pivot + (rest.max - pivot) * scale};
}

bool Overlap(const Rect& one, const Rect& other) { return !one.Intersection(other).IsEmpty(); }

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

Widget* WidgetTree::WidgetAt(Vec2 pixel, bool underPopUps) {
  const std::vector<Placed>& backToFront = PlacedWidgets();
  for (auto next = backToFront.rbegin(); next != backToFront.rend(); ++next) {
    const Placed& placed = *next;
    Widget& widget = *placed.widget;
    if (placed.passive || placed.isOverlay || !(widget.blocks_ || widget.button_)) continue;
    if (underPopUps && placed.inPopUp) continue;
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
    canvas->hiddenPages_.clear();
    CollectChildren(*canvas, canvas->Owner());
  }
}

void WidgetTree::CollectChildren(Widget& parent, Object& holder) {
  for (const auto& child : holder.Children()) {
    Widget* widget = child->Get<Widget>();
    // A hidden page is measured with the shown one, so it brings its tree along, but nothing places it.
    const bool isHiddenPage = !child->IsActive() && parent.rules_.holdsPages && widget;
    if (!child->IsActive() && !isHiddenPage) continue;
    if (!widget) {
      CollectChildren(parent, *child);
    } else if (typeid(*widget) != typeid(Canvas)) {
      (isHiddenPage ? parent.hiddenPages_ : parent.nodes_).push_back(widget);
      widget->button_ = child->Get<Button>();
      widget->nodes_.clear();
      widget->hiddenPages_.clear();
      CollectChildren(*widget, *child);
    }
  }
}

void WidgetTree::LayOut() {
  namedPixelsPerUnit_.clear();
  for (Canvas* canvas : canvases_) {
    canvas->LayOutRoot(canvas->Extent());
    NoteNamedScales(*canvas, canvas->PixelsPerUnit());
    ShareTextSizes(*canvas);
  }
}

void WidgetTree::ShareTextSizes(Canvas& canvas) {
  std::unordered_map<std::string, std::vector<Label*>> groups;
  const auto collect = [&](const auto& self, const Widget& widget) -> void {
    for (LayoutNode* node : widget.nodes_) {
      Widget& child = static_cast<Widget&>(*node);
      if (Label* label = dynamic_cast<Label*>(&child); label && !label->SizeGroup().empty()) {
        groups[label->SizeGroup()].push_back(label);
      }
      self(self, child);
    }
  };
  collect(collect, canvas);
  for (const auto& [name, labels] : groups) {
    float shared = TextBox::kEndless;
    for (Label* label : labels) shared = std::min(shared, label->SizeAlone());
    for (Label* label : labels) label->ShareSize(shared);
  }
}

void WidgetTree::NoteNamedScales(const Widget& widget, float pixelsPerUnit) {
  for (const LayoutNode* node : widget.nodes_) {
    const Widget& child = static_cast<const Widget&>(*node);
    const float childPixelsPerUnit = pixelsPerUnit * child.FitScale();
    if (!child.scaleName_.empty()) namedPixelsPerUnit_[child.scaleName_] = childPixelsPerUnit;
    NoteNamedScales(child, childPixelsPerUnit);
  }
}

std::optional<float> WidgetTree::NamedPixelsPerUnit(const std::string& name) const {
  const auto found = namedPixelsPerUnit_.find(name);
  return found == namedPixelsPerUnit_.end() ? std::nullopt : std::optional(found->second);
}

void WidgetTree::PlaceAll() {
  ++revision_;
  placed_.clear();
  for (Canvas* canvas : canvases_) {
    const float pixelsPerUnit = canvas->PixelsPerUnit();
    Place(*canvas, {.toScreen = Affine::Scaling(pixelsPerUnit),
                    .clip = {Vec2(0), screenSize_},
                    .leastScale = std::min(1.0f, canvas->DesignedPixelsPerUnit() / pixelsPerUnit)});
  }
  KeepAboveWhatTheyMustNotCover();
  KeepBelowWhatTheyMustNotCover();
  KeepPopUpsClear();
}

std::size_t WidgetTree::EndOfEntries(std::size_t index) const {
  const Object& owner = placed_[index].widget->Owner();
  std::size_t end = index + 1;
  while (end < placed_.size() && placed_[end].widget->Owner().IsInside(owner)) ++end;
  return end;
}

void WidgetTree::KeepAboveWhatTheyMustNotCover() {
  for (std::size_t index = 0; index < placed_.size(); ++index) {
    const Placed& placed = placed_[index];
    const Widget* floor = placed.widget->keptAbove_.Get();
    if (placed.isOverlay || !floor) continue;
    const auto placedFloor = std::ranges::find_if(
        placed_, [&](const Placed& other) { return other.widget == floor && !other.isOverlay && other.alpha > 0; });
    if (placedFloor == placed_.end()) continue;
    const float top = placedFloor->toScreen.Bounds(floor->LocalRect()).min.y;
    const float gap = kKeptAboveGap * glm::length(placed.toScreen.yAxis);
    const float rise = placed.toScreen.Bounds(placed.widget->LocalRect()).max.y + gap - top;
    if (rise <= 0) continue;
    const Rect outerClip = placed.clip;
    for (std::size_t inside = index, end = EndOfEntries(index); inside < end; ++inside) {
      Placed& moved = placed_[inside];
      moved.toScreen.origin.y -= rise;
      if (moved.clip != outerClip) moved.clip = moved.clip.Moved({0, -rise}).Intersection(outerClip);
      moved.widget->toScreen_ = moved.toScreen;
    }
  }
}

void WidgetTree::KeepBelowWhatTheyMustNotCover() {
  for (std::size_t index = 0; index < placed_.size(); ++index) {
    const Placed placed = placed_[index];
    const Widget& widget = *placed.widget;
    if (placed.isOverlay || widget.keptBelow_.empty()) continue;
    const Rect box = placed.toScreen.Bounds(widget.LocalRect());
    // The lowest edge of those in front that stand over some of its width.
    std::optional<float> floor;
    for (const Placed& other : placed_) {
      if (other.isOverlay || other.alpha <= 0) continue;
      if (std::ranges::none_of(widget.keptBelow_,
                               [&](const Ref<Widget>& kept) { return kept.Get() == other.widget; })) {
        continue;
      }
      const Rect over = other.toScreen.Bounds(other.widget->LocalRect()).Intersection(other.clip);
      if (over.IsEmpty() || over.max.x <= box.min.x || over.min.x >= box.max.x) continue;
      floor = std::max(floor.value_or(over.max.y), over.max.y);
    }
    if (!floor) continue;
    // Its padding is only its own edge, which may pass under them; what it holds may not.
    const float perUnit = glm::length(placed.toScreen.yAxis);
    const float edge = widget.rules_.padding.before.y * perUnit;
    const float contentTop = *floor + kKeptBelowGap * perUnit;
    if (box.min.y + edge >= contentTop) continue;
    // It may reach down to the bottom of its room, less its margin there.
    const float bottom =
        placed.clip.max.y - widget.rules_.margin.after.y * perUnit / std::max(widget.FitScale(), 1e-6f);
    const float scale = std::clamp((bottom - contentTop) / std::max(box.Size().y - edge, 1e-6f), 1e-3f, 1.0f);
    const Vec2 corner{box.Center().x - box.Size().x * scale / 2, contentTop - edge * scale};
    const Affine onto{{scale, 0}, {0, scale}, corner - box.min * scale};
    const Rect outerClip = placed.clip;
    for (std::size_t inside = index, end = EndOfEntries(index); inside < end; ++inside) {
      Placed& moved = placed_[inside];
      moved.toScreen = onto * moved.toScreen;
      moved.rest = onto.Bounds(moved.rest);
      if (moved.clip != outerClip) moved.clip = onto.Bounds(moved.clip).Intersection(outerClip);
      moved.widget->toScreen_ = moved.toScreen;
    }
  }
}

bool WidgetTree::IsKeptClear(const Placed& placed) const {
  if (placed.isOverlay || placed.alpha <= 0) return false;
  if (placed.widget->keptClear_) return true;
  if (placed.passive) return false;
  const Vec2 size = placed.toScreen.Bounds(placed.widget->LocalRect()).Intersection(placed.clip).Size();
  if (size.x * size.y >= screenSize_.x * screenSize_.y / 2) return false;
  if (const Button* button = placed.widget->button_) return button->IsInteractable() && button->TakesPresses();
  return placed.widget->Owner().Get<TextField>() != nullptr;
}

bool WidgetTree::IsReachable(std::size_t index) const {
  const Placed& control = placed_[index];
  if (control.widget->keptClear_) return true;
  const Rect box = control.toScreen.Bounds(control.widget->LocalRect()).Intersection(control.clip);
  if (box.IsEmpty()) return false;
  const auto reaches = [&](Vec2 point) {
    for (std::size_t front = placed_.size() - 1; front > index; --front) {
      const Placed& placed = placed_[front];
      const Widget& widget = *placed.widget;
      if (placed.inPopUp || placed.passive || placed.isOverlay || !(widget.blocks_ || widget.button_)) continue;
      if (placed.clip.Contains(point) && placed.toScreen.Bounds(widget.LocalRect()).Contains(point)) {
        return widget.Owner().IsInside(control.widget->Owner());
      }
    }
    return true;
  };
  return std::ranges::any_of(kPressTrials, [&](Vec2 share) { return reaches(box.min + box.Size() * share); });
}

void WidgetTree::KeepPopUpsClear() {
  // Each pop-up with all it holds, which follow it in the list.
  std::vector<std::pair<std::size_t, std::size_t>> popUps;
  std::vector<std::size_t> controls;
  for (std::size_t index = 0; index < placed_.size(); ++index) {
    const Placed& placed = placed_[index];
    if (!popUps.empty() && index < popUps.back().second) continue;
    if (placed.inPopUp && !placed.isOverlay) {
      popUps.emplace_back(index, EndOfEntries(index));
    } else if (IsKeptClear(placed)) {
      controls.push_back(index);
    }
  }
  if (popUps.empty()) return;

  std::vector<Rect> obstacles;
  for (const std::size_t index : controls) {
    const Placed& control = placed_[index];
    obstacles.push_back(control.toScreen.Bounds(control.widget->LocalRect()).Intersection(control.clip));
  }
  // Asking whether a control can be reached takes a walk over the widgets in front of it, so it waits until a place
  // under consideration overlaps it.
  std::vector<std::optional<bool>> reachable(controls.size());
  const Rect screen{Vec2(0), screenSize_};
  // Where each pop-up goes at one size: the nearest free place, after those before it; where it finds none, it stays
  // where it would rest.
  const auto placeAll = [&](int step, std::vector<Rect>& spots) {
    std::vector<Rect> taken = obstacles;
    bool allFree = true;
    const auto isFree = [&](const Rect& spot) {
      for (std::size_t one = 0; one < taken.size(); ++one) {
        if (!Overlap(spot, taken[one])) continue;
        if (one >= controls.size()) return false;
        if (!reachable[one]) reachable[one] = IsReachable(controls[one]);
        if (*reachable[one]) return false;
      }
      return true;
    };
    for (const auto& [begin, end] : popUps) {
      const Placed& popUp = placed_[begin];
      const float scale = 1 - (1 - popUp.leastScale) * static_cast<float>(step) / kPopUpShrinkSteps;
      const Rect sized = ScaledInPlace(popUp.rest, screen, scale);
      const float gap = kPopUpGap * scale * glm::length(popUp.toScreen.xAxis);
      const std::optional<Vec2> corner = NearestFreeCorner(sized, screen, gap, taken, isFree);
      allFree &= corner.has_value();
      spots.push_back(corner ? Rect::At(*corner, sized.Size()) : sized);
      taken.push_back(spots.back());
    }
    return allFree;
  };
  // All pop-ups take the largest size at which each finds a free place, down to the least they may take, so those
  // that show together keep one size.
  const bool mayShrink =
      std::ranges::any_of(popUps, [&](const auto& popUp) { return placed_[popUp.first].leastScale < 1; });
  std::vector<Rect> spots;
  for (int step = 0; step <= kPopUpShrinkSteps; ++step) {
    spots.clear();
    if (placeAll(step, spots) || !mayShrink) break;
  }

  for (std::size_t one = 0; one < popUps.size(); ++one) {
    const auto [begin, end] = popUps[one];
    const Placed popUp = placed_[begin];
    const Rect& rest = popUp.rest;
    const Rect& spot = spots[one];
    if (spot == rest) continue;
    // Maps the pop-up's box where it would rest onto its spot, and all it holds with it.
    const float scale = spot.Size().x / std::max(rest.Size().x, 1e-6f);
    const Affine onto{{scale, 0}, {0, scale}, spot.min - rest.min * scale};
    for (std::size_t inside = begin; inside < end; ++inside) {
      Placed& placed = placed_[inside];
      placed.toScreen = onto * placed.toScreen;
      placed.rest = onto.Bounds(placed.rest);
      if (placed.clip != popUp.clip) placed.clip = onto.Bounds(placed.clip).Intersection(popUp.clip);
      placed.widget->toScreen_ = placed.toScreen;
    }
  }
}

void WidgetTree::Place(Widget& widget, const Placed& parent) {
  Placed placed = parent;
  placed.widget = &widget;
  placed.passive |= widget.passive_;
  placed.inPopUp |= widget.popUp_;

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
  if (widget.popUp_) placed.rest = placed.toScreen.Bounds(widget.LocalRect());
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
