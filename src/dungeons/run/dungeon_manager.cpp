/*
 * Loads the manager's authored data and answers questions about dungeons, the current run and its
 * party. On waking it gathers styles and upgrades from the definitions and then reads its
 * settings; after that, the methods here only look things up or compute them. Many answers hang on
 * currentDungeon, which can be null or merely in preparation, so they check it or the open menu
 * first. Party questions all go through GetPartyMembers, which resolves loadout numbers into
 * characters from the save.
 */
#include "dungeons/run/dungeon_manager.h"

#include <algorithm>

#include "characters/character.h"
#include "characters/definitions/monster_info.h"
#include "characters/definitions/perk_info.h"
#include "characters/ids/perk_ids.h"
#include "combat/abilities/ability_info.h"
#include "dungeons/definitions/dungeon_event.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/definitions/dungeon_style.h"
#include "dungeons/definitions/dungeon_upgrade_info.h"
#include "engine/core/error.h"
#include "engine/core/random.h"
#include "engine/data/definitions.h"
#include "engine/data/record_reader.h"
#include "frame/extensions.h"
#include "frame/ids/menu_ids.h"
#include "frame/menu_manager.h"
#include "save/save_file.h"

namespace qm {
namespace {

// Draws with replacement, so one entry can turn up several times and a small pool still gives the
// full count. An empty pool gives an empty list.
template <class Info>
std::vector<const Info*> PickWithRepeats(const std::vector<const Info*>& pool, int count) {
  std::vector<const Info*> picks;
  for (int i = 0; i < count && !pool.empty(); ++i) picks.push_back(Extensions::GetRandomItem(pool));
  return picks;
}

}  // namespace

void DungeonManager::OnWake() {
  Singleton::OnWake();
  dungeonStyleDatabase = Definitions::Current().All<DungeonStyle>();
  dungeonUpgrades = Definitions::Current().All<DungeonUpgradeInfo>();
  // Read last, because the settings may name dungeonStyleDatabase too and should then have the
  // final say over the list gathered above.
  Definitions::Current().ReadSettings("DungeonManager", *this);
}

void DungeonManager::Read(RecordReader& in) {
  in.Field("bossEvent", bossEvent);
  in.Field("bossChest1", bossChest1);
  in.Field("bossChest2", bossChest2);
  in.Field("abyssCheckpointEvent", abyssCheckpointEvent);
  in.Field("mimicMonster", mimicMonster);
  in.Field("dungeonDatabase", dungeonDatabase);
  in.Field("bossDungeonDatabase", bossDungeonDatabase);
  in.Field("postgameDungeonDatabase", postgameDungeonDatabase);
  in.Field("expeditionDungeonDatabase", expeditionDungeonDatabase);
  in.Field("dungeonStyleDatabase", dungeonStyleDatabase);
  in.Field("dungeonMapDatabase", dungeonMapDatabase);
  in.Field("bossDungeonMapDatabase", bossDungeonMapDatabase);
  in.Field("endlessDungeonMonsters", endlessDungeonMonsters);
  in.Field("endlessDungeonMonsterAbilities", endlessDungeonMonsterAbilities);
  in.Field("endlessDungeonMonsterPerks", endlessDungeonMonsterPerks);
  in.Field("endlessDungeonMiscObjects", endlessDungeonMiscObjects);
  in.Field("maxDungeonLevel", maxDungeonLevel);
  in.Field("maxDungeonExp", maxDungeonExp);
  in.Field("dungeonLogLineLimit", dungeonLogLineLimit);
}

// The lists are searched in this order and the first match wins, so an id should be unique across
// all four.
const DungeonInfo* DungeonManager::GetDungeon(std::string_view dungeonID) const {
  for (const auto* list :
       {&dungeonDatabase, &bossDungeonDatabase, &postgameDungeonDatabase, &expeditionDungeonDatabase}) {
    const auto found = std::ranges::find(*list, dungeonID, &DungeonInfo::dungeonID);
    if (found != list->end()) return *found;
  }
  return nullptr;
}

// Looks among both the ordinary and the boss monsters of each dungeon. Expedition dungeons are not
// searched, so a monster found only there gets the fallback, which is null only when
// dungeonDatabase is empty.
const DungeonInfo* DungeonManager::GetDungeonMonsterCanBeFoundAt(std::string_view raceID) const {
  const auto isWanted = [raceID](const MonsterInfo* monster) { return monster->GetID() == raceID; };
  for (const auto* list : {&dungeonDatabase, &bossDungeonDatabase, &postgameDungeonDatabase}) {
    for (const DungeonInfo* dungeon : *list) {
      if (std::ranges::any_of(dungeon->monsters, isWanted) || std::ranges::any_of(dungeon->bossMonsters, isWanted)) {
        return dungeon;
      }
    }
  }
  return dungeonDatabase.empty() ? nullptr : dungeonDatabase.front();
}

// Goes by the open menu, because currentDungeon is also set while a run is being prepared.
bool DungeonManager::IsInADungeon() const { return MenuManager::Instance->currentMenuID == MenuId::kDungeoning; }

const std::string& DungeonManager::CurrentDungeonID() const {
  // Callers get a reference, so there is no null to return; they must have chosen a dungeon.
  if (!currentDungeon) throw Error("no dungeon is chosen");
  return currentDungeon->dungeonID;
}

const DungeonStyle* DungeonManager::GetCurrentDungeonStyle() const {
  if (!currentDungeon) return nullptr;
  // An endless dungeon takes its look from the run's own field, which is null until a style is set
  // there.
  return currentDungeon->endlessDungeon ? currentEndlessDungeonStyle : currentDungeon->dungeonStyle;
}

const DungeonEvent* DungeonManager::GetBossChestEvent() const {
  // With no dungeon chosen, this falls back to the chest of ordinary dungeons.
  return currentDungeon && currentDungeon->bossDungeon ? bossChest2 : bossChest1;
}

float DungeonManager::GetAbyssDungeonFloorEXPBonus() const {
  // The menu check keeps a floor number left from elsewhere from counting while the abyss is only
  // being prepared.
  const bool inTheAbyss = currentDungeon && currentDungeon->IsAbyss() && IsInADungeon();
  // Floor 500 gives 500 * 0.00001 = 0.005, or half a percent.
  return inTheAbyss ? static_cast<float>(currentDungeonFloor) * 0.00001f : 0;
}

std::vector<const AbilityInfo*> DungeonManager::GetRandomEndlessDungeonAbilities() const {
  return PickWithRepeats(endlessDungeonMonsterAbilities, 5);
}

std::vector<const PerkInfo*> DungeonManager::GetRandomEndlessDungeonPerks() const {
  // One to five perks, as the upper end is left out; repeats are possible.
  return PickWithRepeats(endlessDungeonMonsterPerks, Random::Range(1, 6));
}

std::vector<CharacterPtr> DungeonManager::GetPartyMembers() const {
  const SaveFile& save = *SaveFile::Instance;
  std::vector<CharacterPtr> members;
  for (const int partyNumber : currentPartyNumbers) {
    // A party number outside the save's loadouts throws here.
    for (const int id : save.partyLoadouts.at(partyNumber).characterIDs) {
      // Ids that the roster does not hold are skipped, so the result can be shorter than the
      // loadouts.
      if (CharacterPtr member = save.GetCharacterInRoster(id)) members.push_back(std::move(member));
    }
  }
  return members;
}

// Counts the dead as well, and builds the whole list each time.
int DungeonManager::GetCurrentPartySize() const { return static_cast<int>(GetPartyMembers().size()); }

float DungeonManager::GetWaykinPerkAdditionalItemEffect() const {
  float chance = 0;
  for (const CharacterPtr& member : GetPartyMembers()) {
    // Holders add up: two living ones with a racial bonus of 1 give 0.5. The sum is not capped, so
    // it can pass 1.
    if (!member->isDead && member->HasPerkEquipped(PerkId::kWaykin2)) chance += 0.25f * member->GetRacialPerkBonus();
  }
  return chance;
}

}  // namespace qm
