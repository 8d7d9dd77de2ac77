#include "engine/render/draw_list.h"

#include <algorithm>

namespace qm {
namespace {

/// In window pixels. The grid reaches 2,048 pixels each way, and a larger window shares its last row and column.
constexpr float kCellPixels = 32;
/// How far back a quad looks for a draw to join; a busy screen has a few dozen once joined.
constexpr int kLookBack = 64;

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

}  // namespace

void DrawList::Add(const TexturePtr& texture, const Quad& quad, bool opaque) {
  Rect bounds{quad[0].position, quad[0].position};
  for (const Vertex& corner : quad)
    bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
  bounds = bounds.Intersection(clip_);

  // An empty quad covers no cell, so nothing ever has to wait for it.
  int firstRow = 0;
  int lastRow = -1;
  std::uint64_t columns = 0;
  if (!bounds.IsEmpty()) {
    std::tie(firstRow, lastRow) = CellSpan(bounds.min.y, bounds.max.y);
    const auto [firstColumn, lastColumn] = CellSpan(bounds.min.x, bounds.max.x);
    columns = (~std::uint64_t{0} >> (63 - lastColumn)) & (~std::uint64_t{0} << firstColumn);
  }
  const auto overlaps = [&](const Batch& batch) {
    for (int row = firstRow; row <= lastRow; ++row) {
      if (batch.cover[row] & columns) return true;
    }
    return false;
  };

  // The earliest draw of the same kind after the last one that this quad overlaps.
  Batch* joined = nullptr;
  for (int index = static_cast<int>(batches_.size()) - 1, looked = 0; index >= 0 && looked < kLookBack;
       --index, ++looked) {
    Batch& batch = batches_[index];
    if (batch.texture == texture && batch.opaque == opaque && batch.clip == clip_) joined = &batch;
    if (overlaps(batch)) break;
  }
  if (!joined)
    joined =
        &batches_.emplace_back(Batch{.texture = texture, .clip = clip_, .opaque = opaque, .quads = {}, .cover = {}});
  joined->quads.push_back(quad);
  for (int row = firstRow; row <= lastRow; ++row) joined->cover[row] |= columns;
  ++quadCount_;
}

}  // namespace qm
