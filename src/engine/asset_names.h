#pragma once

#include <string_view>

#include "engine/core/mention.h"

namespace qm {

/// Whether the running game has a text, sprite, sound, song or template of that name. An ambience counts as a song.
bool AssetExists(AssetKind kind, std::string_view name);

}  // namespace qm
