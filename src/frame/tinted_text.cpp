/*
 * Builds rich text by wrapping strings in colour tags.
 */
#include "frame/tinted_text.h"

#include <fmt/format.h>

#include "engine/core/strings.h"

namespace qm {

std::string Tinted(std::string_view color, std::string_view text) {
  return Concat("<color=", color, ">", text, "</color>");
}

std::string TintedDuration(std::int64_t seconds) {
  // Argument 0 is the colon, used twice. 3725 seconds give 1, 2 and 5, without leading zeros.
  return fmt::format("{1}{0}{2}{0}{3}", Tinted(TextColorId::kMuted, ":"), seconds / 3600, seconds / 60 % 60,
                     seconds % 60);
}

}  // namespace qm
