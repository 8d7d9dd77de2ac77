/*
 * Loads one typeface through FreeType and supplies its glyph indices, advances, kerning and
 * bitmaps. The constructor also copies the raw positioning and substitution tables out of the
 * font, and `Kerning` and `LayoutTable` read those copies. `Find` settles the glyph index, lining
 * figures included, and the other calls take such an index. Rasterising changes the size and the
 * glyph slot of the one shared face, so each picture is copied out before the next is drawn.
 */
#include "engine/render/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include "engine/core/error.h"

namespace qm {
namespace {

/// FreeType counts in 64ths of a pixel.
FT_Pos Subpixels(float pixels) { return std::lround(pixels * 64); }

constexpr std::uint32_t kSingleSubstitution = 1;
constexpr std::uint32_t kExtensionSubstitution = 7;

// Asks twice, because without a buffer FreeType only reports the length. A font without the table
// gives an empty vector, in which `LayoutTable` reads every word as 0.
std::vector<std::uint8_t> TableOf(FT_Face face, FT_ULong tag) {
  FT_ULong length = 0;
  if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0) return {};
  std::vector<std::uint8_t> table(length);
  FT_Load_Sfnt_Table(face, tag, 0, table.data(), &length);
  return table;
}

/// Light text on a dark ground looks starved unless its half-covered pixels are lifted a little.
std::uint8_t Lifted(int coverage) { return static_cast<std::uint8_t>(coverage + coverage * (255 - coverage) / 700); }

}  // namespace

struct Font::Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;
  float size = 0;

  // Closing the library also closes the face opened from it. The stroker goes first, while the
  // library it was made with still exists. This also runs when the `Font` constructor throws, as
  // `face_` is complete by then.
  ~Face() {
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);
  }
};

Font::Font(const std::filesystem::path& file, int faceIndex) : face_(std::make_unique<Face>()) {
  if (FT_Init_FreeType(&face_->library) != 0 || FT_Stroker_New(face_->library, &face_->stroker) != 0 ||
      FT_New_Face(face_->library, file.c_str(), faceIndex, &face_->face) != 0) {
    throw Error("cannot read the font {}", file.string());
  }
  kerning_ = Kerning(TableOf(face_->face, TTAG_GPOS));
  substitutions_ = LayoutTable(TableOf(face_->face, TTAG_GSUB));
  liningFigures_ = substitutions_.FeatureSubtables("lnum", kSingleSubstitution, kExtensionSubstitution);
}

Font::~Font() = default;

Font::Glyph Font::Find(char32_t code) {
  const auto [entry, isNew] = glyphs_.try_emplace(code);
  if (isNew) {
    // A missing character is remembered too, with index 0. The advance comes unscaled in font
    // units, so 500 in a font of 1000 units per em is kept as 0.5.
    const std::uint32_t index = LiningFigure(FT_Get_Char_Index(face_->face, code));
    FT_Fixed advance = 0;
    FT_Get_Advance(face_->face, index, FT_LOAD_NO_SCALE, &advance);
    entry->second = {index, static_cast<float>(advance) / face_->face->units_per_EM};
  }
  return entry->second;
}

std::uint32_t Font::LiningFigure(std::uint32_t glyph) const {
  for (const LayoutTable::Offset subtable : liningFigures_) {
    const auto covered = substitutions_.CoverageIndex(substitutions_.Follow(subtable, 2), glyph);
    if (!covered) continue;
    // Either a distance to the glyph that replaces it, or a list of those glyphs.
    const std::uint32_t delta = substitutions_.Word(subtable + 4);
    // The sum wraps at 16 bits, which lets a distance step backwards: glyph 20 with 0xFFFF gives
    // 19. In the list form the replacements start at byte 6, two bytes each, in coverage order.
    return substitutions_.Word(subtable) == 1 ? (glyph + delta) & 0xFFFF
                                              : substitutions_.Word(subtable + 6 + *covered * 2);
  }
  return glyph;
}

float Font::KerningBetween(std::uint32_t first, std::uint32_t second) {
  return static_cast<float>(kerning_.Between(first, second)) / face_->face->units_per_EM;
}

Font::Picture Font::Rasterise(std::uint32_t glyph, float size, float shift, float outline) {
  // At 72 dots per inch a point is a pixel, so the size passes straight through. The exchange
  // stores the new size even as it compares, and FreeType is only called on a change.
  if (std::exchange(face_->size, size) != size) FT_Set_Char_Size(face_->face, 0, Subpixels(size), 72, 72);
  // Embedded bitmaps are refused because the shift and the stroker below need an outline.
  if (FT_Load_Glyph(face_->face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};
  FT_Outline_Translate(&face_->face->glyph->outline, Subpixels(shift), 0);

  FT_Glyph shape = nullptr;
  if (FT_Get_Glyph(face_->face->glyph, &shape) != 0) return {};
  if (outline > 0) {
    FT_Stroker_Set(face_->stroker, Subpixels(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // The outer border alone is a filled, swollen glyph rather than a ring. The last argument
    // frees the glyph passed in, and `shape` then points to the new one.
    FT_Glyph_StrokeBorder(&shape, face_->stroker, false, true);
  }

  Picture picture;
  // On success this frees the outline and puts a bitmap glyph in `shape`; on failure `shape` stays
  // as it was. Either way one glyph is left to free at the end.
  if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape);
    // FreeType measures `top` upwards from the baseline, while the offset counts downwards, hence
    // the sign.
    picture = {Bitmap(static_cast<int>(drawn.bitmap.width), static_cast<int>(drawn.bitmap.rows)),
               Vec2(drawn.left, -drawn.top)};
    for (int y = 0; y < picture.bitmap.height; ++y) {
      for (int x = 0; x < picture.bitmap.width; ++x) {
        // Rows are `pitch` bytes apart, which need not equal the width. Coverage 128 is lifted by
        // 128 * 127 / 700 = 23 to 151, while 0 and 255 stay as they are.
        picture.bitmap.At(x, y) = Bitmap::White(Lifted(drawn.bitmap.buffer[y * drawn.bitmap.pitch + x]));
      }
    }
  }
  FT_Done_Glyph(shape);
  return picture;
}

}  // namespace qm
