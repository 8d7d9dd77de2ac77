#pragma once

#include <string_view>
#include <vector>

namespace qm {

struct DungeonInfo;

/// The dungeons that lead to `until`, each after the one it requires; to the last lair and the credits when empty.
/// Throws for a dungeon that is not on the way.
std::vector<const DungeonInfo*> RoadToTheCredits(std::string_view until);
/// What lies beyond the credits and the mists, the weakest of those that are open each time first.
std::vector<const DungeonInfo*> RoadPastTheCredits();

}  // namespace qm
