/*
 * Builds an SVG drawing for an icon name by filling a glyph's path with a two-colour gradient over
 * a stroked outline. The constructor reads the outline colour, the default palette and the named
 * palettes from one file, and later calls only look things up. A name splits at its first colon:
 * GlyphFile takes the part before it and PaletteOf the part after.
 */
#include "engine/render/icon_set.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/data/data_value.h"

namespace qm {
namespace {

/// Glyphs are drawn on a square of 512; the margin makes room for the outline.
constexpr float kGlyphSide = 512;
constexpr float kGlyphMargin = 16;

Color PaletteColor(const DataValue& value) {
  const std::optional<Color> color = Color::FromHex(value.AsString());
  // Fail must not return, since the next line reads the colour.
  if (!color) value.Fail("a colour is written #rrggbb");
  return *color;
}

const DataValue& RequiredEntry(const DataValue& table, std::string_view name) {
  const DataValue* value = table.Find(name);
  if (!value) table.Fail(Concat("'", name, "' is missing"));
  return *value;
}

std::string SvgColor(const Color& color) { return "#" + color.ToHex().substr(0, 6); }

}  // namespace

IconSet::IconSet(std::filesystem::path glyphFolder, const std::filesystem::path& paletteFile)
    : glyphFolder_(std::move(glyphFolder)) {
  const DataValue file = DataValue::Load(paletteFile);
  outline_ = PaletteColor(RequiredEntry(file, "outline"));
  // Kept as text and looked up by PaletteOf at each use, so it may name a palette or be a pair of
  // colours itself.
  defaultPalette_ = RequiredEntry(file, "default").AsString();
  for (const DataValue& palette : RequiredEntry(file, "palettes").AsTable().items) {
    if (palette.AsList().size() != 2) palette.Fail("a palette is two colours");
    palettes_[palette.key] = {PaletteColor(palette.items[0]), PaletteColor(palette.items[1])};
  }
}

bool IconSet::Has(std::string_view name) const { return PaletteOf(name) && std::filesystem::exists(GlyphFile(name)); }

std::string IconSet::Svg(std::string_view name, int pixels) const {
  // Throws std::bad_optional_access when the palette is unknown, so callers ask Has first.
  const Palette palette = PaletteOf(name).value();
  const float side = kGlyphSide + 2 * kGlyphMargin;
  // About a pixel and a half on a small icon, growing more slowly than the icon so that a monster is not all ink.
  const float outlinePixels = 0.8f + pixels / 90.0f;
  // A stroke is centred on its path and the fill hides the inner half, hence the doubling; side /
  // pixels turns pixels into drawing units. The cap keeps the outer half within the 16 unit
  // margin: at 90 pixels the stroke is about 21.8, and below 44 pixels the cap of 32 applies.
  const float stroke = std::min(2 * outlinePixels * side / pixels, 2 * kGlyphMargin);
  return fmt::format(
      R"svg(<svg width="{side}" height="{side}"><defs>
<linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="30" x2="0" y2="490">
<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient></defs>
<g transform="translate({margin} {margin})">
<path d="{path}" fill="none" stroke="{ink}" stroke-width="{stroke}" stroke-linejoin="round"/>
<path d="{path}" fill="url(#g)"/></g></svg>)svg",
      fmt::arg("side", side), fmt::arg("margin", kGlyphMargin), fmt::arg("top", SvgColor(palette.top)),
      fmt::arg("bottom", SvgColor(palette.bottom)), fmt::arg("ink", SvgColor(outline_)), fmt::arg("stroke", stroke),
      fmt::arg("path", ReadContentFile(GlyphFile(name))));
}

std::filesystem::path IconSet::GlyphFile(std::string_view name) const {
  // Without a colon, find gives npos and substr keeps the whole name: "sword" and "sword:red" both
  // lead to "sword.path".
  return glyphFolder_ / Concat(name.substr(0, name.find(':')), ".path");
}

std::optional<IconSet::Palette> IconSet::PaletteOf(std::string_view name) const {
  const std::size_t colon = name.find(':');
  const std::string_view palette = colon == name.npos ? defaultPalette_ : name.substr(colon + 1);
  // Named palettes win, so a palette whose name has a dash in it is found before the text is split
  // as two colours.
  if (const auto named = palettes_.find(palette); named != palettes_.end()) return named->second;

  const auto colors = Split(palette, "-");
  if (colors.size() != 2) return std::nullopt;
  const auto top = Color::FromHex(colors[0]);
  const auto bottom = Color::FromHex(colors[1]);
  if (!top || !bottom) return std::nullopt;
  return Palette{*top, *bottom};
}

}  // namespace qm
