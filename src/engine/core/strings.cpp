/*
 * Small text helpers that work on bytes. `Trimmed` and `Split` return views into the text they are
 * given, which must outlive them, while the others that yield text build new strings.
 */
#include "engine/core/strings.h"

#include <algorithm>
#include <array>

namespace qm {
namespace {

// Bytes of multi-byte UTF-8 characters lie outside A to Z and pass through unchanged.
char AsciiLower(char letter) { return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter; }

}  // namespace

std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  size_t start = 0;
  // An empty `from` would be found at the same place for ever, so it skips the loop and the text
  // comes back as it was. The search resumes behind each match and never looks at inserted text:
  // "aaa" with "aa" replaced by "b" gives "ba".
  for (size_t found; !from.empty() && (found = text.find(from, start)) != text.npos; start = found + from.size()) {
    result.append(text.substr(start, found - start)).append(to);
  }
  return result.append(text.substr(start));
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kSpace);
  return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string JoinNonEmpty(std::initializer_list<std::string_view> parts, std::string_view separator) {
  std::string joined;
  for (const std::string_view part : parts) {
    if (part.empty()) continue;
    if (!joined.empty()) joined += separator;
    joined += part;
  }
  return joined;
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  // Every letter is looked up in a table, not searched for among the separators: making a scene splits thousands of
  // texts.
  std::array<bool, 256> isSeparator{};
  // A char may be negative, so it is made unsigned before it serves as an index. Separators are
  // matched byte by byte and should therefore be ASCII.
  for (const char separator : separators) isSeparator[static_cast<unsigned char>(separator)] = true;
  std::vector<std::string_view> pieces;
  size_t start = 0;
  // Runs one step past the last letter so that the end of the text closes the final piece: "a,
  // b,,c" split at "," gives "a", "b" and "c".
  for (size_t end = 0; end <= text.size(); ++end) {
    if (end < text.size() && !isSeparator[static_cast<unsigned char>(text[end])]) continue;
    if (const auto piece = Trimmed(text.substr(start, end - start)); !piece.empty()) pieces.push_back(piece);
    start = end + 1;
  }
  return pieces;
}

std::string Capitalized(std::string_view text) {
  std::string result(text);
  if (!result.empty() && result[0] >= 'a' && result[0] <= 'z') result[0] = static_cast<char>(result[0] - 'a' + 'A');
  return result;
}

std::string Lowercased(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), AsciiLower);
  return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, AsciiLower, AsciiLower);
}

}  // namespace qm
