#include "items/ui/grid/square_cells.h"

#include <algorithm>
#include <cmath>

#include "engine/render/view_changes.h"
#include "engine/ui/widget.h"

namespace qm {

void SquareCells::Start(Widget& cells, int rows, float gap, int most) {
  cells_ = &cells;
  rows_ = rows;
  gap_ = gap;
  most_ = columns_ = most;
  layoutSeen_ = 0;
  // The columns that fit are chosen for square cells, which then stretch a little either way to meet the sides.
  cells.SetCellAspect(0);
}

bool SquareCells::Refit(bool always) {
  if (!cells_ || (!always && layoutSeen_ == ViewChanges::layout)) return false;
  layoutSeen_ = ViewChanges::layout;
  cells_->ScreenRect();  // lays the screen out, so that the room is that of this frame
  const Vec2 room = cells_->Size();
  if (room.x <= 0 || room.y <= 0) return false;
  const float side = (room.y + gap_) / static_cast<float>(rows_) - gap_;
  const int fitting = static_cast<int>(std::lround((room.x + gap_) / std::max(side + gap_, 1.0f)));
  const int columns = std::clamp(fitting, 1, most_);
  if (columns == columns_) return false;
  columns_ = columns;
  cells_->SetColumns(columns);
  return true;
}

}  // namespace qm
