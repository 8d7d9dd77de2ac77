/*
 * Converts colours to and from hexadecimal text and blends them channel by channel.
 */
#include "engine/core/color.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdint>

#include "engine/core/math.h"

namespace qm {

std::optional<Color> Color::FromHex(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  uint32_t bits = 0;
  // Parsing halts at the first character that is no hex digit, so stopping early means bad text.
  if (std::from_chars(text.begin(), text.end(), bits, 16).ptr != text.end()) return std::nullopt;
  // Six digits carry no opacity: 336699 becomes 336699FF, and the same shifts then serve both
  // lengths.
  if (text.size() == 6) bits = bits << 8 | 0xff;
  const auto channel = [bits](int shift) { return static_cast<int>(bits >> shift & 0xff); };
  return FromBytes(channel(24), channel(16), channel(8), channel(0));
}

std::string Color::ToHex() const {
  const auto byte = [](float channel) { return static_cast<int>(Clamp01(channel) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

Color Lerp(const Color& from, const Color& to, float share) {
  return {Lerp(from.r, to.r, share), Lerp(from.g, to.g, share), Lerp(from.b, to.b, share), Lerp(from.a, to.a, share)};
}

}  // namespace qm
