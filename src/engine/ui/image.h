#pragma once

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/sprite.h"
#include "engine/ui/widget.h"

namespace qm {

struct Shading;
struct TextureRegion;

/// The side from which a partly filled image grows, or the way it sweeps round from twelve o'clock.
enum class FillFrom { Left, Right, Top, Bottom, Clockwise, Anticlockwise };
QM_ENUM_NAMES(FillFrom, Left, Right, Top, Bottom, Clockwise, Anticlockwise);

/// What a sprite does with a box of another shape.
enum class ImageMode { Contain, Cover, Stretch, Tile };
QM_ENUM_NAMES(ImageMode, Contain, Cover, Stretch, Tile);

/// A tinted sprite, or a rounded panel whose whole look follows from one colour.
class Image : public Widget {
 public:
  /// A panel is drawn with or without a sprite; a picture without one shows nothing.
  enum class Kind { Picture, Panel };

  explicit Image(Kind kind = Kind::Picture) : kind_(kind) {}

  void Bind(Binder& bind) override;
  AnimatedProperty Animated(std::string_view name) override;

  Sprite GetSprite() const { return sprite_; }
  void SetSprite(Sprite sprite);

  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color) { Change(color_, color, ViewChanges::paint); }

  float Fill() const { return fill_; }
  /// Held within 0 and 1.
  void SetFill(float fill);

  void SetFlipped(bool flipped) { Change(flipX_, flipped, ViewChanges::paint); }

 protected:
  void OnHidden() override { easedFill_ = -1; }
  void Paint(Brush& brush) override;
  float ContentWidth() override;
  float ContentHeight(float width) override;

  float Radius() const { return radius_; }

 private:
  void PaintPanel(Brush& brush, const Color& color);
  void PaintSprite(Brush& brush, const Color& color);
  void PaintTiles(Brush& brush, const Shading& shading);
  void PaintFilled(Brush& brush, const TextureRegion& region, const Rect& rect, const Shading& shading);
  bool IsRadial() const { return fillFrom_ == FillFrom::Clockwise || fillFrom_ == FillFrom::Anticlockwise; }
  /// The filled part, in shares of the whole.
  Rect FilledPart() const;
  /// The fill to draw now, which for an easing bar trails the one set.
  float ShownFill() const { return ease_ > 0 && easedFill_ >= 0 ? easedFill_ : fill_; }
  void EaseFill();

  Kind kind_;
  Sprite sprite_;
  Color color_ = Color::White();
  ImageMode mode_ = ImageMode::Contain;
  bool flipX_ = false;
  bool flipY_ = false;
  bool additive_ = false;

  float fill_ = 1;
  FillFrom fillFrom_ = FillFrom::Left;
  /// Seconds that the drawn fill takes to come most of the way to a new one.
  float ease_ = 0;
  /// Below 0 until it is first drawn after being shown, when it does not ease.
  float easedFill_ = -1;
  double easedAt_ = 0;

  float radius_ = 0;
  /// These three are laid over the colour, as strongly as their alpha says.
  Color top_ = Color::Clear();
  Color bottom_ = Color::Clear();
  Color edge_ = Color::Clear();
  float edgeWidth_ = 0;
  bool hollow_ = false;
  float shadow_ = 0;
  Color shadowColor_{0, 0, 0, 0.45f};
  float glow_ = 0;
};

}  // namespace qm
