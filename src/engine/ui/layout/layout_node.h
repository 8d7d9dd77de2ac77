#pragma once

#include <span>
#include <vector>

#include "engine/render/geometry.h"
#include "engine/ui/layout/layout_rules.h"

namespace qm {

/// A box in the layout. Widths are settled first and heights follow from them, because text wraps.
class LayoutNode {
 public:
  virtual ~LayoutNode() = default;

  /// The size the last layout gave it, in its own units.
  Vec2 Size() const { return size_; }
  /// Where the last layout put its top left corner, in its parent's units.
  Vec2 Corner() const { return corner_; }
  /// Below 1 when it was scaled down to fit.
  float FitScale() const { return fitScale_; }

  /// Measures and places this node's whole tree within `size`.
  void LayOutRoot(Vec2 size);

  /// When it fills what it is placed in, and neither it nor anything that flows within it has a fit of its own, it is
  /// scaled down to fit `room` when given less, as with `fit`. What floats, or sits at an anchor at its own size, is
  /// left alone.
  void HoldUnfittedTo(Vec2 room) {
    heldTo_ = rules_.floating || rules_.anchor || HasFit() ? std::nullopt : std::optional(room);
  }
  /// Drawn at this scale, whatever room it is given, in place of any fit or hold of its own.
  void TakeScale(std::optional<float> scale) { takenScale_ = scale; }

 protected:
  /// The size of what the node itself shows, without padding.
  virtual float ContentWidth() { return 0; }
  virtual float ContentHeight(float /*width*/) { return 0; }
  /// Whether it can make do with less than its natural size when a row or column is short of room.
  virtual bool CanShrink(Axis axis) const;
  /// Places the children within `area`, which is the node without its padding.
  virtual void ArrangeChildren(const Rect& area);

  /// What the content and the children need, without padding.
  float InnerWidth();
  float InnerHeight(float width);

  LayoutRules rules_;
  /// The children that are shown, in order.
  std::vector<LayoutNode*> nodes_;
  /// With `holdsPages`: the pages that are hidden, which are measured with those shown but neither placed nor drawn.
  std::vector<LayoutNode*> hiddenPages_;

 private:
  struct GridPlan {
    int columns = 1;
    int rows = 0;
    Vec2 cell{0};
  };

  void ForgetMeasures();
  float Limited(Axis axis, float length) const;
  bool IsSized(Axis axis) const;
  float GrowAlong(Axis axis) const;
  float NaturalWidth();
  float NaturalHeight(float width);
  float WidthIn(float room, bool stretch);
  Vec2 SizeIn(Vec2 room, bool stretch);
  float OuterHeightIn(float room, bool stretch);
  bool Stretches(const LayoutNode& child) const;

  void PlaceIn(const Rect& slot, Vec2 defaultAnchor, bool stretch);
  void Settle(Vec2 corner, Vec2 size, float scale);
  /// The room that its content needs, no more than the room it is designed for.
  Vec2 ContentNeeds(Vec2 room);

  bool HasFit() const;
  float GapsAlong(Axis axis) const;
  void ShareLine(Axis axis, Vec2 room);
  void ArrangeLine(Axis axis, const Rect& area);
  GridPlan PlanGrid(Vec2 room);
  float GridRowHeight(const GridPlan& plan, int row);
  void ArrangeGrid(const Rect& area);

  /// The children that take part in the flow.
  std::vector<LayoutNode*> flowing_;
  Vec2 corner_{0};
  Vec2 size_{0};
  float fitScale_ = 1;
  std::optional<Vec2> heldTo_;
  std::optional<float> takenScale_;
  /// Its length along its parent's row or column, without margins.
  float share_ = 0;
  std::optional<float> innerWidth_;
  std::optional<float> heightMeasuredAt_;
  float innerHeight_ = 0;
};

}  // namespace qm
