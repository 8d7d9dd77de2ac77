#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "frame/ids/text_color_ids.h"

/// Colour inside a rich text, named by what it means so that the theme decides the shade.
namespace qm {

/// `text` in the colour `color`: a `TextColorId`, any theme colour or "#RRGGBB".
std::string Tinted(std::string_view color, std::string_view text);

/// A duration in seconds as hours:minutes:seconds with muted colons, as the statistics show play time.
std::string TintedDuration(std::int64_t seconds);

/// Of a requirement, by whether it is met.
inline std::string_view RequirementTint(bool isMet) { return isMet ? TextColorId::kMet : TextColorId::kUnmet; }

}  // namespace qm
