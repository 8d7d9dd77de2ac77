#pragma once

#include "engine/core/sprite.h"
#include "engine/render/draw_list.h"

namespace qm {

class TextLayout;
struct RoundedShape;

/// A colour that changes from the top of a shape to its bottom.
struct Shading {
  Color top;
  Color bottom;

  Shading(const Color& color) : top(color), bottom(color) {}
  Shading(const Color& upper, const Color& lower) : top(upper), bottom(lower) {}
};

struct TextPaint {
  Color color = Color::White();
  Color outlineColor;
  /// In units.
  float outline = 0;
  /// Where the text sits in its box, from 0 (left, top) to 1 (right, bottom).
  Vec2 alignment{0, 0.5f};
  /// Only this many characters are drawn; below 0, all.
  int visibleCharacters = -1;
};

/// Paints one widget into a draw list. It takes the widget's own units and makes the art at the real pixel size.
class Brush {
 public:
  /// A `steady` brush is neither turned nor being scaled, so its edges can snap to whole pixels.
  Brush(DrawList& list, const Affine& toScreen, float alpha, bool steady);

  void SetAdditive(bool additive) { additive_ = additive; }

  /// Narrows drawing to `rect`, and returns what to restore afterwards.
  Rect ClipTo(const Rect& rect);
  void RestoreClip(const Rect& clip) { list_.SetClip(clip); }

  void FillRounded(const Rect& rect, float radius, const Shading& shading);
  void StrokeRounded(const Rect& rect, float radius, float width, const Shading& shading);
  /// `covered` leaves out the middle, where something solid is about to be drawn.
  void Shadow(const Rect& rect, float radius, float blur, const Color& color, bool covered);

  /// The sprite's pixels for showing it `size` units large.
  const TextureRegion& RegionOf(Sprite sprite, Vec2 size) const;
  const TextureRegion& RegionOfRounded(Vec2 size, float radius, float rim) const;
  /// Draws the `part` (in shares of its size) of a picture that would fill `rect`. A `mirror` of 1 flips that axis.
  void Picture(const TextureRegion& region, const Rect& rect, const Shading& shading, Vec2 mirror = Vec2(0),
               const Rect& part = {{0, 0}, {1, 1}});
  /// One tile of a pattern, cut to the `share` of it that is wanted, with edges that meet its neighbours' cleanly.
  void Tile(const TextureRegion& region, const Rect& rect, Vec2 share, const Color& color);
  /// The slice of a picture between two shares of a full turn, clockwise from twelve o'clock.
  void Wedge(const TextureRegion& region, const Rect& rect, float from, float to, const Color& color);
  /// A picture turned about its centre, never snapped: for things in flight.
  void Fleck(const TextureRegion& region, Vec2 center, Vec2 size, float degrees, const Color& color);

  void Text(const TextLayout& layout, const Rect& box, const TextPaint& paint);

 private:
  /// From units to the pixels of the art, which for a steady brush are the window's.
  Vec2 ToArt(Vec2 point) const;
  Rect ToArt(const Rect& rect) const;
  std::uint32_t Pack(const Color& color) const;
  void AddQuad(const TexturePtr& texture, const Rect& pixels, const Rect& uv, std::uint32_t top, std::uint32_t bottom,
               bool opaque = false);
  void NineSlice(const Rect& pixels, RoundedShape shape, const Shading& shading, bool hollow);
  void TextPass(const TextLayout& layout, const Rect& box, const TextPaint& paint, bool outline);

  DrawList& list_;
  Affine toScreen_;
  Affine artToScreen_;
  float artScale_;
  float alpha_;
  bool steady_;
  bool additive_ = false;
};

}  // namespace qm
