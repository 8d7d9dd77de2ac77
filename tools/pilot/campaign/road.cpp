/*
 * Puts dungeons into an order in which they can be played, using the requirement that each one
 * names. The way to the credits is a single chain followed back from its goal; what lies beyond is
 * picked step by step from all that is open. The returned pointers lead into the game's own data
 * and own nothing.
 */
#include "pilot/campaign/road.h"

#include <algorithm>
#include <set>

#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/ids/dungeon_ids.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/error.h"

namespace qm {
namespace {

/// The tier of the last lair, before the mists.
constexpr int kLastTierBeforeTheMists = 10;

}  // namespace

std::vector<const DungeonInfo*> RoadToTheCredits(std::string_view until) {
  const DungeonInfo* goal = DungeonManager::Instance->GetDungeon(until.empty() ? DungeonId::kBossDungeon10 : until);
  if (!goal) throw Error("no dungeon '{}'", until);
  if (goal->dungeonTier > kLastTierBeforeTheMists || goal->endlessDungeon || goal->expeditionOnlyDungeon)
    throw Error("'{}' is not on the way to the credits", until);
  std::vector<const DungeonInfo*> road;
  // Walks from the goal back to the dungeon that requires nothing, inserting in front, so that a
  // chain of C needing B needing A comes out as A, B, C.
  for (const DungeonInfo* dungeon = goal; dungeon; dungeon = dungeon->requiredDungeon)
    road.insert(road.begin(), dungeon);
  return road;
}

std::vector<const DungeonInfo*> RoadPastTheCredits() {
  const DungeonManager& dungeons = *DungeonManager::Instance;
  std::vector<const DungeonInfo*> ahead = dungeons.postgameDungeonDatabase;
  for (const auto* list : {&dungeons.dungeonDatabase, &dungeons.bossDungeonDatabase}) {
    for (const DungeonInfo* dungeon : *list) {
      if (dungeon->dungeonTier > kLastTierBeforeTheMists) ahead.push_back(dungeon);
    }
  }
  std::set<const DungeonInfo*> reached;
  for (const DungeonInfo* dungeon : RoadToTheCredits("")) reached.insert(dungeon);
  // Ordinary dungeons up to the last tier count as reached even when they are off the road, since
  // later ones may require them.
  for (const DungeonInfo* dungeon : dungeons.dungeonDatabase) {
    if (dungeon->dungeonTier <= kLastTierBeforeTheMists) reached.insert(dungeon);
  }

  std::vector<const DungeonInfo*> road;
  while (!ahead.empty()) {
    const auto isOpen = [&](const DungeonInfo* dungeon) {
      return !dungeon->requiredDungeon || reached.contains(dungeon->requiredDungeon);
    };
    const DungeonInfo* next = nullptr;
    // Each pick can open others: with A at 100 points, B at 50 needing A, and C at 80, the order
    // is C, A, B.
    for (const DungeonInfo* dungeon : ahead) {
      if (isOpen(dungeon) && (!next || dungeon->GetSuggestedEP() < next->GetSuggestedEP())) next = dungeon;
    }
    // Without this a requirement that can't be met would keep the loop running for ever.
    if (!next) throw Error("{} can never be reached", ahead.front()->dungeonID);
    road.push_back(next);
    reached.insert(next);
    std::erase(ahead, next);
  }
  return road;
}

}  // namespace qm
