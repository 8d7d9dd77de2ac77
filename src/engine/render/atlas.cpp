#include "engine/render/atlas.h"

#include <algorithm>
#include <cstdint>

namespace qm {
namespace {

/// The first page is small, because a quiet screen such as the title needs little more; the rest are large, so that a
/// busy screen still draws from few textures.
constexpr int kFirstPageSize = 1024;
constexpr int kPageSize = 2048;
constexpr std::int64_t kCrowdedPixels = std::int64_t{5} * kPageSize * kPageSize;
/// Clear pixels between neighbours, so that smooth sampling never picks up the next picture.
constexpr int kGutter = 1;
constexpr int kShelfStep = 8;

}  // namespace

TextureRegion Atlas::Add(const Bitmap& bitmap) {
  Shelf& shelf = ShelfFor(bitmap.width + kGutter, bitmap.height + kGutter);
  Texture& page = *shelf.page;
  const int left = shelf.used;
  shelf.used += bitmap.width + kGutter;
  for (int y = 0; y < bitmap.height; ++y) {
    std::copy_n(bitmap.pixels.begin() + y * bitmap.width, bitmap.width, &page.bitmap.At(left, shelf.top + y));
  }
  // Only what changed is copied to the graphics card, which on a software renderer is a copy on the processor.
  const bool wasStale = page.staleBottom > page.staleTop;
  page.staleLeft = wasStale ? std::min(page.staleLeft, left) : left;
  page.staleRight = wasStale ? std::max(page.staleRight, left + bitmap.width) : left + bitmap.width;
  page.staleTop = wasStale ? std::min(page.staleTop, shelf.top) : shelf.top;
  page.staleBottom = wasStale ? std::max(page.staleBottom, shelf.top + bitmap.height) : shelf.top + bitmap.height;

  const Vec2 corner(left, shelf.top);
  const Vec2 size(bitmap.width, bitmap.height);
  const Vec2 pageSize(page.bitmap.width, page.bitmap.height);
  return {shelf.page, {corner / pageSize, (corner + size) / pageSize}, size};
}

bool Atlas::IsCrowded() const { return pagePixels_ >= kCrowdedPixels; }

void Atlas::Clear() {
  shelves_.clear();
  pagePixels_ = 0;
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
  height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height == height && shelf.used + width <= shelf.page->bitmap.width) return shelf;
  }
  Shelf shelf{.page = nullptr, .top = kGutter, .height = height, .used = kGutter};
  if (!shelves_.empty() &&
      shelves_.back().top + shelves_.back().height + height <= shelves_.back().page->bitmap.height) {
    shelf.page = shelves_.back().page;
    shelf.top = shelves_.back().top + shelves_.back().height;
  } else {
    const int side = pagePixels_ == 0 ? kFirstPageSize : kPageSize;
    shelf.page = std::make_shared<Texture>(Texture{.bitmap = Bitmap(side, side)});
    pagePixels_ += std::int64_t{side} * side;
  }
  return shelves_.emplace_back(shelf);
}

}  // namespace qm
