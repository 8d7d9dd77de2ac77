#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_table.h"
#include "items/item_fwd.h"

namespace qm {

struct DungeonInfo;

/// One party slot's part of a run report: how the member stood before, and what each skill has gained since.
struct ExpeditionPartyCharacterData {
  int characterID = 0;  // 0 for an empty slot
  OrderedTable<int> skillExpTotals;
  OrderedTable<int> skillExpGains;        // how many gains were reported
  OrderedTable<int> startingSkillLevels;  // as of the skill's first report
  int levelBeforeExpedition = 0;
  int lifeBeforeExpedition = 0;
  int barrierBeforeExpedition = 0;
  int epBeforeExpedition = 0;

  void AddSkillExpData(std::string_view skillID, int expGained);
};

/// The run report: what one live run, with all its visits, or one returned expedition achieved. It is never saved.
struct ExpeditionData {
  std::vector<ExpeditionPartyCharacterData> partyData;
  OrderedTable<int> monstersKilled;
  std::vector<ItemPtr> itemsGained;
  std::vector<std::string> dungeonLogs;  // of the latest visits
  std::string dungeonID;
  const DungeonInfo* dungeonInfo = nullptr;
  int dungeonLevelBefore = 0;
  int dungeonMasteryGained = 0;
  std::int64_t currencyGained = 0;
  std::string startTime;
  int totalSeconds = 0;
  int totalBattleSeconds = 0;
  int floors = 0;
  int successes = 0;
  int fails = 0;
  int bossKills = 0;
  int eliteKills = 0;
  int events = 0;
  int secretEvents = 0;
  int encounters = 0;
  int ambushes = 0;
  int advantages = 0;
  int chestsOpened = 0;
  int chestsUnlocked = 0;
  int trapsDisarmed = 0;
  int trapsSprung = 0;
  int revives = 0;
  int mimics = 0;
  int treasurefloors = 0;
  int utilityUses = 0;
  bool expeditionDungeon = false;  // filled by an expedition rather than a live run
  bool isInLifetimeStatistics = false;

  void AddItemGainedData(ItemPtr item);
  void AddMonsterKilledData(std::string_view monsterName, int amount);
  /// For currency that reaches the guild's purse. What goes into the loot bag counts when the bag is settled.
  void AddCurrencyGainedData(std::int64_t gainedAmount);
  void AddDungeonLog(std::string log);
  /// Ignored for a character who is not in the party.
  void AddSkillExpGainedData(int characterID, std::string_view skillName, int expGained);

  void AddDungeonMasteryGainedData(int gainedAmount) { Raise(dungeonMasteryGained, gainedAmount); }
  void AddFloors(int amount) { Raise(floors, amount); }
  void AddBossKill(int amount) { Raise(bossKills, amount); }
  void AddEliteKill(int amount) { Raise(eliteKills, amount); }
  void AddEvents(int amount) { Raise(events, amount); }
  void AddSecretEvents(int amount) { Raise(secretEvents, amount); }
  void AddEncounter(int amount) { Raise(encounters, amount); }
  void AddAmbushes(int amount) { Raise(ambushes, amount); }
  void AddAdvantages(int amount) { Raise(advantages, amount); }
  void AddChestsOpened(int amount) { Raise(chestsOpened, amount); }
  void AddChestsUnlocked(int amount) { Raise(chestsUnlocked, amount); }
  void AddTrapsDisarmed(int amount) { Raise(trapsDisarmed, amount); }
  void AddTrapsSprung(int amount) { Raise(trapsSprung, amount); }
  void AddRevives(int amount) { Raise(revives, amount); }
  void AddMimics(int amount) { Raise(mimics, amount); }
  void AddTreasureFloors(int amount) { Raise(treasurefloors, amount); }
  void AddUtilityUses(int amount) { Raise(utilityUses, amount); }

  int GetTotalMonstersKilled() const;
  int GetLegendariesFound() const;
  int GetDungeonLogAmount() const { return static_cast<int>(dungeonLogs.size()); }
  const std::string& GetDungeonLog(int logNumber) const { return dungeonLogs.at(logNumber); }

 private:
  static void Raise(int& counter, int amount);
};

}  // namespace qm
