#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/text/layout_table.h"

namespace qm {

/// The pair adjustments of a font's OpenType positioning table.
class Kerning {
 public:
  Kerning() = default;
  explicit Kerning(std::vector<std::uint8_t> positioningTable);

  /// How far to move the second glyph, in font units.
  int Between(std::uint32_t first, std::uint32_t second);

 private:
  using Offset = LayoutTable::Offset;

  std::uint32_t Word(Offset at) const { return table_.Word(at); }
  Offset Follow(Offset base, Offset field) const { return table_.Follow(base, field); }

  std::uint32_t ClassOf(Offset classes, std::uint32_t glyph) const;
  std::optional<int> Adjustment(Offset subtable, std::uint32_t first, std::uint32_t second) const;

  LayoutTable table_;
  std::vector<Offset> subtables_;
  std::unordered_map<std::uint32_t, int> known_;
};

}  // namespace qm
