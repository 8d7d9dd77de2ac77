#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace qm {

/// The pair adjustments of a font's OpenType positioning table, which FreeType does not read by itself.
class Kerning {
 public:
  Kerning() = default;
  explicit Kerning(std::vector<std::uint8_t> positioningTable);

  /// How far to move the second glyph, in font units.
  int Between(std::uint32_t first, std::uint32_t second);

 private:
  using Offset = std::uint32_t;

  /// Reads as 0 past the end, so a damaged table gives no kerning rather than a crash.
  std::uint32_t Word(Offset at) const;
  Offset Follow(Offset base, Offset field) const { return base + Word(base + field); }

  void AddLookup(Offset lookup);
  std::optional<std::uint32_t> CoverageIndex(Offset coverage, std::uint32_t glyph) const;
  std::uint32_t ClassOf(Offset classes, std::uint32_t glyph) const;
  std::optional<int> Adjustment(Offset subtable, std::uint32_t first, std::uint32_t second) const;

  std::vector<std::uint8_t> table_;
  std::vector<Offset> subtables_;
  std::unordered_map<std::uint32_t, int> known_;
};

}  // namespace qm
