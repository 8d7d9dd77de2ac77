#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/lists.h"
#include "engine/core/ordered_table.h"

/// The two shapes most of a game's progress is kept in: counts by id, where a missing id counts 0, and lists of ids
/// that hold each id once. Counts saturate instead of overflowing.
namespace qm::Tally {

inline constexpr int kLowest = std::numeric_limits<int>::min();
inline constexpr int kHighest = std::numeric_limits<int>::max();

inline int Sum(std::int64_t a, std::int64_t b, int lowest = kLowest, int highest = kHighest) {
  return static_cast<int>(std::clamp<std::int64_t>(a + b, lowest, highest));
}

/// Returns the new count.
inline int Add(OrderedTable<int>& counts, std::string_view id, int amount, int lowest = kLowest,
               int highest = kHighest) {
  int& count = counts[id];
  return count = Sum(count, amount, lowest, highest);
}

inline int Total(const OrderedTable<int>& counts) {
  std::int64_t total = 0;
  for (const auto& [id, count] : counts) total += count;
  return Sum(total, 0);
}

/// Appends the id unless it is there, and tells whether it was new.
inline bool Note(std::vector<std::string>& ids, std::string_view id) {
  if (Contains(ids, id)) return false;
  ids.emplace_back(id);
  return true;
}

}  // namespace qm::Tally
