/*
 * Arranges the flowing children of rows, columns and grids. For a line, ShareLine() first settles
 * each child's length along the axis in share_, and ArrangeLine() then sizes the children across
 * it and hands them to Settle(). InnerHeight() calls ShareLine() for rows too, so share_ holds
 * only the latest split and is worked out afresh before placing. A grid is planned by PlanGrid()
 * both for measuring and for arranging, and its children are placed through PlaceIn().
 */
#include <algorithm>

#include "engine/ui/layout/layout_node.h"

namespace qm {
namespace {

float LeadingShare(Justify justify) {
  return justify == Justify::Center ? 0.5f : justify == Justify::End ? 1.0f : 0.0f;
}

}  // namespace

float LayoutNode::GrowAlong(Axis axis) const {
  if (rules_.grow > 0) return rules_.grow;
  return rules_.size[axis].kind == Length::Kind::Fill ? 1 : 0;
}

float LayoutNode::GapsAlong(Axis axis) const {
  // The empty check keeps the unsigned size() - 1 from wrapping round. Three children with a gap
  // of 10 give 20.
  return flowing_.empty() ? 0 : rules_.gap[axis] * static_cast<float>(flowing_.size() - 1);
}

void LayoutNode::ShareLine(Axis axis, Vec2 room) {
  const float length = room[axis] - GapsAlong(axis);
  float spare = length;
  float growth = 0;
  float yielding = 0;
  const auto yields = [axis](const LayoutNode& child) {
    return child.GrowAlong(axis) == 0 && !child.IsSized(axis) && child.CanShrink(axis);
  };
  for (LayoutNode* child : flowing_) {
    const LayoutRules& rules = child->rules_;
    if (child->GrowAlong(axis) > 0) {
      // Marks a grower whose length is still open; the loops below look for shares under 0.
      child->share_ = -1;
      growth += child->GrowAlong(axis);
    } else if (rules.size[axis].kind == Length::Kind::Share) {
      child->share_ = child->Limited(axis, rules.size[axis].value * length);
    } else if (axis == kDown) {
      child->share_ = child->OuterHeightIn(room.x, Stretches(*child)) - rules.margin.Sum().y;
    } else if (rules.aspect > 0 && room.y > 0 && !child->IsSized(kAcross) && !child->IsSized(kDown)) {
      // The row's height gives the width. While InnerHeight() measures, that height is 0 and the
      // natural width is used instead.
      child->share_ = child->Limited(axis, (room.y - rules.margin.Sum().y) * rules.aspect);
    } else {
      child->share_ = child->NaturalWidth();
    }
    spare -= std::max(child->share_, 0.0f) + rules.margin.Sum()[axis];
    if (yields(*child)) yielding += child->share_;
  }

  // Growers that meet a limit are settled first, and the others share what those leave.
  for (bool again = true; again;) {
    again = false;
    for (LayoutNode* child : flowing_) {
      if (child->share_ >= 0) continue;
      const float fair = std::max(spare, 0.0f) * child->GrowAlong(axis) / growth;
      if (child->Limited(axis, fair) == fair) continue;
      // With 300 spare and two equal growers, one limited to 50 drops from 150 to 50, and the
      // other then gets 250. Settling a child changes the fair share, so the growers left are
      // checked again.
      child->share_ = child->Limited(axis, fair);
      spare -= child->share_;
      growth -= child->GrowAlong(axis);
      again = true;
    }
  }
  for (LayoutNode* child : flowing_) {
    if (child->share_ < 0) {
      child->share_ = std::max(spare, 0.0f) * child->GrowAlong(axis) / growth;
    } else if (spare < 0 && yielding > 0 && yields(*child)) {
      // The shortfall is split in proportion to length: 60 missing from 200 that can yield turns a
      // child of 100 into 70.
      child->share_ = child->Limited(axis, child->share_ * (1 + spare / yielding));
    }
  }
}

void LayoutNode::ArrangeLine(Axis axis, const Rect& area) {
  const Axis cross = axis == kAcross ? kDown : kAcross;
  ShareLine(axis, area.Size());
  float spare = area.Size()[axis] - GapsAlong(axis);
  for (const LayoutNode* child : flowing_) spare -= child->share_ + child->rules_.margin.Sum()[axis];

  // Spare room is negative when the children overflow, and Center then spills half of the excess
  // on either side.
  float next = area.min[axis] + spare * LeadingShare(rules_.justify);
  float gap = rules_.gap[axis];
  // Three children with 60 to spare and a gap of 10 end up 40 apart.
  if (rules_.justify == Justify::Between && flowing_.size() > 1 && spare > 0) gap += spare / (flowing_.size() - 1);
  for (LayoutNode* child : flowing_) {
    const LayoutRules& rules = child->rules_;
    Vec2 room = glm::max(area.Size() - rules.margin.Sum(), 0.0f);
    room[axis] = child->share_;
    Vec2 size = room;
    if (axis == kDown) {
      size.x = rules.aspect > 0 ? child->SizeIn(room, true).x : child->WidthIn(room.x, Stretches(*child));
    } else if (rules.size[kDown].kind == Length::Kind::Auto && !Stretches(*child) && rules.aspect <= 0) {
      size.y = child->NaturalHeight(size.x);
    } else {
      size.y = child->SizeIn(room, true).y;
    }

    Vec2 corner = area.min + rules.margin.before;
    corner[axis] = next + rules.margin.before[axis];
    corner[cross] +=
        (room[cross] - size[cross]) * (rules.anchor ? (*rules.anchor)[cross] : rules_.align.value_or(0.5f));
    next += child->share_ + rules.margin.Sum()[axis] + gap;
    // The scale is 1 because fits and holds are worked out in PlaceIn(), which children of a line
    // do not pass through.
    child->Settle(corner, size, 1);
  }
}

LayoutNode::GridPlan LayoutNode::PlanGrid(Vec2 room) {
  GridPlan plan{rules_.columns, rules_.rows, rules_.cell};
  if (plan.columns <= 0) {
    if (plan.cell.x <= 0) {
      for (LayoutNode* child : flowing_) plan.cell.x = std::max(plan.cell.x, child->NaturalWidth());
    }
    // A room of 320 with cells of 100 and gaps of 10 gives 330.01 / 110, so 3 columns. The 0.01
    // keeps rounding from losing a column that just fits.
    plan.columns =
        std::max(1, static_cast<int>((room.x + rules_.gap.x + 0.01f) / std::max(plan.cell.x + rules_.gap.x, 1.0f)));
  }
  plan.rows = std::max(plan.rows, (static_cast<int>(flowing_.size()) + plan.columns - 1) / plan.columns);

  const Vec2 evenShare = glm::max((room + rules_.gap) / Vec2(plan.columns, std::max(plan.rows, 1)) - rules_.gap, 0.0f);
  if (plan.cell.x <= 0) plan.cell.x = evenShare.x;
  // Without set rows or a known room, an unset height stays 0 here. Unless cellAspect fills it in
  // below, GridRowHeight() then measures row by row.
  if (plan.cell.y <= 0 && rules_.rows > 0 && std::isfinite(room.y)) plan.cell.y = evenShare.y;
  if (rules_.cellAspect > 0) {
    if (plan.cell.y > 0) plan.cell.x = std::min(plan.cell.x, plan.cell.y * rules_.cellAspect);
    plan.cell.y = plan.cell.x / rules_.cellAspect;
  }
  return plan;
}

float LayoutNode::GridRowHeight(const GridPlan& plan, int row) {
  if (plan.cell.y > 0) return plan.cell.y;
  float height = 0;
  for (int i = row * plan.columns; i < std::min<int>((row + 1) * plan.columns, flowing_.size()); ++i) {
    height = std::max(height, flowing_[i]->OuterHeightIn(plan.cell.x, !flowing_[i]->rules_.anchor));
  }
  return height;
}

void LayoutNode::ArrangeGrid(const Rect& area) {
  const GridPlan plan = PlanGrid(area.Size());
  // One gap is added because the sums below also take off a gap after the last column and the last
  // row.
  Vec2 spare = area.Size() + rules_.gap;
  spare.x -= plan.columns * (plan.cell.x + rules_.gap.x);
  for (int row = 0; row < plan.rows; ++row) spare.y -= GridRowHeight(plan, row) + rules_.gap.y;

  Vec2 corner = area.min + spare * Vec2(rules_.align.value_or(0.5f), LeadingShare(rules_.justify));
  for (int row = 0; row < plan.rows; ++row) {
    const Vec2 cell(plan.cell.x, GridRowHeight(plan, row));
    for (int column = 0; column < plan.columns && row * plan.columns + column < std::ssize(flowing_); ++column) {
      LayoutNode& child = *flowing_[row * plan.columns + column];
      child.PlaceIn(Rect::At(corner + Vec2(column * (cell.x + rules_.gap.x), 0), cell), Vec2(0.5f),
                    !child.rules_.anchor);
    }
    corner.y += cell.y + rules_.gap.y;
  }
}

}  // namespace qm
