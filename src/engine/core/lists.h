#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace qm {

template <typename List, typename Value>
bool Contains(const List& list, const Value& value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// The place of the first entry equal to `value`, or -1.
template <typename List, typename Value>
int IndexOf(const List& list, const Value& value) {
  const auto found = std::find(std::begin(list), std::end(list), value);
  return found == std::end(list) ? -1 : static_cast<int>(found - std::begin(list));
}

/// The length as the signed number that game rules count with.
template <typename List>
int Count(const List& list) {
  return static_cast<int>(std::size(list));
}

template <typename List>
bool HasIndex(const List& list, int64_t index) {
  return index >= 0 && index < std::ssize(list);
}

}  // namespace qm
