/*
 * Turns a finished TextLayout into quads by walking its lines and letters with a pen in art
 * pixels. Text runs TextPass once for the fill, and once before it when there is an outline. Each
 * pass aligns the block in its box, then asks the font library for each letter's picture by size,
 * phase and outline width.
 */
#include "engine/render/art.h"
#include "engine/render/brush.h"
#include "engine/render/text/text_layout.h"

namespace qm {
namespace {

/// Above this many pixels nobody sees a glyph's position rounded to a whole one.
constexpr float kLargestPhasedGlyph = 36;

}  // namespace

void Brush::Text(const TextLayout& layout, const Rect& box, const TextPaint& paint) {
  // Outlines of the whole text go down first, so that none covers a neighbouring letter's fill.
  if (paint.outline > 0) TextPass(layout, box, paint, true);
  TextPass(layout, box, paint, false);
}

void Brush::TextPass(const TextLayout& layout, const Rect& box, const TextPaint& paint, bool outline) {
  FontLibrary& fonts = Art::Get().fonts;
  const float scale = layout.Shrink() * artScale_;
  const float outlinePixels = outline ? paint.outline * artScale_ : 0;

  const auto colorOf = [&](const StyledCharacter& style) {
    const Color fill = style.color.value_or(paint.color.WithAlpha(1));
    const Color color = outline ? paint.outlineColor : fill;
    return Pack(color.WithAlpha(fill.a * style.alpha * paint.color.a * (outline ? color.a : 1)));
  };
  const std::uint32_t plainColor = colorOf({});

  const auto draw = [&](const TextLayout::Letter& letter, Vec2 pen) {
    const std::uint32_t color = letter.style.color || letter.style.alpha < 1 ? colorOf(letter.style) : plainColor;
    if (letter.isBlank || color == 0) return;
    const float size = letter.size * scale;
    int phase = 0;
    if (steady_) {
      const int phases = size <= kLargestPhasedGlyph ? FontLibrary::kPhases : 1;
      const float whole = std::floor(pen.x + 0.5f / phases);
      // With 4 phases, a pen at 10.6 gives whole 10 and phase 2, while 10.9 rounds up to whole 11
      // and phase 0.
      phase = std::clamp(static_cast<int>((pen.x - whole) * phases + 0.5f), 0, phases - 1);
      pen.x = whole;
    }
    const FontLibrary::Picture& picture = fonts.PictureOf(letter.glyph, size, phase, outlinePixels);
    // A draw without a texture means plain colour, so a glyph with no picture stops here.
    if (!picture.region.texture) return;
    AddQuad(picture.region.texture, Rect::At(pen + picture.offset, picture.region.size), picture.region.uv, color,
            color);
  };

  const float top = box.min.y + (box.Size().y - layout.Size().y) * paint.alignment.y;
  for (const TextLayout::Line& line : layout.Lines()) {
    Vec2 pen = ToArt(Vec2(box.min.x + (box.Size().x - line.width) * paint.alignment.x, top + line.baseline));
    if (steady_) {
      const float reach = line.height * artScale_;
      if (pen.y + reach < list_.Clip().min.y || pen.y - reach > list_.Clip().max.y) continue;
      pen.y = std::round(pen.y);
    }
    for (int i = line.begin; i < line.end; ++i) {
      // The limit counts letters over the whole layout, so reaching it ends every later line too;
      // a negative limit shows all.
      if (paint.visibleCharacters >= 0 && i >= paint.visibleCharacters) return;
      draw(layout.Letters()[i], pen);
      pen.x += layout.Letters()[i].advance * scale;
    }
    if (line.isCut) draw(layout.Ellipsis(), pen);
  }
}

}  // namespace qm
