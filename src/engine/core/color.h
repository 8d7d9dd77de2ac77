#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm {

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  /// Reads "#RRGGBB" or "#RRGGBBAA"; the "#" may be left out.
  static std::optional<Color> FromHex(std::string_view text);
  /// RRGGBBAA in capitals, each channel times 255 and truncated.
  std::string ToHex() const;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

/// From `from` at 0 to `to` at 1; `share` is held within those.
Color Lerp(const Color& from, const Color& to, float share);

}  // namespace qm
