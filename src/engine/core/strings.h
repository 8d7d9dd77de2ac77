#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qm {

struct StringHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// A hash table that can be searched with a `string_view`.
template <typename Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

std::string Replaced(std::string_view text, std::string_view from, std::string_view to);
std::string_view Trimmed(std::string_view text);

/// The trimmed, non-empty pieces between any of the `separators`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators = " \t\r\n");

/// These three change and compare the letters A to Z only: they are for ids, not for what the player reads.
std::string Capitalized(std::string_view text);
std::string Lowercased(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// The parts that are not empty, with one separator between each two, so that a part left out leaves no double
/// blank: ("+", "", "(3 s)") gives "+ (3 s)".
std::string JoinNonEmpty(std::initializer_list<std::string_view> parts, std::string_view separator = " ");

/// Joins strings and views, which `+` cannot.
template <typename... Pieces>
std::string Concat(const Pieces&... pieces) {
  std::string joined;
  ((joined += pieces), ...);
  return joined;
}

}  // namespace qm
