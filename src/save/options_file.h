#pragma once

#include "engine/storage/store_file.h"
#include "save/player_options.h"

/// The keys under which the options are stored.
namespace qm::OptionsFile {

StoreFile Write(const PlayerOptions& options, int internalVersionNumber);

/// An option keeps its value when its key is missing, of the wrong type, or holds something that the options screen
/// could not have chosen.
void Read(const StoreFile& file, PlayerOptions& options);

}  // namespace qm::OptionsFile
