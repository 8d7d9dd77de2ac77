#pragma once

#include <filesystem>

#include "engine/platform/display.h"
#include "engine/storage/store_file.h"
#include "save/player_options.h"

/// The keys under which the options are stored.
namespace qm {
class FileSystem;
}

namespace qm::OptionsFile {

StoreFile Write(const PlayerOptions& options, int internalVersionNumber);

/// An option keeps its value when its key is missing, of the wrong type, or holds something that the options screen
/// could not have chosen; a UI scale beyond the ends is read as it stands, for the game clamps it to the device's.
void Read(const StoreFile& file, PlayerOptions& options);

/// How the options in the folder want the window to open, before the game has started: full screen unless they say
/// otherwise, at the size they name or else at the screen's.
WindowPlan ReadWindowPlan(FileSystem& files, const std::filesystem::path& folder);

}  // namespace qm::OptionsFile
