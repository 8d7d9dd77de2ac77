#pragma once

#include <array>
#include <cstdint>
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

/// A flat picture as quads in window pixels, back to front, grouped into as few draws as their textures allow.
class DrawList {
 public:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    std::uint32_t color;
  };
  /// Clockwise from the top left.
  using Quad = std::array<Vertex, 4>;

  struct Batch {
    /// None for plain colour.
    TexturePtr texture;
    Rect clip;
    bool opaque = false;
    int firstQuad = 0;
    int quadCount = 0;
  };

  void Clear() {
    quads_.clear();
    batches_.clear();
  }

  void SetClip(const Rect& clip) { clip_ = clip; }
  const Rect& Clip() const { return clip_; }

  void Add(const TexturePtr& texture, const Quad& quad, bool opaque = false) {
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().opaque != opaque ||
        batches_.back().clip != clip_) {
      batches_.push_back({texture, clip_, opaque, static_cast<int>(quads_.size()), 0});
    }
    ++batches_.back().quadCount;
    quads_.push_back(quad);
  }

  const std::vector<Quad>& Quads() const { return quads_; }
  const std::vector<Batch>& Batches() const { return batches_; }

 private:
  std::vector<Quad> quads_;
  std::vector<Batch> batches_;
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
