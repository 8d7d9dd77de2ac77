#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/texture.h"

namespace qm {

/// Packs glyphs, icons and panel corners into a few large textures, so that a whole screen is a handful of draws.
class Atlas {
 public:
  /// The longest side of a bitmap that fits.
  static constexpr int kLargest = 512;

  TextureRegion Add(const Bitmap& bitmap);

  /// True once sizes that are no longer shown have piled up enough that starting afresh is worth it.
  bool IsCrowded() const;
  void Clear();

 private:
  struct Shelf {
    TexturePtr page;
    int top = 0;
    int height = 0;
    int used = 0;
  };

  Shelf& ShelfFor(int width, int height);

  std::vector<Shelf> shelves_;
  std::int64_t pagePixels_ = 0;
};

}  // namespace qm
