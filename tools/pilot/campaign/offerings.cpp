/*
 * Spends the guild's wealth and points at the shrines, and picks the god ability for an outing.
 * Purchases go through the menus' own button methods, so the right menu must be open and the right
 * shrine selected before each press. The search for the least honoured god serves both the buying
 * of plus levels and the choice of a dungeon to gather for. Upgrades are compared by writing
 * points into the real save record, measuring the guild and taking them back.
 */
#include "pilot/campaign/offerings.h"

#include <algorithm>
#include <string>

#include "characters/character.h"
#include "characters/definitions/stat_info.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/run/dungeon_manager.h"
#include "dungeons/ui/preparation/dungeon_god_ability_panel.h"
#include "dungeons/ui/preparation/dungeon_view_menu.h"
#include "engine/core/lists.h"
#include "frame/ids/menu_ids.h"
#include "frame/menu_manager.h"
#include "guild/gods/god_ability_info.h"
#include "guild/gods/god_info.h"
#include "guild/gods/god_save_data.h"
#include "guild/gods/gods_manager.h"
#include "guild/gods/ui/shrines/gods_shrine_menu.h"
#include "guild/guild_manager.h"
#include "items/item_info.h"
#include "pilot/object_path.h"
#include "save/save_file.h"

namespace qm {
namespace {

/// Points go in tens, as the shrine's larger button gives them.
constexpr int kPointsAtATime = 10;

// Stats are refreshed before they are summed, so that points just written to a god's record count.
// The members keep those stats afterwards, even if the record is then changed back.
int GuildPoints() {
  int points = 0;
  for (const CharacterPtr& member : SaveFile::Instance->characterRoster) {
    member->UpdateStats();
    points += member->totalExpeditionPoints;
  }
  return points;
}

/// The god below the plus level with the fewest plus levels; null when all have it.
const GodInfo* LeastHonouredGod(int plusLevel) {
  GodsManager& gods = *GodsManager::Instance;
  const GodInfo* least = nullptr;
  for (const GodInfo* god : gods.godDatabaseList) {
    // Of equals the first in the list stays: with plus levels 2, 1 and 1 and a limit of 3, the
    // second god is returned.
    const int plus = gods.GetGodPlusUpgrade(god->godID);
    if (plus < plusLevel && (!least || plus < gods.GetGodPlusUpgrade(least->godID))) least = god;
  }
  return least;
}

void BuyPlusLevels(GodsShrineMenu& shrines) {
  GodsManager& gods = *GodsManager::Instance;
  while (const GodInfo* god = LeastHonouredGod(gods.maxGodPlusUpgrade)) {
    // Stops at the first god that can't be afforded instead of turning to a cheaper one, which
    // leaves the purse to the least honoured.
    if (!god->CanAffordPlusUpgradeCosts()) return;
    shrines.SelectGodShrine(IndexOf(gods.godDatabaseList, god));
    shrines.ButtonPlusUpgrade();
  }
}

/// The upgrade whose next points add most to the guild's points, or else the one with fewest points; null when all
/// are full.
const StatInfo* BestUpgrade(const GodInfo& god, int amount) {
  GodsManager& gods = *GodsManager::Instance;
  GodSaveData& record = gods.GetGodSaveData(god.godID);
  const int before = GuildPoints();
  const StatInfo* best = nullptr;
  const StatInfo* emptiest = nullptr;
  int bestGain = 0;
  for (const GodStatUpgrade& upgrade : god.statUpgrades) {
    const std::string& id = upgrade.stat->statID;
    const int spent = record.GetPointsSpentInUpgrade(id);
    // The whole amount has to fit: with a maximum of 50 and an amount of 10, a stat at 40 is
    // considered and one at 41 is not.
    if (spent + amount > gods.GetMaxPointsForUpgrades()) continue;
    if (!emptiest || spent < record.GetPointsSpentInUpgrade(emptiest->statID)) emptiest = upgrade.stat;
    // The trial changes the live record, so nothing may leave the loop before the same amount is
    // taken back below.
    record.SpendUpgradePoint(id, amount);
    const int gain = GuildPoints() - before;
    record.SpendUpgradePoint(id, -amount);
    if (gain > bestGain) {
      best = upgrade.stat;
      bestGain = gain;
    }
  }
  return best ? best : emptiest;
}

void SpendShrinePoints(GodsShrineMenu& shrines) {
  GodsManager& gods = *GodsManager::Instance;
  for (const GodInfo* god : gods.godDatabaseList) {
    shrines.SelectGodShrine(IndexOf(gods.godDatabaseList, god));
    while (true) {
      // The stat is chosen anew for each portion: 34 unused points go as 10, 10, 10 and 4,
      // possibly to four different stats.
      const int amount = std::min(kPointsAtATime, gods.GetUnusedUpgradePointsOfGod(god->godID));
      if (amount <= 0) break;
      const StatInfo* upgrade = BestUpgrade(*god, amount);
      if (!upgrade) break;
      shrines.ButtonUpgrade(*upgrade, amount);
    }
  }
  // The trials leave members with stats measured for points that have since been taken back, so
  // all are brought up to date here.
  GuildManager::Instance->UpdateStatsOfAllGuildMembers();
}

}  // namespace

void HonourGods() {
  if (!GodsManager::Instance->AreGodShrinesUnlocked()) return;
  MenuManager::Instance->GoToMenu(MenuId::kGodsShrineMenu);
  GodsShrineMenu& shrines = FindObject("shrines").Require<GodsShrineMenu>();
  BuyPlusLevels(shrines);
  SpendShrinePoints(shrines);
}

const DungeonInfo* DungeonForMissingOffering(int plusLevel) {
  const GodInfo* god = LeastHonouredGod(plusLevel);
  if (!god || god->CanAffordPlusUpgradeMaterialCost()) return nullptr;
  // The material's tier leads to the dungeon: the first cleared one of the same tier is taken. If
  // none has been cleared, the answer is null here too.
  const int tier = god->GetCurrentPlusUpgradeCost()->material->tier;
  const DungeonManager& dungeons = *DungeonManager::Instance;
  for (const DungeonInfo* dungeon : dungeons.dungeonDatabase) {
    if (dungeon->dungeonTier == tier && dungeons.HasDungeonBeenCleared(dungeon->dungeonID)) return dungeon;
  }
  return nullptr;
}

void ChooseGodAbility() {
  GodsManager& gods = *GodsManager::Instance;
  if (!gods.AreGodShrinesUnlocked()) return;
  const GodAbilityInfo* best = nullptr;
  for (const GodAbilityInfo* ability : gods.godAbilityDatabaseList) {
    // The level of the god decides, not the ability itself; between gods of equal level the
    // earlier ability in the list stays.
    if (gods.CanEquipGodAbility(ability->abilityID) &&
        (!best || gods.GetGodLevel(ability->god->godID) > gods.GetGodLevel(best->god->godID)))
      best = ability;
  }
  if (!best || SaveFile::Instance->godAbilityEquipped == best->abilityID) return;
  DungeonViewMenu& preparation = *MenuManager::Instance->dungeonViewMenu;
  // The panel is opened before it is looked up, and the overview is restored at the end for
  // whatever the caller does next.
  preparation.ButtonGoToMenu(DungeonViewMenu::kGodAbility);
  auto& choice = FindObject("godAbilitySelectPanel").Require<DungeonGodAbilityPanel>();
  choice.SetSelectedGodAbility(best->abilityID);
  choice.ButtonEquipGodAbility();
  preparation.ButtonGoToMenu(DungeonViewMenu::kOverview);
}

}  // namespace qm
