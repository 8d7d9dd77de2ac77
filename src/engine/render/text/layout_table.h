#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace qm {

/// What a font's OpenType positioning and substitution tables have in common: features that name lookups, lookups made
/// of subtables, and the lists of glyphs that a subtable covers. FreeType reads none of it by itself.
class LayoutTable {
 public:
  using Offset = std::uint32_t;

  LayoutTable() = default;
  explicit LayoutTable(std::vector<std::uint8_t> table) : table_(std::move(table)) {}

  /// Reads as 0 past the end, so a damaged table gives nothing rather than a crash.
  std::uint32_t Word(Offset at) const;
  Offset Follow(Offset base, Offset field) const { return base + Word(base + field); }

  /// The subtables of the lookups of type `type` that the feature `tag` names, in every script. A lookup of type
  /// `extension` stands for one of another type kept further away, and is followed there.
  std::vector<Offset> FeatureSubtables(std::string_view tag, std::uint32_t type, std::uint32_t extension) const;
  /// Where the glyph stands in a coverage list, when it is in it.
  std::optional<std::uint32_t> CoverageIndex(Offset coverage, std::uint32_t glyph) const;

 private:
  std::vector<std::uint8_t> table_;
};

}  // namespace qm
