#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "characters/character_types.h"
#include "engine/core/ordered_table.h"
#include "engine/core/sprite.h"
#include "frame/singleton.h"
#include "save/lifetime_counters.h"

namespace qm {

class RecordReader;
struct GuildUpgradeInfo;
struct StatInfo;

/// The guild as a whole: its upgrade board, what it has learnt from the monsters it has defeated, its collection of
/// legendaries and its lifetime statistics.
class GuildManager : public Singleton<GuildManager> {
 public:
  /// The guild names that the creation screen offers at random are the texts of this key followed by 1 to the count.
  static constexpr std::string_view kRandomGuildNameKey = "RandomGuildName";
  static constexpr int kRandomGuildNameCount = 24;

  std::vector<const GuildUpgradeInfo*> guildUpgradeDatabaseList;  // in the order of the board's cells
  std::vector<Sprite> guildEmblemLayerA;                          // the symbols of the emblem's two lower layers
  std::vector<Sprite> guildEmblemLayerC;                          // and of its top one
  int monsterDefeatedBonusThreshold = 10;
  int monsterDefeatedBonusMax = 100;
  std::int64_t maxDataAmount = 999'999'999'999'999'999;

  void Read(RecordReader& in);
  void InitializeGuild();

  // The upgrade board.
  const GuildUpgradeInfo* GetGuildUpgrade(std::string_view guildUpgradeID) const;
  int GetGuildUpgradePointsPerRank() const;
  int GetSpentGuildUpgradePoints() const;
  /// Below zero when the points per rank were lowered after they were spent.
  int GetUnspentGuildUpgradePoints() const;
  int GetPointsInGuildUpgrade(const GuildUpgradeInfo& upgrade) const;
  /// Adds a point without asking whether one is free or the upgrade is full.
  void AllocateBuildUpgrade(const GuildUpgradeInfo& upgrade);
  void ResetAllGuildUpgradePoints();
  void UpdateStatsOfAllGuildMembers();
  float GetBonusFromGuildUpgrade(std::string_view guildUpgradeID) const;
  /// The board's multiplier of a stat. Only the first upgrade that lists the stat counts.
  float GetStatBonusFromGuildUpgrades(std::string_view statID) const;
  /// Gives a member's totals, indexed like the stat list, the board's multipliers and then the bonuses from defeats.
  void ApplyStatBonuses(std::span<float> totals) const;

  // Monsters, legendaries and masters (guild_manager_records.cpp).
  int GetAmountOfMonsterDefeated(std::string_view monsterID) const;
  void ReportMonsterDefeat(std::string_view monsterID, int amount);
  /// One more defeat of every kind beaten at least once; an entry of 0 beat nothing.
  void ReportAllKnownMonstersDefeat();
  void UpdateDefeatedEnemyStatUpgrades();
  float GetStatUpgradeFromDefeatedMonsters(std::string_view statID) const;
  void AddUniqueLegendaryToGuildCollection(std::string_view uniqueLegendaryID);
  bool IsUniqueLegendaryInGuildCollection(std::string_view uniqueLegendaryID) const;
  /// Fills the collection of a save from before there was one.
  void CheckInventoryForLegendaryIDs();
  bool IsMainCharacterTheBestInSkill(std::string_view skillID) const;
  /// The earliest in the roster among equals.
  CharacterPtr GetSkillMasterInRoster(std::string_view skillID) const;

  // Lifetime statistics (guild_manager_statistics.cpp).
  std::int64_t ClampLongData(std::int64_t dataAmount) const;
  void DataAdd(LifetimeCounter counter, std::int64_t amount);
  /// The counter as the statistics page prints it.
  std::string DataGetTotal(LifetimeCounter counter) const;

  // `DataAddKills(amount)` and so on, for every counter.
  // clang-format off
#define ADD(name) void DataAdd##name(std::int64_t amount) { DataAdd(&LifetimeCounters::guildDataTotal##name, amount); }
  ADD(DungeonTime) ADD(DungeonRuns) ADD(DungeonFloors) ADD(DungeonSuccesses) ADD(DungeonFailures)
  ADD(DungeonLevelUps) ADD(DungeonExp) ADD(DungeonEvents) ADD(SecretEvents) ADD(Encounters) ADD(Ambushes)
  ADD(Advantages) ADD(ChestsOpened) ADD(ChestsUnlocked) ADD(MimicsFound) ADD(TrapsDisarmed) ADD(TrapsSprung)
  ADD(TreasureFloors) ADD(ItemsGained) ADD(LegendariesFound) ADD(BossKills) ADD(EliteKills) ADD(Kills) ADD(Deaths)
  ADD(Revives) ADD(DamageDealt) ADD(DamageTaken) ADD(Healing) ADD(Crits) ADD(AbilityUses) ADD(Blocks) ADD(Dodges)
  ADD(Misses) ADD(StatusesGained) ADD(SkillLevelUps) ADD(SkillExpGained) ADD(CurrencyGained) ADD(CurrencySpent)
  ADD(EquipmentUpgrades) ADD(UtilityUses)
#undef ADD

 private:
  struct StatUpgrade {
    // clang-format on
    const StatInfo* stat = nullptr;
    const GuildUpgradeInfo* upgrade = nullptr;
  };
  struct DefeatBonus {
    const StatInfo* stat = nullptr;
    float amount = 0;
  };

  float BonusOf(const GuildUpgradeInfo& upgrade) const;

  bool hasInitializedBefore_ = false;
  OrderedTable<const GuildUpgradeInfo*> guildUpgradeDatabaseDictionary_;
  OrderedTable<StatUpgrade> upgradesByStat_;
  OrderedTable<DefeatBonus> statUpgradesFromDefeatedMonsters_;
};

}  // namespace qm
