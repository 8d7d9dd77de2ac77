#include "engine/render/draw_list.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace qm {
namespace {

/// In window pixels. The grid reaches 2,048 pixels each way, and a larger window shares its last row and column.
constexpr float kCellPixels = 32;
/// How far back a quad looks for a draw to join; a busy screen has a few dozen once joined.
constexpr int kLookBack = 24;

/// The first and last cells of the grid that a span of pixels touches. A span that ends on a cell's edge counts that
/// cell too, which may join fewer quads but never draws one out of turn.
std::pair<int, int> CellSpan(float from, float to) {
  const auto cell = [](float pixel) {
    constexpr int kLastCell = static_cast<int>(DrawList::Cover{}.size()) - 1;
    const float at = pixel * (1 / kCellPixels);
    return at >= kLastCell ? kLastCell : at > 0 ? static_cast<int>(at) : 0;
  };
  return {cell(from), cell(to)};
}

/// The bits from `first` to `last`.
std::uint64_t Span(int first, int last) { return (~std::uint64_t{0} >> (63 - last)) & (~std::uint64_t{0} << first); }

}  // namespace

void DrawList::Clear() {
  for (std::size_t index = 0; index < batchCount_; ++index) {
    Batch& batch = batches_[index];
    batch.texture.reset();
    batch.quads.clear();
    for (std::uint64_t rows = std::exchange(batch.rows, 0); rows; rows &= rows - 1)
      batch.cover[std::countr_zero(rows)] = 0;
  }
  batchCount_ = 0;
  quadCount_ = 0;
}

DrawList::Batch& DrawList::NewBatch(const TexturePtr& texture, bool opaque) {
  if (batchCount_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[batchCount_++];
  batch.texture = texture;
  batch.clip = clip_;
  batch.opaque = opaque;
  return batch;
}

void DrawList::Add(const TexturePtr& texture, const Quad& quad, bool opaque) {
  Rect bounds{quad[0].position, quad[0].position};
  for (const Vertex& corner : quad)
    bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
  bounds = bounds.Intersection(clip_);

  // An empty quad covers no cell, so nothing ever has to wait for it.
  int firstRow = 0;
  int lastRow = -1;
  std::uint64_t columns = 0;
  std::uint64_t rows = 0;
  if (!bounds.IsEmpty()) {
    std::tie(firstRow, lastRow) = CellSpan(bounds.min.y, bounds.max.y);
    const auto [firstColumn, lastColumn] = CellSpan(bounds.min.x, bounds.max.x);
    columns = Span(firstColumn, lastColumn);
    rows = Span(firstRow, lastRow);
  }
  const auto overlaps = [&](const Batch& batch) {
    if (!(batch.rows & rows)) return false;
    for (int row = firstRow; row <= lastRow; ++row) {
      if (batch.cover[row] & columns) return true;
    }
    return false;
  };

  // The latest draw of the same kind with nothing since that this quad overlaps.
  Batch* joined = nullptr;
  for (int index = static_cast<int>(batchCount_) - 1, looked = 0; index >= 0 && looked < kLookBack; --index, ++looked) {
    Batch& batch = batches_[index];
    if (batch.texture == texture && batch.opaque == opaque && batch.clip == clip_) {
      joined = &batch;
      break;
    }
    if (overlaps(batch)) break;
  }
  if (!joined) joined = &NewBatch(texture, opaque);
  joined->quads.push_back(quad);
  for (int row = firstRow; row <= lastRow; ++row) joined->cover[row] |= columns;
  joined->rows |= rows;
  ++quadCount_;
}

}  // namespace qm
