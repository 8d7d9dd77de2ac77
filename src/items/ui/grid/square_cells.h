#pragma once

#include <cstdint>

namespace qm {

class Widget;

/// Keeps a grid of square cells a set number of rows high and picks as many columns as its room holds, so that the
/// cells, stretching a little either way, meet the grid's sides. The grid's owner shows the cells of those columns.
class SquareCells {
 public:
  /// `most` is the number of columns that the scene made cells for; `gap` is in layout units.
  void Start(Widget& cells, int rows, float gap, int most);
  /// Chooses the columns for this frame's room; unless `always`, only when the layout has changed since. True when
  /// the number of columns changed.
  bool Refit(bool always);
  int Columns() const { return columns_; }

 private:
  Widget* cells_ = nullptr;
  int rows_ = 1;
  float gap_ = 0;
  int most_ = 1;
  int columns_ = 1;
  std::uint64_t layoutSeen_ = 0;
};

}  // namespace qm
