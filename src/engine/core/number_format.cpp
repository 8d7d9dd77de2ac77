/*
 * Formats numbers by working on their decimal digits as text. `to_chars` supplies scientific
 * notation, which is taken apart into DecimalDigits; rounding and layout then handle characters,
 * so floats, doubles and integers share one writer. With a pattern, the pattern sets the digit
 * counts; without one, the shortest digits that identify the value are written.
 */
#include "engine/core/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/error.h"

namespace qm {
namespace {

struct NumberPattern {
  int leastWholeDigits = 1;
  int leastDecimals = 0;
  int mostDecimals = 0;
  bool grouped = false;
};

/// The value 0.digits * 10^point.
struct DecimalDigits {
  // 14.5 is "145" with point 2, and 0.05 is "5" with point -1.
  std::string digits;
  int point = 0;
  bool negative = false;

  // Places beyond the stored digits read as zero, so padding on either side needs no special case.
  char At(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }
};

NumberPattern ParseNumberPattern(std::string_view pattern) {
  if (pattern.size() == 2 && std::string_view("NnFf").find(pattern[0]) != std::string_view::npos && pattern[1] >= '0' &&
      pattern[1] <= '9') {
    const int decimals = pattern[1] - '0';
    // "N2" means two decimals with grouping, "F2" the same without.
    return {1, decimals, decimals, pattern[0] == 'N' || pattern[0] == 'n'};
  }
  const std::size_t dot = pattern.find('.');
  const std::string_view whole = pattern.substr(0, dot);
  const std::string_view decimals = dot == std::string_view::npos ? "" : pattern.substr(dot + 1);
  if (pattern.empty() || whole.find_first_not_of("0#,") != std::string_view::npos ||
      decimals.find_first_not_of("0#") != std::string_view::npos) {
    throw Error("'{}' is not a number pattern", pattern);
  }
  // "#,##0.0#" gives at least one whole digit, one to two decimals, and grouping. A comma anywhere
  // in the whole part turns on groups of three.
  return {static_cast<int>(std::ranges::count(whole, '0')), static_cast<int>(std::ranges::count(decimals, '0')),
          static_cast<int>(decimals.size()), whole.find(',') != std::string_view::npos};
}

DecimalDigits DigitsOfScientific(std::string_view text) {
  DecimalDigits result;
  result.negative = text.front() == '-';
  const std::size_t exponent = text.find('e');
  for (char c : text.substr(0, exponent)) {
    if (c >= '0' && c <= '9') result.digits += c;
  }
  // Scientific text has one digit before its dot and 0.digits has none, hence the 1: "1.45e+01"
  // becomes "145" with point 2.
  result.point = std::stoi(std::string(text.substr(exponent + 1))) + 1;
  return result;
}

template <class Float>
DecimalDigits ShortestDigits(Float value) {
  char text[40];
  return DigitsOfScientific({text, std::to_chars(text, std::end(text), value, std::chars_format::scientific).ptr});
}

/// Drops the last, noisy digit of a computed value, so that 0.145f * 100 counts as 14.5 and not as 14.499999.
template <class Float>
DecimalDigits TrustedDigits(Float value, int significant) {
  char text[40];
  const char* end = std::to_chars(text, std::end(text), value, std::chars_format::scientific, significant - 1).ptr;
  const DecimalDigits digits = DigitsOfScientific({text, end});
  // When the whole part has more digits than are trusted, rounding would alter it: 16777216 would
  // turn into 16777220. All its digits are kept instead.
  return digits.point > significant ? ShortestDigits(value) : digits;
}

void RoundToDecimals(DecimalDigits& number, int decimals) {
  const int kept = number.point + decimals;
  // Must be read before the cut below removes the digit. Halves round away from zero.
  bool carry = number.At(kept) >= '5';
  number.digits.resize(std::clamp(kept, 0, static_cast<int>(number.digits.size())));
  while (carry && !number.digits.empty() && number.digits.back() == '9') number.digits.pop_back();
  // All the kept digits were nines: 9.96 to one decimal is cut to "99", both are dropped, and "1"
  // with point 2 stands for 10.
  if (carry && number.digits.empty()) {
    number.digits = "1";
    ++number.point;
  } else if (carry) {
    ++number.digits.back();
  }
  // A result of zero loses its sign, so -0.04 to one decimal is not written as "-0.0".
  if (number.digits.find_first_not_of('0') == std::string::npos) number = {};
}

std::string WriteDigits(DecimalDigits number, const NumberPattern& pattern, const Culture& culture) {
  RoundToDecimals(number, pattern.mostDecimals);
  std::string text = number.negative ? "-" : "";
  // Counts places down to the units. If the pattern asks for no whole digit, 0.5 starts at the
  // separator.
  for (int place = std::max(number.point, pattern.leastWholeDigits); place > 0; --place) {
    text += number.At(number.point - place);
    // Separators follow places 4, 7 and so on, as in 1,234,567.
    if (pattern.grouped && place > 1 && place % 3 == 1) text += culture.groupSeparator;
  }
  int decimals = pattern.mostDecimals;
  while (decimals > pattern.leastDecimals && number.At(number.point + decimals - 1) == '0') --decimals;
  if (decimals > 0) text += culture.decimalSeparator;
  for (int i = 0; i < decimals; ++i) text += number.At(number.point + i);
  return text;
}

std::string NonFiniteText(double value) { return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity"; }

template <class Float>
std::string GeneralText(Float value, const Culture& culture) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  DecimalDigits number = ShortestDigits(value);
  const int exponent = number.point - 1;
  const bool plain = exponent >= -5 && exponent < 15;
  // Leaves one digit before the separator, so 1.5e20 is written "1.5E+20".
  if (!plain) number.point = 1;
  // Enough decimals that nothing is rounded away, even with the leading zeros of the smallest
  // plain numbers.
  const NumberPattern everyDigit{.mostDecimals = std::numeric_limits<Float>::max_digits10 + 5};
  const std::string text = WriteDigits(number, everyDigit, culture);
  return plain ? text : fmt::format("{}E{:+03}", text, exponent);
}

}  // namespace

std::string FormatNumber(float value, std::string_view pattern, const Culture& culture) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  return WriteDigits(TrustedDigits(value, 7), ParseNumberPattern(pattern), culture);
}

std::string FormatNumber(double value, std::string_view pattern, const Culture& culture) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  return WriteDigits(TrustedDigits(value, 15), ParseNumberPattern(pattern), culture);
}

std::string FormatNumber(std::int64_t value, std::string_view pattern, const Culture& culture) {
  // Removing the sign from the text avoids negating the value, which would overflow for the lowest
  // one.
  const std::string digits = std::to_string(value).substr(value < 0 ? 1 : 0);
  return WriteDigits({digits, static_cast<int>(digits.size()), value < 0}, ParseNumberPattern(pattern), culture);
}

std::string FormatNumber(float value, const Culture& culture) { return GeneralText(value, culture); }

std::string FormatNumber(double value, const Culture& culture) { return GeneralText(value, culture); }

}  // namespace qm
