/*
 * Paints a panel or a sprite with tint, gradient, partial fill and button feedback, and reports
 * the size a sprite asks of the layout. Setters record what changed; Paint then advances the
 * easing, picks the colour from the button's look and hands over to PaintPanel or PaintSprite,
 * which turn the fill into a rectangle or a wedge.
 */
#include "engine/ui/image.h"

#include "engine/core/time.h"
#include "engine/render/animated.h"
#include "engine/render/art.h"
#include "engine/render/brush.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"

namespace qm {
namespace {

constexpr float kHoverLight = 0.13f;
constexpr float kPressShade = 0.16f;

// The overlay's alpha is its strength, and the base keeps its own alpha: black at 0.16 over a
// channel of 0.5 gives 0.42.
Color Overlaid(const Color& base, const Color& overlay) { return Lerp(base, overlay, overlay.a).WithAlpha(base.a); }

}  // namespace

void Image::Bind(Binder& bind) {
  Widget::Bind(bind);
  bind.Field("sprite", sprite_);
  bind.Field("color", color_);
  bind.Field("fill", fill_);
  bind.Field("fillFrom", fillFrom_);
  bind.Field("ease", ease_);
  bind.Field("mode", mode_);
  bind.Field("flipX", flipX_);
  bind.Field("flipY", flipY_);
  bind.Field("additive", additive_);
  bind.Field("radius", radius_);
  bind.Field("top", top_);
  bind.Field("bottom", bottom_);
  bind.Field("edge", edge_);
  bind.Field("edgeWidth", edgeWidth_);
  bind.Field("hollow", hollow_);
  bind.Field("shadow", shadow_);
  bind.Field("shadowColor", shadowColor_);
  bind.Field("glow", glow_);
}

AnimatedProperty Image::Animated(std::string_view name) {
  if (name == "color") return Animate(color_, [this](Color to) { SetColor(to); });
  if (name == "fill") return Animate(fill_, [this](float to) { SetFill(to); });
  return Widget::Animated(name);
}

void Image::SetSprite(Sprite sprite) {
  // With an automatic width or height the new sprite's natural size can move other widgets, so
  // layout must run; otherwise a repaint is enough.
  const bool hasOwnSize =
      rules_.size[kAcross].kind != Length::Kind::Auto && rules_.size[kDown].kind != Length::Kind::Auto;
  Change(sprite_, sprite, hasOwnSize ? ViewChanges::paint : ViewChanges::layout);
}

void Image::SetFill(float fill) {
  // The easing starts now, however long ago a still screen was last drawn.
  if (easedFill_ == fill_) easedAt_ = Time::Realtime();
  Change(fill_, Clamp01(fill), ViewChanges::paint);
}

void Image::Paint(Brush& brush) {
  // Easing runs before the early return, so an image not yet visible still moves towards its fill.
  if (ease_ > 0) EaseFill();
  if (color_.a <= 0 || ShownFill() <= 0) return;
  const Button::Look look = OwnButton() ? OwnButton()->CurrentLook() : Button::Look::Plain;
  Color color = look == Button::Look::Pressed ? Overlaid(color_, Color::Black().WithAlpha(kPressShade)) : color_;
  brush.SetAdditive(additive_);
  if (kind_ == Kind::Panel && !sprite_) {
    return PaintPanel(brush,
                      look == Button::Look::Hovered ? Overlaid(color, Color::White().WithAlpha(kHoverLight)) : color);
  }
  PaintSprite(brush, color);
  if (look == Button::Look::Hovered) {
    brush.SetAdditive(true);
    // Adding the sprite to itself at 13% lights only what the sprite covers, where a white box
    // would light its transparent parts too.
    PaintSprite(brush, color.WithAlpha(color.a * kHoverLight));
  }
  brush.SetAdditive(false);
}

float Image::ContentWidth() {
  if (!sprite_ || rules_.size[kAcross].kind != Length::Kind::Auto || mode_ != ImageMode::Contain) return 0;
  const Vec2 natural = Art::Get().sprites.NaturalSize(sprite_);
  const Length& height = rules_.size[kDown];
  return height.kind == Length::Kind::Units && natural.y > 0 ? height.value * natural.x / natural.y : natural.x;
}

float Image::ContentHeight(float width) {
  if (!sprite_ || rules_.size[kDown].kind != Length::Kind::Auto || mode_ != ImageMode::Contain) return 0;
  const Vec2 natural = Art::Get().sprites.NaturalSize(sprite_);
  // The cap keeps a sprite from being enlarged: at 200 by 100, a width of 300 gives height 100,
  // and 150 gives 75.
  if (rules_.size[kAcross].kind == Length::Kind::Auto) width = std::min(width, natural.x);
  return natural.x > 0 ? width * natural.y / natural.x : 0;
}

void Image::PaintPanel(Brush& brush, const Color& color) {
  const Shading shading(Overlaid(color, top_), Overlaid(color, bottom_));
  if (IsRadial()) {
    return PaintFilled(brush, brush.RegionOfRounded(Size(), radius_, hollow_ ? edgeWidth_ : 0), LocalRect(), shading);
  }
  // The fraction is applied before drawing, so the cut end is rounded as well: 200 by 20 at a
  // quarter from the left is a 50 by 20 shape.
  const Rect part = FilledPart();
  const Rect rect{part.min * Size(), part.max * Size()};
  const bool covered = color.a >= 1 && !hollow_;
  if (shadow_ > 0) {
    const Color shade = shadowColor_.WithAlpha(shadowColor_.a * color.a);
    brush.Shadow(rect.Moved({0, shadow_ / 2}), radius_, shadow_, shade, covered);
  }
  if (glow_ > 0) brush.Shadow(rect, radius_, glow_, color, covered || hollow_);
  if (!hollow_) brush.FillRounded(rect, radius_, shading);
  if (edgeWidth_ > 0) brush.StrokeRounded(rect, radius_, edgeWidth_, Overlaid(color, edge_));
}

void Image::PaintSprite(Brush& brush, const Color& color) {
  const Vec2 natural = Art::Get().sprites.NaturalSize(sprite_);
  const Rect box = PaddedRect();
  if (natural.x <= 0 || box.IsEmpty()) return;
  const Shading shading(Overlaid(color, top_), Overlaid(color, bottom_));
  if (mode_ == ImageMode::Tile) return PaintTiles(brush, shading);

  const Vec2 ratio = box.Size() / natural;
  Vec2 size = box.Size();
  // For a box of 100 by 100 and a sprite of 200 by 100 the ratios are 0.5 and 1: Contain gives 100
  // by 50, Cover 200 by 100.
  if (mode_ == ImageMode::Contain) size = natural * std::min(ratio.x, ratio.y);
  if (mode_ == ImageMode::Cover) size = natural * std::max(ratio.x, ratio.y);
  const Rect rect = Rect::At(box.Center() - size / 2.0f, size);
  const TextureRegion& region = brush.RegionOf(sprite_, size);
  if (mode_ == ImageMode::Cover) {
    // The box as fractions of the oversized picture, to crop it: a box 100 wide centred on a
    // picture 200 wide runs from 0.25 to 0.75.
    const Rect inside{(box.min - rect.min) / size, (box.max - rect.min) / size};
    brush.Picture(region, rect, shading, Vec2(flipX_, flipY_), inside);
  } else {
    PaintFilled(brush, region, rect, shading);
  }
}

void Image::PaintTiles(Brush& brush, const Shading& shading) {
  const Vec2 tile = Art::Get().sprites.NaturalSize(sprite_);
  const Rect box = PaddedRect();
  const TextureRegion& region = brush.RegionOf(sprite_, tile);
  for (float y = box.min.y; y < box.max.y; y += tile.y) {
    for (float x = box.min.x; x < box.max.x; x += tile.x) {
      // The last column and row are cut by fraction: a box 250 wide with tiles of 100 shows half
      // of the third.
      brush.Tile(region, Rect::At({x, y}, tile), glm::min((box.max - Vec2(x, y)) / tile, 1.0f), shading.top);
    }
  }
}

void Image::PaintFilled(Brush& brush, const TextureRegion& region, const Rect& rect, const Shading& shading) {
  if (!IsRadial()) return brush.Picture(region, rect, shading, Vec2(flipX_, flipY_), FilledPart());
  // At a quarter filled, clockwise covers 0 to 0.25 and the other direction 0.75 to 1, so both
  // grow from the same point.
  const float start = fillFrom_ == FillFrom::Clockwise ? 0 : 1 - ShownFill();
  brush.Wedge(region, rect, start, start + ShownFill(), shading.bottom);
}

Rect Image::FilledPart() const {
  Rect part{{0, 0}, {1, 1}};
  if (fillFrom_ == FillFrom::Left) part.max.x = ShownFill();
  if (fillFrom_ == FillFrom::Right) part.min.x = 1 - ShownFill();
  if (fillFrom_ == FillFrom::Top) part.max.y = ShownFill();
  if (fillFrom_ == FillFrom::Bottom) part.min.y = 1 - ShownFill();
  return part;
}

void Image::EaseFill() {
  const double gap = Time::Realtime() - std::exchange(easedAt_, Time::Realtime());
  // A negative eased value jumps to the target at once; within 0.002, snapping ends the repaints
  // this method asks for.
  if (easedFill_ < 0 || std::abs(fill_ - easedFill_) < 0.002f) {
    easedFill_ = fill_;
    return;
  }
  // Exponential decay makes the result independent of the frame rate: after ease_ seconds 1 -
  // e^-3, about 95% of the gap, is closed. Paint calls this only for a positive ease_, so the
  // division never meets zero.
  easedFill_ += (fill_ - easedFill_) * (1 - std::exp(-3 * static_cast<float>(gap) / ease_));
  ++ViewChanges::paint;
}

}  // namespace qm
