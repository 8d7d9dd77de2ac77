/*
 * Finds how far a font moves the second glyph of a pair, from the pair subtables of its "kern"
 * feature. The constructor gathers the subtables once, and `Between` asks them in order until one
 * answers, then remembers the result. `Adjustment` reads a single subtable, which lists either
 * pairs of glyphs or a grid of glyph classes.
 */
#include "engine/render/text/kerning.h"

#include <bit>

namespace qm {
namespace {

constexpr std::uint32_t kPairLookup = 2;
constexpr std::uint32_t kExtensionLookup = 9;
constexpr std::uint32_t kHasAdvance = 4;

}  // namespace

Kerning::Kerning(std::vector<std::uint8_t> positioningTable)
    : table_(std::move(positioningTable)), subtables_(table_.FeatureSubtables("kern", kPairLookup, kExtensionLookup)) {}

int Kerning::Between(std::uint32_t first, std::uint32_t second) {
  // Glyph indices are 16 bits wide, so two fit the key. The entry starts at 0, and thus a pair
  // without kerning is remembered as well.
  const auto [entry, isNew] = known_.try_emplace(first << 16 | second, 0);
  if (!isNew) return entry->second;
  for (const Offset subtable : subtables_) {
    // An adjustment of 0 also ends the search; only an empty optional moves on to the next
    // subtable.
    if (const auto adjustment = Adjustment(subtable, first, second)) return entry->second = *adjustment;
  }
  return 0;
}

std::uint32_t Kerning::ClassOf(Offset classes, std::uint32_t glyph) const {
  if (Word(classes) == 1) {
    // A glyph before the first one wraps to a huge unsigned index, so the single comparison below
    // catches both ends.
    const std::uint32_t index = glyph - Word(classes + 2);
    return index < Word(classes + 4) ? Word(classes + 6 + index * 2) : 0;
  }
  for (std::uint32_t i = 0; i < Word(classes + 2); ++i) {
    const Offset range = classes + 4 + i * 6;
    if (glyph >= Word(range) && glyph <= Word(range + 2)) return Word(range + 4);
  }
  return 0;
}

std::optional<int> Kerning::Adjustment(Offset subtable, std::uint32_t first, std::uint32_t second) const {
  const auto covered = table_.CoverageIndex(Follow(subtable, 2), first);
  const std::uint32_t fields = Word(subtable + 4);
  if (!covered || !(fields & kHasAdvance)) return std::nullopt;
  // Each set bit of a format word stands for one two-byte field. With formats 5 and 0 the values
  // take 4 bytes, and the advance sits at byte 2, behind the one field whose bit is lower.
  const Offset valuesSize = 2 * (std::popcount(fields) + std::popcount(Word(subtable + 6)));
  const Offset advanceField = 2 * std::popcount(fields & (kHasAdvance - 1));

  const bool byClass = Word(subtable) == 2;
  if (byClass) {
    const std::uint32_t row = ClassOf(Follow(subtable, 8), first);
    const std::uint32_t column = ClassOf(Follow(subtable, 10), second);
    // The grid is stored row by row. With 10 columns and 2-byte values, row 2 and column 3 lie at
    // 16 + 23 * 2 = 62.
    const Offset values = subtable + 16 + (row * Word(subtable + 14) + column) * valuesSize;
    // The cast restores the sign: 0xFFCE is -50, which draws the pair together.
    return static_cast<std::int16_t>(Word(values + advanceField));
  }
  const Offset pairs = Follow(subtable, 10 + *covered * 2);
  for (std::uint32_t i = 0; i < Word(pairs); ++i) {
    const Offset pair = pairs + 2 + i * (2 + valuesSize);
    if (Word(pair) == second) return static_cast<std::int16_t>(Word(pair + 2 + advanceField));
  }
  return std::nullopt;
}

}  // namespace qm
