#include "engine/render/atlas.h"

#include <algorithm>

namespace qm {
namespace {

constexpr int kPageSize = 2048;
constexpr int kCrowdedPages = 5;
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
  page.staleTop = page.staleBottom > page.staleTop ? std::min(page.staleTop, shelf.top) : shelf.top;
  page.staleBottom = std::max(page.staleBottom, shelf.top + bitmap.height);

  const Vec2 corner(left, shelf.top);
  const Vec2 size(bitmap.width, bitmap.height);
  return {shelf.page, {corner / float{kPageSize}, (corner + size) / float{kPageSize}}, size};
}

bool Atlas::IsCrowded() const { return pageCount_ >= kCrowdedPages; }

void Atlas::Clear() {
  shelves_.clear();
  pageCount_ = 0;
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
  height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height == height && shelf.used + width <= kPageSize) return shelf;
  }
  Shelf shelf{.page = nullptr, .top = kGutter, .height = height, .used = kGutter};
  if (!shelves_.empty() && shelves_.back().top + shelves_.back().height + height <= kPageSize) {
    shelf.page = shelves_.back().page;
    shelf.top = shelves_.back().top + shelves_.back().height;
  } else {
    shelf.page = std::make_shared<Texture>(Texture{.bitmap = Bitmap(kPageSize, kPageSize)});
    ++pageCount_;
  }
  return shelves_.emplace_back(shelf);
}

}  // namespace qm
