#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ordered_table.h"
#include "items/inventory.h"
#include "items/loadouts.h"
#include "items/loot_filter_options.h"
#include "save/lifetime_counters.h"

namespace qm {

class Character;
class DungeonSaveData;
class Expedition;
class GodSaveData;

/// Everything that belongs to one game, and so to one save slot. A default-made state is "no game open".
struct GameState : LifetimeCounters {
  /// The first party is the blank one that stands for "no party".
  static constexpr int kPartyLoadoutCount = 11;
  static constexpr int kUtilityLoadoutCount = 10;

  /// Local date and time of the last save, as the document holds it.
  std::string timeSaved;
  /// Seconds from then until the game was loaded. Not saved.
  int timeSinceLastSave = 0;
  int totalPlayTimeHours = 0;
  int totalPlayTimeMinutes = 0;
  float totalPlayTimeSeconds = 0;

  /// The main character comes first.
  std::vector<std::shared_ptr<Character>> characterRoster;
  std::vector<PartyLoadout> partyLoadouts;
  std::vector<UtilityLoadout> utilityLoadouts;
  /// The loadout chosen for each of up to three parties.
  std::vector<int> currentPartyIndices = {1, 0, 0};

  Inventory inventory;
  /// The loot bag of the run in progress. Not saved.
  Inventory dungeonInventory;

  /// Drops that match are sold at once.
  LootFilterOptions lootFilterOptions;
  LootFilterOptions barteringFilterOptions;
  LootFilterOptions dismantlingFilterOptions;
  LootFilterOptions equipmentFilterOptions;
  LootFilterOptions inventoryFilterOptions;
  LootFilterOptions sellItemsFilterOptions;
  LootFilterOptions bulkDismantleFilterOptions;
  LootFilterOptions upgradingFilterOptions;

  OrderedTable<std::shared_ptr<DungeonSaveData>> dungeonSaveDatas;
  /// Under way, or home and not yet welcomed.
  std::vector<std::shared_ptr<Expedition>> expeditions;
  int highestEndlessDungeonFloor = 1;
  int highestAbyssFloor = 1;
  bool clearedTheMists = false;
  bool sawEndCredits = false;

  std::string guildName;
  int guildEmblemSymbolA = 0;
  int guildEmblemSymbolB = 0;
  int guildEmblemSymbolC = 0;
  bool guildEmblemFlip = false;
  Color guildEmblemColorA = Color::Clear();
  Color guildEmblemColorB = Color::Clear();
  Color guildEmblemColorC = Color::Clear();
  std::string guildEmblemCustomID;

  /// The guild's rank, and its points towards the next.
  int guildQuestLevel = 0;
  int guildQuestExp = 0;
  OrderedTable<int> questProgress;
  std::vector<std::string> questsAccepted;
  std::vector<std::string> questsCompleted;
  std::vector<std::string> achievementsCompleted;
  std::vector<std::string> achievementsRewardsClaimed;
  OrderedTable<int> townLocationLevels;
  OrderedTable<int> guildUpgradePoints;
  OrderedTable<int> totalMonsterKills;
  std::vector<std::string> uniqueLegendaryCollection;

  OrderedTable<std::shared_ptr<GodSaveData>> godSaveDatas;
  std::string godAbilityEquipped = "none";
  int godAbilityPower = 0;

  float worldExperienceRate = 1;
  float worldMonsterStrength = 1;
  float worldCurrencyRate = 1;
  float worldDropRate = 1;
  int worldGuildPoints = 5;

  std::vector<std::string> tutorialsSeen;
  bool skipTutorials = false;
};

}  // namespace qm
