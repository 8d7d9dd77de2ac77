#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/texture.h"

namespace qm {

/// A colour as the graphics card takes it: four bytes, multiplied by the alpha. An additive colour has no alpha, so
/// it lightens what is behind it and hides none of it.
inline std::uint32_t PackColor(const Color& color, bool additive = false) {
  const float alpha = Clamp01(color.a) * 255;
  const auto byte = [alpha](float channel) { return static_cast<std::uint32_t>(Clamp01(channel) * alpha + 0.5f); };
  return byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | (additive ? 0 : byte(1) << 24);
}

/// A flat picture as quads in window pixels, back to front, grouped into as few draws as their textures allow. A
/// quad joins an earlier draw of its texture when nothing drawn since then overlaps it, so that a screen of cards,
/// each an icon, a panel and some words, is three draws and not three for every card; the picture stays the same.
class DrawList {
 public:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    std::uint32_t color;
  };
  /// Clockwise from the top left.
  using Quad = std::array<Vertex, 4>;

  /// Which cells of a coarse grid over the window a draw covers, a row of cells to a word.
  using Cover = std::array<std::uint64_t, 64>;

  struct Batch {
    /// None for plain colour.
    TexturePtr texture;
    Rect clip;
    bool opaque = false;
    std::vector<Quad> quads;
    Cover cover{};
    /// The rows of `cover` with any cell in them, a bit each, which spares most searches a look at the cells.
    std::uint64_t rows = 0;
  };

  /// Keeps the room that the draws took, since the next picture is most likely much the same.
  void Clear();

  void SetClip(const Rect& clip) { clip_ = clip; }
  const Rect& Clip() const { return clip_; }

  void Add(const TexturePtr& texture, const Quad& quad, bool opaque = false);

  std::span<const Batch> Batches() const { return {batches_.data(), batchCount_}; }
  std::size_t QuadCount() const { return quadCount_; }

 private:
  Batch& NewBatch(const TexturePtr& texture, bool opaque);

  /// The first `batchCount_` are in use.
  std::vector<Batch> batches_;
  std::size_t batchCount_ = 0;
  std::size_t quadCount_ = 0;
  Rect clip_;
};

/// What a camera sees, as quads in the camera's own space: the solid ones first, then the rest from far to near.
struct WorldList {
  struct Vertex {
    Vec3 position;
    Vec2 uv;
    std::uint32_t color;
    /// Light added to the surface in red, green and blue; the fourth byte is how much the fog touches it.
    std::uint32_t emission;
  };
  using Quad = std::array<Vertex, 4>;

  struct Batch {
    TexturePtr texture;
    bool opaque = false;
    int firstQuad = 0;
    int quadCount = 0;
  };

  std::vector<Quad> quads;
  std::vector<Batch> batches;
  Mat4 projection{1};
  Color fogColor;
  float fogStart = 0;
  /// The fog's share rises by this much for each unit of distance past its start.
  float fogRate = 0;
};

/// One whole picture, in the order it is drawn.
struct Frame {
  int width = 0;
  int height = 0;
  Color background;
  DrawList sky;
  WorldList world;
  DrawList overlay;
};

}  // namespace qm
