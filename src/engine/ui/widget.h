#pragma once

#include <optional>
#include <string>

#include "engine/render/geometry.h"
#include "engine/render/view_changes.h"
#include "engine/scene/component.h"
#include "engine/ui/layout/layout_node.h"

namespace qm {

class Brush;
class Button;

/// A rectangle of the interface, and the base of everything shown in one. An object has at most one widget.
///
/// The layout gives it a place; its object's position, rotation, scale and alpha then act on it and on all it holds
/// without disturbing its neighbours.
class Widget : public Component, public LayoutNode {
 public:
  Widget() = default;
  explicit Widget(Flow flow) { rules_.flow = flow; }

  void Bind(Binder& bind) override;
  AnimatedProperty Animated(std::string_view name) override;

  void SetWidth(float units) { Change(rules_.size[kAcross], Length::Units(units), ViewChanges::layout); }
  void SetHeight(float units) { Change(rules_.size[kDown], Length::Units(units), ViewChanges::layout); }
  void SetAnchor(Vec2 anchor) { Change(rules_.anchor, std::optional(anchor), ViewChanges::layout); }
  /// Of a grid. A cell aspect of 0 lets the cells share out the grid's whole box.
  void SetColumns(int columns) { Change(rules_.columns, columns, ViewChanges::layout); }
  void SetCellAspect(float aspect) { Change(rules_.cellAspect, aspect, ViewChanges::layout); }
  /// The point it turns and grows about, and that the moves below put on their target; (0, 0) is the top left.
  void SetPivot(Vec2 pivot) { Change(pivot_, pivot, ViewChanges::placement); }

  /// Holds the pivot on a window pixel, wherever the layout would have put it.
  void MoveToScreen(Vec2 pixel) { Change(pin_, std::optional(pixel), ViewChanges::placement); }
  void ReturnToLayout() { Change(pin_, std::optional<Vec2>(), ViewChanges::placement); }
  /// Holds the pivot over an object of the 3D world. The widget vanishes while that is hidden or behind the camera.
  void Follow(Object* target);

  // These bring the layout up to date first, so they are not for every frame of a busy screen.
  /// In window pixels. A hidden widget is where it was last shown.
  Rect ScreenRect();
  /// Between window pixels and the widget's own units, which start at its top left corner.
  Vec2 ScreenToLocal(Vec2 pixel);
  Vec2 LocalToScreen(Vec2 point);

  /// A disabled widget keeps its place and its children, but draws nothing itself.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled) { Change(enabled_, enabled, ViewChanges::paint); }

  bool Blocks() const { return blocks_; }
  bool Clips() const { return clips_; }
  /// Shows for a moment over whatever screen is open, so it moves aside from anything that can be pressed.
  bool IsPopUp() const { return popUp_; }
  /// Pop-ups leave it in view as they leave controls free, though it takes no presses.
  bool IsKeptClear() const { return keptClear_; }
  /// A layer with `scaleAs` is drawn as large as the shown widget whose `scaleName` is the same, on a canvas further
  /// back, so that pieces of two layers that are drawn together keep their proportions.
  const std::string& ScaleName() const { return scaleName_; }
  const std::string& ScaleAs() const { return scaleAs_; }

  /// Whether it is held on a pixel or follows something, rather than standing where the layout put it.
  bool IsMoved() const { return pin_ || follows_; }

  /// The text it shows, without tags.
  virtual std::string VisibleText() { return {}; }

 protected:
  virtual void Paint(Brush&) {}
  /// Drawn after the children.
  virtual void PaintOver(Brush&) {}
  /// Moves all the children, as scrolling does.
  virtual Vec2 ChildShift() const { return Vec2(0); }

  /// Sets a value, and counts a change only if it differs and can be seen.
  template <typename Value>
  void Change(Value& field, const Value& value, std::uint64_t& counter) {
    if (field == value) return;
    field = value;
    Count(counter);
  }
  /// Counts a change of something shown, and a change of layout on a hidden page, which is measured with the shown one.
  void Count(std::uint64_t& counter) const;

  Rect LocalRect() const { return {Vec2(0), Size()}; }
  Rect PaddedRect() const { return {rules_.padding.before, Size() - rules_.padding.after}; }
  /// The button on the same object, as of the last layout.
  Button* OwnButton() const { return button_; }

  bool clips_ = false;
  /// The pointer stops here instead of reaching what lies beneath.
  bool blocks_ = false;
  bool paintsOver_ = false;

 private:
  friend class WidgetTree;

  void BindSize(Binder& bind);
  void BindFlow(Binder& bind);
  /// Whether it lies on a hidden page of a shown widget that `holdsPages`.
  bool IsOnHiddenPage() const;

  bool enabled_ = true;
  Vec2 pivot_{0.5f};
  /// The pointer passes through it and everything in it.
  bool passive_ = false;
  bool keepsOnScreen_ = false;
  bool popUp_ = false;
  bool keptClear_ = false;
  std::string scaleName_;
  std::string scaleAs_;
  std::optional<Vec2> pin_;
  /// A widget that it must never cover: where it would reach below that one's top edge, it rises to stand just above
  /// it, with all it holds.
  Ref<Widget> keptAbove_;
  /// Widgets in front that its content must never lie under: where any of them reaches below its content's top edge,
  /// it drops, and shrinks as far as the room left below them needs, with all it holds.
  std::vector<Ref<Widget>> keptBelow_;
  Ref<Object> followed_;
  bool follows_ = false;
  Vec3 followOffset_{0};
  /// Above 0, the widget is scaled to look this many world units tall.
  float followHeight_ = 0;

  Button* button_ = nullptr;
  Affine toScreen_;
};

}  // namespace qm
