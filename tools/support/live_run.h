/// Ways into a live run that skip the preparation screen, for the gallery, tests and benchmarks.
#pragma once

#include <string_view>

namespace qm {

class DungeonEventObject;

/// Takes the open game's first party, or its first three, into the dungeon.
void StartLiveRun(std::string_view dungeonID, int visits = 1, int startingFloor = 1);
/// Clears the rest of the floor of markers and monsters.
void QuietenFloor();
/// Starts the floor again, quiet but for one plain marker of that event in its first hall.
DungeonEventObject& PlaceEventAhead(std::string_view eventID);

}  // namespace qm
