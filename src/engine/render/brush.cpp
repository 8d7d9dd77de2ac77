/*
 * Turns a widget's shapes, pictures and patterns into textured quads in a draw list. Boxes go
 * through ToArt into art pixels, the art comes from the shared libraries at about that size, and
 * AddQuad hands over four corners with packed colours. For a steady brush, art pixels are window
 * pixels and boxes snap to them; otherwise the art is made at a stepped scale and artToScreen_
 * carries the corners the rest of the way. Wedge and Fleck build their own corners and bypass
 * AddQuad.
 */
#include "engine/render/brush.h"

#include <numbers>

#include "engine/render/art.h"

namespace qm {
namespace {

/// A plain area of more pixels than this is worth a draw of its own, without a texture.
constexpr float kLargePlainArea = 120 * 120;
/// Sprites up to this many pixels are made at their exact size, larger ones in steps.
constexpr float kExactSpritePixels = 256;
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

/// Rounds up to one of `steps` sizes per doubling, so that something growing smoothly needs few pictures.
float SizeBucket(float size, float steps) {
  // Taking off 0.01 before the ceil keeps a size already on a step from being pushed to the next
  // by rounding. With 4 steps, 100 has a log2 of 6.64, which times 4 is 26.6, goes up to 27 and
  // gives about 108.
  return std::exp2(std::ceil(std::log2(std::max(size, 0.01f)) * steps - 0.01f) / steps);
}

// Halves go up on both sides of zero, 2.5 to 3 and -2.5 to -2, where std::round would give -3.
Vec2 Snapped(Vec2 pixel) { return {std::floor(pixel.x + 0.5f), std::floor(pixel.y + 0.5f)}; }

Vec2 PointIn(const Rect& rect, Vec2 share) { return rect.min + rect.Size() * share; }

/// Where a ray from the middle of the unit square, turned clockwise from straight up, leaves it.
Vec2 RimOfSquare(float turn) {
  const Vec2 direction(std::sin(turn * kFullTurn), -std::cos(turn * kFullTurn));
  // Dividing by the larger component stretches the direction to the edge: an eighth of a turn,
  // (0.71, -0.71), lands on the top right corner (1, 0).
  return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

Brush::Brush(DrawList& list, const Affine& toScreen, float alpha, bool steady)
    : list_(list),
      toScreen_(toScreen),
      artScale_(steady ? toScreen.xAxis.x : SizeBucket(toScreen.Scale(), 2)),
      alpha_(alpha),
      steady_(steady) {
  // Makes up for the stepped scale: at a true scale of 1.2 the art is made at 1.41 and drawn at
  // 0.85 of that.
  if (!steady) artToScreen_ = toScreen * Affine::Scaling(1 / artScale_);
}

Rect Brush::ClipTo(const Rect& rect) {
  const Rect outer = list_.Clip();
  // Intersecting with the clip in force lets a nested clip narrow the drawing but never widen it.
  list_.SetClip(outer.Intersection(toScreen_.Bounds(rect)));
  return outer;
}

void Brush::FillRounded(const Rect& rect, float radius, const Shading& shading) {
  NineSlice(ToArt(rect), {.radius = radius * artScale_}, shading, false);
}

void Brush::StrokeRounded(const Rect& rect, float radius, float width, const Shading& shading) {
  NineSlice(ToArt(rect), {.radius = radius * artScale_, .rim = std::max(1.0f, width * artScale_)}, shading, true);
}

void Brush::Shadow(const Rect& rect, float radius, float blur, const Color& color, bool covered) {
  // The box grows by the same whole number of pixels that the shape is blurred by, so the fade has
  // room outside `rect`.
  const float pixels = std::ceil(blur * artScale_);
  NineSlice(ToArt(rect).Grown(pixels), {.radius = radius * artScale_, .blur = static_cast<int>(pixels)}, color,
            covered);
}

const TextureRegion& Brush::RegionOf(Sprite sprite, Vec2 size) const {
  SpriteLibrary& sprites = Art::Get().sprites;
  const Vec2 natural = glm::max(sprites.NaturalSize(sprite), 1.0f);
  // The side that needs more magnification decides: a 64 by 32 sprite shown 32 by 32 at scale 1
  // needs max(0.5, 1) * 64 = 64 pixels on its longer side.
  const float pixels = std::max(size.x / natural.x, size.y / natural.y) * std::max(natural.x, natural.y) * artScale_;
  return sprites.Region(sprite, std::lround(steady_ && pixels <= kExactSpritePixels ? pixels : SizeBucket(pixels, 4)));
}

const TextureRegion& Brush::RegionOfRounded(Vec2 size, float radius, float rim) const {
  const float side = std::max(1.0f, std::round(std::min(size.x, size.y) * artScale_));
  return Art::Get().shapes.Region({static_cast<int>(side), std::min(radius * artScale_, side / 2), rim * artScale_});
}

void Brush::Picture(const TextureRegion& region, const Rect& rect, const Shading& shading, Vec2 mirror,
                    const Rect& part) {
  if (!region.texture) return;
  Rect pixels = ToArt(rect);
  // Rounding can leave the box a pixel off the picture's size, and stretching by that pixel would blur all of it.
  const Vec2 mismatch = glm::abs(pixels.Size() - region.size);
  if (steady_ && std::max(mismatch.x, mismatch.y) <= 1 &&
      std::max(region.size.x, region.size.y) <= kExactSpritePixels) {
    pixels = Rect::At(pixels.min, region.size);
  }
  // A mirror of 1 turns a share s into 1 - s: the part from 0.25 to 0.5 then reads the picture
  // from 0.75 back to 0.5.
  const Rect uv{PointIn(region.uv, glm::abs(mirror - part.min)), PointIn(region.uv, glm::abs(mirror - part.max))};
  const std::uint32_t top = Pack(Lerp(shading.top, shading.bottom, part.min.y));
  const std::uint32_t bottom = Pack(Lerp(shading.top, shading.bottom, part.max.y));
  // The shift leaves the top byte, which is 255 only if it is 255 in both colours.
  AddQuad(region.texture, {PointIn(pixels, part.min), PointIn(pixels, part.max)}, uv, top, bottom,
          region.texture->opaque && (top & bottom) >> 24 == 255);
}

void Brush::Tile(const TextureRegion& region, const Rect& rect, Vec2 share, const Color& color) {
  if (!region.texture) return;
  const Vec2 texel = region.uv.Size() / region.size;
  // Half a texel is trimmed from each side, so smooth sampling at a tile's edge does not reach the
  // neighbour in the atlas.
  const Rect inner{region.uv.min + texel / 2.0f, region.uv.max - texel / 2.0f};
  AddQuad(region.texture, ToArt(Rect::At(rect.min, rect.Size() * share)), {inner.min, PointIn(inner, share)},
          Pack(color), Pack(color));
}

void Brush::Wedge(const TextureRegion& region, const Rect& rect, float from, float to, const Color& color) {
  if (!region.texture) return;
  const Rect pixels = ToArt(rect);
  const auto vertex = [&](Vec2 share) {
    return DrawList::Vertex{artToScreen_.Apply(PointIn(pixels, share)), PointIn(region.uv, share), Pack(color)};
  };
  const DrawList::Vertex center = vertex(Vec2(0.5f));
  // The stops are the square's corners, so each slice has a straight outer edge. From 0 to 0.3
  // gives two slices, 0 to 0.125 and 0.125 to 0.3; later stops add nothing.
  for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f, 1.0f}) {
    const float end = std::min(corner, to);
    if (end <= from) continue;
    // The centre is repeated because the list takes four corners, and a slice has only three.
    list_.Add(region.texture, {center, vertex(RimOfSquare(from)), vertex(RimOfSquare(end)), center});
    from = end;
  }
}

void Brush::Fleck(const TextureRegion& region, Vec2 center, Vec2 size, float degrees, const Color& color) {
  if (!region.texture) return;
  const Vec2 turn(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
  // The columns are the picture's turned width and height, so the unit square, shifted by half,
  // turns about `center`.
  const Affine place = toScreen_ * Affine{turn * size.x, Vec2(-turn.y, turn.x) * size.y, center};
  const std::uint32_t packed = Pack(color);
  const auto vertex = [&](Vec2 share) {
    return DrawList::Vertex{place.Apply(share - 0.5f), PointIn(region.uv, share), packed};
  };
  list_.Add(region.texture, {vertex({0, 0}), vertex({1, 0}), vertex({1, 1}), vertex({0, 1})});
}

Vec2 Brush::ToArt(Vec2 point) const { return steady_ ? toScreen_.Apply(point) : point * artScale_; }

Rect Brush::ToArt(const Rect& rect) const {
  if (!steady_) return {ToArt(rect.min), ToArt(rect.max)};
  // Each corner is rounded by itself, so two boxes that share an edge still meet on the same
  // pixel.
  return {Snapped(ToArt(rect.min)), Snapped(ToArt(rect.max))};
}

std::uint32_t Brush::Pack(const Color& color) const { return PackColor(color.WithAlpha(color.a * alpha_), additive_); }

void Brush::AddQuad(const TexturePtr& texture, const Rect& pixels, const Rect& uv, std::uint32_t top,
                    std::uint32_t bottom, bool opaque) {
  DrawList::Quad quad{{{pixels.min, uv.min, top},
                       {{pixels.max.x, pixels.min.y}, {uv.max.x, uv.min.y}, top},
                       {pixels.max, uv.max, bottom},
                       {{pixels.min.x, pixels.max.y}, {uv.min.x, uv.max.y}, bottom}}};
  if (!steady_) {
    for (DrawList::Vertex& vertex : quad) vertex.position = artToScreen_.Apply(vertex.position);
  }
  list_.Add(texture, quad, opaque);
}

void Brush::NineSlice(const Rect& pixels, RoundedShape shape, const Shading& shading, bool hollow) {
  if (pixels.IsEmpty() || (shading.top.a <= 0 && shading.bottom.a <= 0)) return;
  const Vec2 size = pixels.Size();
  const float half = std::min(size.x, size.y) / 2;
  // The radius gives way when the box is too small, and goes down to half pixels so that close
  // radii share one shape.
  shape.radius = std::floor(std::clamp(half - shape.blur, 0.0f, std::max(shape.radius, 0.0f)) * 2) / 2;
  // A shadow needs the blur on both sides of its edge: radius 10 and blur 4 make a corner of 14
  // and a side of 30.
  const float corner = std::ceil(std::max({shape.radius, shape.rim, static_cast<float>(shape.blur)})) + shape.blur;
  // Between the corners lie two pixels, and the stretched parts all sample the line where those meet.
  shape.side = 2 * static_cast<int>(corner) + 2;
  const TextureRegion& region = Art::Get().shapes.Region(shape);

  // In a box smaller than two corners, each corner is cut to half the box, and `uvInset` shrinks
  // with it so that the art is cropped, not squeezed.
  const Vec2 inset = glm::min(Vec2(corner), size / 2.0f);
  const Vec2 uvInset = region.uv.Size() * inset / static_cast<float>(shape.side);
  const Vec2 cuts[] = {pixels.min, pixels.min + inset, pixels.max - inset, pixels.max};
  const Vec2 uvFrom[] = {region.uv.min, region.uv.Center(), region.uv.max - uvInset};
  const Vec2 uvTo[] = {region.uv.min + uvInset, region.uv.Center(), region.uv.max};
  std::uint32_t colors[4];
  // The gradient is sampled at the four cuts so that it runs on across the rows; a box 100 high
  // with corners of 10 uses 0, 0.1, 0.9 and 1. The division relies on the empty box having been
  // turned away above.
  for (int i = 0; i < 4; ++i) colors[i] = Pack(Lerp(shading.top, shading.bottom, (cuts[i].y - pixels.min.y) / size.y));

  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect piece{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
      const bool isMiddle = row == 1 && column == 1;
      if (piece.IsEmpty() || (isMiddle && hollow)) continue;
      const Rect uv{{uvFrom[column].x, uvFrom[row].y}, {uvTo[column].x, uvTo[row].y}};
      // Without a texture this piece can be marked opaque when both its colours are; the textured
      // pieces never are.
      if (isMiddle && piece.Size().x * piece.Size().y > kLargePlainArea) {
        AddQuad(nullptr, piece, uv, colors[1], colors[2], (colors[1] & colors[2]) >> 24 == 255);
      } else {
        AddQuad(region.texture, piece, uv, colors[row], colors[row + 1]);
      }
    }
  }
}

}  // namespace qm
