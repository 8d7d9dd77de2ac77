#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "engine/render/text/kerning.h"
#include "engine/render/text/layout_table.h"
#include "engine/render/texture.h"

namespace qm {

/// One typeface. Measures are shares of the type size, so a text breaks into the same lines at every resolution.
class Font {
 public:
  struct Glyph {
    /// 0 when the font lacks the character.
    std::uint32_t index = 0;
    float advance = 0;
  };

  struct Picture {
    Bitmap bitmap;
    /// From the pen on the baseline to the bitmap's top left corner, in pixels.
    Vec2 offset{0};
  };

  /// `faceIndex` picks one font of a collection. Throws when the file is not a font.
  Font(const std::filesystem::path& file, int faceIndex);
  ~Font();

  Glyph Find(char32_t code);
  float KerningBetween(std::uint32_t first, std::uint32_t second);

  /// All in pixels: `shift` moves the glyph right by part of one, and `outline` swells it on every side.
  Picture Rasterise(std::uint32_t glyph, float size, float shift, float outline);

 private:
  struct Face;

  /// Figures as tall as capitals, where the font draws others by default: a heading's "10" must not read as "IO".
  std::uint32_t LiningFigure(std::uint32_t glyph) const;

  std::unique_ptr<Face> face_;
  Kerning kerning_;
  LayoutTable substitutions_;
  std::vector<LayoutTable::Offset> liningFigures_;
  std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace qm
