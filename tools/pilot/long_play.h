#pragma once

namespace qm {

struct PilotOptions;

/// Plays a mid-game for `hours` of game time in one process: the town idling, screens opened and closed, dungeon runs
/// at the highest speed, expeditions coming home and now and then a restart. After every hour it prints the resident
/// size and how many objects, characters, items, textures and sounds are alive; false when any of them still grows
/// once the game has warmed up.
bool RunLongPlay(const PilotOptions& options, double hours);

}  // namespace qm
