/*
 * Walks the common structure of OpenType layout tables, held as raw big-endian bytes.
 * `FeatureSubtables` goes from the header through the feature records to the lookups and returns
 * where their subtables start. `CoverageIndex` then tells whether such a subtable concerns a
 * glyph, and at which position. All reading goes through `Word`, so its bounds check covers every
 * offset taken from the font.
 */
#include "engine/render/text/layout_table.h"

#include <set>

namespace qm {

std::uint32_t LayoutTable::Word(Offset at) const {
  // Widened before adding, so that an offset near the 32-bit limit cannot wrap round and pass the
  // check.
  return std::size_t{at} + 1 < table_.size() ? table_[at] << 8 | table_[at + 1] : 0;
}

std::vector<LayoutTable::Offset> LayoutTable::FeatureSubtables(std::string_view tag, std::uint32_t type,
                                                               std::uint32_t extension) const {
  const Offset features = Follow(0, 6);
  const Offset lookups = Follow(0, 8);
  const auto wordOf = [tag](int at) { return static_cast<std::uint32_t>(tag[at] << 8 | tag[at + 1]); };
  // Several scripts may name the same lookup. The set keeps it once, and in ascending order, which
  // is the order in which lookups apply.
  std::set<std::uint32_t> used;
  for (std::uint32_t i = 0; tag.size() == 4 && i < Word(features); ++i) {
    const Offset record = features + 2 + i * 6;
    if (Word(record) != wordOf(0) || Word(record + 2) != wordOf(2)) continue;
    const Offset feature = features + Word(record + 4);
    for (std::uint32_t k = 0; k < Word(feature + 2); ++k) used.insert(Word(feature + 4 + k * 2));
  }
  std::vector<Offset> subtables;
  for (const std::uint32_t index : used) {
    const Offset lookup = Follow(lookups, 2 + index * 2);
    for (std::uint32_t i = 0; i < Word(lookup + 4); ++i) {
      const Offset subtable = Follow(lookup, 6 + i * 2);
      if (Word(lookup) == type) {
        subtables.push_back(subtable);
      } else if (Word(lookup) == extension && Word(subtable + 2) == type) {
        // The target is a 32-bit distance, high word first, counted from the extension subtable
        // itself.
        subtables.push_back(subtable + (Word(subtable + 4) << 16 | Word(subtable + 6)));
      }
    }
  }
  return subtables;
}

std::optional<std::uint32_t> LayoutTable::CoverageIndex(Offset coverage, std::uint32_t glyph) const {
  const bool isList = Word(coverage) == 1;
  for (std::uint32_t i = 0; i < Word(coverage + 2); ++i) {
    const Offset entry = coverage + 4 + i * (isList ? 2 : 6);
    // Entries are sorted by glyph, so none further on can match.
    if (glyph < Word(entry)) break;
    if (isList && glyph == Word(entry)) return i;
    // A range stores the position of its first glyph: for glyphs 40 to 49 starting at 12, glyph 43
    // stands at 15.
    if (!isList && glyph <= Word(entry + 2)) return Word(entry + 4) + glyph - Word(entry);
  }
  return std::nullopt;
}

}  // namespace qm
