#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/strings.h"

namespace qm {

/// Dresses the baked one-colour glyphs as icons: a gradient from a palette, inside an ink outline.
class IconSet {
 public:
  IconSet(std::filesystem::path glyphFolder, const std::filesystem::path& paletteFile);

  /// `name` is "glyph", "glyph:palette" or "glyph:#rrggbb-#rrggbb".
  bool Has(std::string_view name) const;
  /// The icon as a drawing, with an outline that suits its size in pixels. It must exist.
  std::string Svg(std::string_view name, int pixels) const;

 private:
  struct Palette {
    Color top;
    Color bottom;
  };

  std::filesystem::path GlyphFile(std::string_view name) const;
  std::optional<Palette> PaletteOf(std::string_view name) const;

  std::filesystem::path glyphFolder_;
  StringMap<Palette> palettes_;
  std::string defaultPalette_;
  Color outline_;
};

}  // namespace qm
