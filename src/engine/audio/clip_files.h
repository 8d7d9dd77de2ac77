#pragma once

#include <filesystem>
#include <string_view>

#include "engine/audio/audio_device.h"

namespace qm {

/// Where the build puts a clip. Its file is named in lower case with `_` for a space: "boss battle" is
/// songs/boss_battle.ogg.
std::filesystem::path ClipFile(ClipKind kind, std::string_view clip);

bool HasClip(ClipKind kind, std::string_view clip);

}  // namespace qm
