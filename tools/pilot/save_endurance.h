#pragma once

#include <cstdint>

namespace qm {

struct PilotOptions;

/// Kills a game `rounds` times at random moments while it saves a mid-game slot over and over to a real folder, and
/// checks after each kill that the slot still opens from the title screen as a whole game, one of the last two it
/// saved. The folder is `options.dataFolder`, or else a new one that is deleted unless something went wrong. Prints a
/// line for the run, or what went wrong; false when any round failed.
bool RunKillsWhileSaving(const PilotOptions& options, int rounds);

/// The game that `RunKillsWhileSaving` kills, in a process of its own on the folder in `options`: it opens the first
/// slot from the title screen (making a mid-game there if the folder is empty), reports the game it found, then saves
/// it again and again, each time with one more coin, until it is killed.
[[noreturn]] void RunSaveLoop(const PilotOptions& options);

}  // namespace qm
