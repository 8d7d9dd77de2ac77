#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/culture.h"

namespace qm {

/// Writes a number as the current language writes it, or in the culture given (US English for what is saved or
/// copied: never read back a shown number). A pattern is "N" (grouped thousands) or "F" (ungrouped) with a count of
/// decimals, or a picture in which `0` is a digit always written, `#` one written unless it is a spare zero, and a
/// comma asks for grouping: "0", "00", "0.0", "0.##", "#,0.#". Halves round away from zero, judged on the decimal
/// digits a person would read, so 2.675 is "2.68". Throws on any other pattern.
std::string FormatNumber(float value, std::string_view pattern, const Culture& culture = Culture::Shown());
std::string FormatNumber(double value, std::string_view pattern, const Culture& culture = Culture::Shown());
std::string FormatNumber(std::int64_t value, std::string_view pattern, const Culture& culture = Culture::Shown());

template <std::integral T>
std::string FormatNumber(T value, std::string_view pattern, const Culture& culture = Culture::Shown()) {
  return FormatNumber(static_cast<std::int64_t>(value), pattern, culture);
}

/// The shortest text that reads back as the same value in that culture: "0.1", "250", "1E+20".
std::string FormatNumber(float value, const Culture& culture = Culture::Shown());
std::string FormatNumber(double value, const Culture& culture = Culture::Shown());

}  // namespace qm
