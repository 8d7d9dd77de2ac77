#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/live_count.h"
#include "engine/render/geometry.h"

namespace qm {

/// Pixels in memory: four bytes each, red first, with the colour already multiplied by the alpha.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  Bitmap() = default;
  Bitmap(int columns, int rows) : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

  std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  /// White at the given coverage, ready to be tinted.
  static std::uint32_t White(std::uint8_t coverage) { return coverage * 0x01010101u; }
};

/// A bitmap that can be drawn with. The renderer copies it to the graphics card when it first needs it, so making one
/// needs no graphics context.
struct Texture {
  enum class Sampling { Smooth, Blocky, Mipmapped, Tiled };

  Bitmap bitmap;
  Sampling sampling = Sampling::Smooth;
  /// No pixel lets anything show through, so drawing needs no blending.
  bool opaque = false;
  /// The part changed since the renderer last copied it, in pixels; empty when none is.
  int staleLeft = 0;
  int staleTop = 0;
  int staleRight = 0;
  int staleBottom = 0;
  /// Set where the same pixels can be made again. The renderer then lets go of them once it has copied them to the
  /// graphics card, and asks for them again only when it must copy them anew. Pixels that change never have it.
  std::function<Bitmap()> redraw{};
  [[no_unique_address]] LiveCount<Texture> counted{};
};

using TexturePtr = std::shared_ptr<Texture>;

/// A part of a texture.
struct TextureRegion {
  TexturePtr texture;
  Rect uv{{0, 0}, {1, 1}};
  Vec2 size{0};  ///< In pixels.
};

}  // namespace qm
