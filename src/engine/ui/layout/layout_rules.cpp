/*
 * Turns the text forms of lengths, pairs, edges, anchors and alignments into values, throwing an
 * Error that quotes the offending text when it does not fit the form. Numbers are all read by
 * ParseMeasure(), which lets only finite ones through.
 */
#include "engine/ui/layout/layout_rules.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/strings.h"

namespace qm {
namespace {

float ParseMeasure(std::string_view text) {
  float number = 0;
  const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must take up the whole text, so 12px fails. The finite check is needed because
  // from_chars itself accepts inf and nan.
  if (error != std::errc() || rest != text.data() + text.size() || !std::isfinite(number)) {
    throw Error("'{}' is not a number", text);
  }
  return number;
}

std::vector<float> ParseMeasures(std::string_view text) {
  std::vector<float> numbers;
  for (const std::string_view word : Split(text, " ,")) numbers.push_back(ParseMeasure(word));
  return numbers;
}

}  // namespace

Length ParseLength(std::string_view text) {
  if (text == "auto") return {};
  if (text == "fill") return {Length::Kind::Fill, 0};
  // Kept as a fraction, so 50% becomes 0.5.
  if (text.ends_with('%')) return {Length::Kind::Share, ParseMeasure(text.substr(0, text.size() - 1)) / 100};
  return Length::Units(ParseMeasure(text));
}

Vec2 ParsePair(std::string_view text) {
  const std::vector<float> numbers = ParseMeasures(text);
  if (numbers.empty() || numbers.size() > 2) throw Error("'{}' is not one or two numbers", text);
  // A single number is both front and back, so it serves for both axes.
  return {numbers.front(), numbers.back()};
}

Edges ParseEdges(std::string_view text) {
  const std::vector<float> numbers = ParseMeasures(text);
  // Four numbers run top, right, bottom, left: 1 2 3 4 gives (4, 1) before and (2, 3) after.
  if (numbers.size() == 4) return {{numbers[3], numbers[0]}, {numbers[1], numbers[2]}};
  if (numbers.empty() || numbers.size() > 2) throw Error("'{}' is not one, two or four numbers", text);
  // With two numbers, the first is for top and bottom and the second for left and right.
  const Vec2 both(numbers.back(), numbers.front());
  return {both, both};
}

Vec2 ParseAnchor(std::string_view text) {
  if (text.find(' ') != std::string_view::npos) return ParsePair(text);
  // An axis that no word names stays in the middle: top gives (0.5, 0) and bottom-left gives (0,
  // 1).
  Vec2 anchor(0.5f);
  for (const std::string_view word : Split(text, "-")) {
    if (word == "left" || word == "right") {
      anchor.x = ParseAlignment(word);
    } else if (word == "top" || word == "bottom") {
      anchor.y = ParseAlignment(word);
    } else if (word != "center") {
      throw Error("'{}' is not an anchor such as center, top or bottom-left", text);
    }
  }
  return anchor;
}

float ParseAlignment(std::string_view text) {
  if (text == "left" || text == "top" || text == "start") return 0;
  if (text == "center") return 0.5f;
  if (text == "right" || text == "bottom" || text == "end") return 1;
  throw Error("'{}' is not left, top, start, center, right, bottom or end", text);
}

}  // namespace qm
