/*
 * Chooses which font draws a character and keeps the resulting glyph pictures in the atlas. `Find`
 * tries the fonts by preference and returns a glyph that carries its font's number, since an index
 * means nothing in another font. `KerningBetween` and `PictureOf` use that number to reach the
 * same font through `Open`, which loads it on first use. Pictures are remembered by glyph, phase
 * and rounded sizes until they are forgotten all at once.
 */
#include "engine/render/text/font_library.h"

#include <algorithm>

namespace qm {
namespace {

struct FontFile {
  const char* name;
  int faceIndex;
};

// `Find` does arithmetic on these: italic is one past its upright font, and each Han weight takes
// three slots in a row. Bold Traditional is 8 + 2 = 10, the last font.
enum FontSlot { kRegular, kItalic, kBold, kBoldItalic, kHeading, kFirstHan, kFirstBoldHan = kFirstHan + 3 };

/// In the order of `FontSlot`; the Han fonts in the order of `HanForm`.
constexpr FontFile kFontFiles[] = {
    {"Cabin-Regular.otf", 0},        {"Cabin-Italic.otf", 0},        {"Cabin-SemiBold.otf", 0},
    {"Cabin-SemiBoldItalic.otf", 0}, {"Vollkorn-Bold.ttf", 0},       {"NotoSansCJK-Regular.ttc", 0},
    {"NotoSansCJK-Regular.ttc", 2},  {"NotoSansCJK-Regular.ttc", 3}, {"NotoSansCJK-Bold.ttc", 0},
    {"NotoSansCJK-Bold.ttc", 2},     {"NotoSansCJK-Bold.ttc", 3},
};

constexpr float kLargestGlyphPixels = 320;

/// Ellipses, dashes, quotation marks and the middle dot, which Latin type draws narrow and Han type full-width.
bool IsSharedPunctuation(char32_t code) {
  return code == 0x00B7 || (code >= 0x2014 && code <= 0x2015) || (code >= 0x2018 && code <= 0x2019) ||
         (code >= 0x201C && code <= 0x201D) || (code >= 0x2025 && code <= 0x2026);
}

// Rounds to quarter pixels, so that nearly equal sizes share a picture: 12.3 becomes 49, which is
// 12.25. Expects no negative size.
std::uint64_t Quarters(float pixels) { return static_cast<std::uint64_t>(pixels * 4 + 0.5f); }

}  // namespace

FontLibrary::Glyph FontLibrary::Find(char32_t code, Typeface typeface, bool italic, HanForm hanForm,
                                     bool hanPunctuation) {
  const bool bold = typeface != Typeface::Body;
  const int sans = (bold ? kBold : kRegular) + (italic ? 1 : 0);
  const int han = (bold ? kFirstBoldHan : kFirstHan) + static_cast<int>(hanForm);
  const int preferred = hanPunctuation && IsSharedPunctuation(code) ? han
                        : typeface == Typeface::Heading && !italic  ? kHeading
                                                                    : sans;
  // The list may name a font twice, which costs only a repeated lookup in that font's own cache.
  // Fonts further down are not opened once one has the character.
  for (const int font : {preferred, sans, han, int{kHeading}}) {
    const Font::Glyph glyph = Open(font).Find(code);
    if (glyph.index != 0) return {static_cast<std::uint8_t>(font), glyph.index, glyph.advance};
  }
  // With no font left, the glyph is the sans font's own sign for a missing character, with its
  // advance.
  return {static_cast<std::uint8_t>(sans), 0, Open(sans).Find(code).advance};
}

float FontLibrary::KerningBetween(const Glyph& first, const Glyph& second) {
  if (first.font != second.font || first.font >= kFirstHan) return 0;
  return Open(first.font).KerningBetween(first.index, second.index);
}

const FontLibrary::Picture& FontLibrary::PictureOf(const Glyph& glyph, float size, int phase, float outline) {
  // Packs the glyph in bits 0 to 15, the font from 16, the phase from 20, the size from 24 and the
  // outline from 44. Font and phase must stay below 16 and the quartered size below 2^20, or the
  // fields would overlap and glyphs would share a picture.
  const std::uint64_t key = glyph.index | std::uint64_t{glyph.font} << 16 | static_cast<std::uint64_t>(phase) << 20 |
                            Quarters(size) << 24 | Quarters(outline) << 44;
  const auto [entry, isNew] = pictures_.try_emplace(key);
  if (!isNew) return entry->second;

  // Giant lettering is drawn smaller and stretched, so that it still fits the atlas.
  const float stretch = std::max(1.0f, (size + 2 * outline) / kLargestGlyphPixels);
  // Drawn from the rounded sizes, so the picture depends only on its key. Size 600 with outline 20
  // has a stretch of 640 / 320 = 2: it is drawn at 300 with outline 10, and its offset and region
  // are doubled below.
  const Font::Picture picture = Open(glyph.font)
                                    .Rasterise(glyph.index, Quarters(size) / (4 * stretch),
                                               static_cast<float>(phase) / kPhases, Quarters(outline) / (4 * stretch));
  // A blank or too large bitmap leaves the new entry without a texture, and it is not tried again
  // until the pictures are forgotten.
  if (!picture.bitmap.pixels.empty() && std::max(picture.bitmap.width, picture.bitmap.height) <= Atlas::kLargest) {
    entry->second = {atlas_.Add(picture.bitmap), picture.offset * stretch};
    entry->second.region.size *= stretch;
  }
  return entry->second;
}

Font& FontLibrary::Open(int font) {
  static_assert(std::size(kFontFiles) == kFontCount);
  if (!fonts_[font]) fonts_[font] = std::make_unique<Font>(folder_ / kFontFiles[font].name, kFontFiles[font].faceIndex);
  return *fonts_[font];
}

}  // namespace qm
