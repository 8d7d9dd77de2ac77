/*
 * Lays out a tree from the root down, measuring the children on demand along the way. LayOutRoot()
 * clears the cached measures and rebuilds flowing_, which the measuring and arranging code reads.
 * Settle() then fixes a node's box and arranges its children, whose own placing ends in Settle()
 * again. Heights are asked for at a given width, so a width has to be chosen before its height is
 * measured. Sizes are kept in the node's own units, with the scale stored beside them.
 */
#include "engine/ui/layout/layout_node.h"

#include <algorithm>

namespace qm {

void LayoutNode::LayOutRoot(Vec2 size) {
  // Must come first: it refills flowing_ from the nodes now shown, and old measures would
  // otherwise outlive a change of content or rules.
  ForgetMeasures();
  Settle(Vec2(0), size, 1);
}

bool LayoutNode::HasFit() const {
  return rules_.fit || std::ranges::any_of(
                           nodes_, [](const LayoutNode* child) { return !child->rules_.floating && child->HasFit(); });
}

bool LayoutNode::CanShrink(Axis axis) const {
  // A child of fixed size gives nothing, while a grid without set columns or cell width can reflow
  // or narrow its cells.
  return std::ranges::any_of(flowing_,
                             [axis](const LayoutNode* child) {
                               return child->rules_.size[axis].kind != Length::Kind::Units && child->CanShrink(axis);
                             }) ||
         (axis == kAcross && rules_.flow == Flow::Grid && (rules_.columns == 0 || rules_.cell.x == 0));
}

void LayoutNode::ArrangeChildren(const Rect& area) {
  if (rules_.flow == Flow::Row) ArrangeLine(kAcross, area);
  if (rules_.flow == Flow::Column) ArrangeLine(kDown, area);
  if (rules_.flow == Flow::Grid) ArrangeGrid(area);
  for (LayoutNode* child : nodes_) {
    if (child->rules_.floating) {
      // Floating children get the whole box, padding included, and not the area left for the flow.
      child->PlaceIn({Vec2(0), size_}, Vec2(0.5f), !child->rules_.anchor);
    } else if (rules_.flow == Flow::Free) {
      child->PlaceIn(area, Vec2(0.5f), !child->rules_.anchor);
    }
  }
}

float LayoutNode::InnerWidth() {
  if (innerWidth_) return *innerWidth_;
  float widest = 0;
  float total = GapsAlong(kAcross);
  for (LayoutNode* child : flowing_) {
    const float width = child->NaturalWidth() + child->rules_.margin.Sum().x;
    widest = std::max(widest, width);
    total += width;
  }
  for (LayoutNode* page : hiddenPages_) widest = std::max(widest, page->NaturalWidth() + page->rules_.margin.Sum().x);
  if (rules_.flow == Flow::Grid) {
    // Without set columns a grid asks for all its children side by side. With 3 columns, cells of
    // 100 and gaps of 10 it asks for 320.
    const int columns = rules_.columns > 0 ? rules_.columns : std::max(1, static_cast<int>(flowing_.size()));
    widest = columns * ((rules_.cell.x > 0 ? rules_.cell.x : widest) + rules_.gap.x) - rules_.gap.x;
  }
  innerWidth_ = std::max(ContentWidth(), rules_.flow == Flow::Row ? total : widest);
  return *innerWidth_;
}

float LayoutNode::InnerHeight(float width) {
  // Only the last width is remembered, and an empty mark equals no width.
  if (heightMeasuredAt_ == width) return innerHeight_;
  float height = 0;
  if (rules_.flow == Flow::Grid) {
    const GridPlan plan = PlanGrid({width, std::numeric_limits<float>::infinity()});
    for (int row = 0; row < plan.rows; ++row) height += GridRowHeight(plan, row) + (row > 0 ? rules_.gap.y : 0);
  } else if (rules_.flow == Flow::Row) {
    // Heights depend on the widths the row would hand out, so these are shared first. The height
    // of 0 stands for one not yet known.
    ShareLine(kAcross, {width, 0});
    for (LayoutNode* child : flowing_) {
      height = std::max(height, child->NaturalHeight(child->share_) + child->rules_.margin.Sum().y);
    }
  } else if (rules_.flow == Flow::Column) {
    height = GapsAlong(kDown);
    for (LayoutNode* child : flowing_) height += child->OuterHeightIn(width, Stretches(*child));
  } else {
    for (LayoutNode* child : flowing_) height = std::max(height, child->OuterHeightIn(width, !child->rules_.anchor));
  }
  for (LayoutNode* page : hiddenPages_) height = std::max(height, page->OuterHeightIn(width, !page->rules_.anchor));
  heightMeasuredAt_ = width;
  return innerHeight_ = std::max(height, ContentHeight(width));
}

void LayoutNode::ForgetMeasures() {
  innerWidth_.reset();
  heightMeasuredAt_.reset();
  flowing_.clear();
  for (LayoutNode* child : nodes_) {
    child->ForgetMeasures();
    if (!child->rules_.floating) flowing_.push_back(child);
  }
  for (LayoutNode* page : hiddenPages_) page->ForgetMeasures();
}

float LayoutNode::Limited(Axis axis, float length) const {
  // The minimum wins over a smaller maximum: 50 with a maximum of 30 and a minimum of 40 gives 40.
  return std::max(std::min(length, rules_.maxSize[axis]), rules_.minSize[axis]);
}

bool LayoutNode::IsSized(Axis axis) const {
  return rules_.size[axis].kind == Length::Kind::Units || rules_.size[axis].kind == Length::Kind::Share;
}

float LayoutNode::NaturalWidth() {
  if (rules_.size[kAcross].kind == Length::Kind::Units) return Limited(kAcross, rules_.size[kAcross].value);
  if (rules_.aspect > 0 && rules_.size[kDown].kind == Length::Kind::Units) {
    return Limited(kAcross, rules_.size[kDown].value * rules_.aspect);
  }
  // Share and Fill widths count by their content here, since the room they refer to is not known
  // while measuring.
  return Limited(kAcross, InnerWidth() + rules_.padding.Sum().x);
}

float LayoutNode::NaturalHeight(float width) {
  if (rules_.size[kDown].kind == Length::Kind::Units) return Limited(kDown, rules_.size[kDown].value);
  if (rules_.aspect > 0) return Limited(kDown, width / rules_.aspect);
  return Limited(kDown, InnerHeight(std::max(0.0f, width - rules_.padding.Sum().x)) + rules_.padding.Sum().y);
}

float LayoutNode::WidthIn(float room, bool stretch) {
  const Length& width = rules_.size[kAcross];
  if (width.kind == Length::Kind::Share) return Limited(kAcross, width.value * room);
  if (width.kind == Length::Kind::Units) return NaturalWidth();
  if (width.kind == Length::Kind::Fill || stretch) return Limited(kAcross, room);
  const bool yields = !rules_.floating && room > 0 && CanShrink(kAcross);
  // What can shrink gives way to the room; anything else keeps its natural width and may overflow.
  return yields ? Limited(kAcross, std::min(NaturalWidth(), room)) : NaturalWidth();
}

Vec2 LayoutNode::SizeIn(Vec2 room, bool stretch) {
  Vec2 size(WidthIn(room.x, stretch), 0);
  const Length& height = rules_.size[kDown];
  if (height.kind == Length::Kind::Share) {
    size.y = Limited(kDown, height.value * room.y);
  } else if (height.kind == Length::Kind::Fill || (stretch && height.kind == Length::Kind::Auto)) {
    size.y = Limited(kDown, room.y);
  } else {
    size.y = NaturalHeight(size.x);
    if (!IsSized(kDown) && !rules_.floating && room.y > 0 && size.y > room.y && CanShrink(kDown)) {
      size.y = Limited(kDown, room.y);
    }
  }
  if (rules_.aspect <= 0 || (IsSized(kAcross) && IsSized(kDown))) return size;

  // A stretched child of aspect 2 in 300 by 100 is led by its height and becomes 200 by 100. In
  // 150 by 100 the width leads and gives 150 by 75.
  const bool heightLeads = !IsSized(kAcross) && (IsSized(kDown) || size.y * rules_.aspect < size.x ||
                                                 (height.kind == Length::Kind::Fill && !stretch));
  return heightLeads ? Vec2(size.y * rules_.aspect, size.y) : Vec2(size.x, size.x / rules_.aspect);
}

float LayoutNode::OuterHeightIn(float room, bool stretch) {
  return NaturalHeight(WidthIn(room - rules_.margin.Sum().x, stretch)) + rules_.margin.Sum().y;
}

bool LayoutNode::Stretches(const LayoutNode& child) const { return !child.rules_.anchor && !rules_.align; }

void LayoutNode::PlaceIn(const Rect& slot, Vec2 defaultAnchor, bool stretch) {
  const Vec2 room = glm::max(slot.Size() - rules_.margin.Sum(), 0.0f);
  float scale = 1;
  if (takenScale_) {
    scale = *takenScale_;
  } else if (!rules_.fit && heldTo_ && room.x > 0 && room.y > 0) {
    scale = std::min(1.0f, std::min(room.x / heldTo_->x, room.y / heldTo_->y));
  } else if (rules_.fit && room.x > 0 && room.y > 0) {
    // Moved off its place, it needs that much more room on both sides.
    const Vec2 fitRoom = glm::max(room - 2.0f * glm::abs(rules_.offset), 1.0f);
    const auto scaleFor = [fitRoom](Vec2 needed) {
      const Vec2 ratio = fitRoom / glm::max(needed, fitRoom);
      return std::min(ratio.x, ratio.y);
    };
    scale = scaleFor(rules_.fitToContent ? ContentNeeds(room) : *rules_.fit);
    // At the first scale the node may still turn out larger than its room, so it is checked again
    // at the size it would really take. The 0.01 keeps rounding alone from shrinking it further.
    scale = std::min(scale, scaleFor(SizeIn(room / scale, stretch) - 0.01f));
  }
  // The size is in unscaled units: at a scale of 0.5, a room of 200 gives the node 400 to fill,
  // which comes out 200 wide.
  const Vec2 size = SizeIn(room / scale, stretch);
  Settle(slot.min + rules_.margin.before + (room - size * scale) * rules_.anchor.value_or(defaultAnchor), size, scale);
}

Vec2 LayoutNode::ContentNeeds(Vec2 room) {
  // Across, what a row can do without is hard to tell from its natural width, for grids and text give way; so the
  // width stays as designed and only the height yields, measured at that width.
  const Vec2 designed = *rules_.fit;
  // A room of 300 for a design of 400 gives 0.75, and dividing the room by that measures the
  // height at 400 again. A room of 500 keeps scale 1 and measures at 500.
  const float scale = std::min(1.0f, room.x / std::max(designed.x, 1.0f));
  return {designed.x, std::min(designed.y, NaturalHeight(std::min(room.x / scale, rules_.maxSize[kAcross])))};
}

void LayoutNode::Settle(Vec2 corner, Vec2 size, float scale) {
  corner_ = corner + rules_.offset;
  // Stored before the children are arranged, because floating ones are placed within size_.
  size_ = size;
  fitScale_ = scale;
  ArrangeChildren(Rect::At(rules_.padding.before, glm::max(size - rules_.padding.Sum(), 0.0f)));
}

}  // namespace qm
