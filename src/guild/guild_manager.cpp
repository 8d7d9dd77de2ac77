/*
 * Keeps the guild's upgrade board and turns its points into stat bonuses. InitializeGuild loads
 * the upgrades and indexes them by ID and by stat, and the lookups depend on those tables. The
 * points themselves live in the save file, so bonuses are worked out afresh from it at each call.
 * ApplyStatBonuses then combines the board with the bonuses from defeated monsters.
 */
#include "guild/guild_manager.h"

#include <utility>

#include "characters/character.h"
#include "characters/definitions/stat_info.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/data/definitions.h"
#include "engine/data/record_reader.h"
#include "frame/menu_manager.h"
#include "guild/guild_upgrade_info.h"
#include "guild/quests/quest_manager.h"
#include "save/save_file.h"
#include "save/tally.h"

namespace qm {

void GuildManager::Read(RecordReader& in) {
  in.Field("guildEmblemLayerA", guildEmblemLayerA);
  in.Field("guildEmblemLayerC", guildEmblemLayerC);
  in.Field("monsterDefeatedBonusThreshold", monsterDefeatedBonusThreshold);
  in.Field("monsterDefeatedBonusMax", monsterDefeatedBonusMax);
  in.Field("maxDataAmount", maxDataAmount);
}

void GuildManager::InitializeGuild() {
  // The exchange sets the flag and returns its old value, so every call after the first leaves at
  // once.
  if (std::exchange(hasInitializedBefore_, true)) return;
  Definitions::Current().ReadSettings("GuildManager", *this);
  guildUpgradeDatabaseList = Definitions::Current().All<GuildUpgradeInfo>();
  for (const GuildUpgradeInfo* upgrade : guildUpgradeDatabaseList) {
    guildUpgradeDatabaseDictionary_[upgrade->upgradeID] = upgrade;
    for (const StatInfo* stat : upgrade->upgradeStats) {
      // Keeping one upgrade per stat means ApplyStatBonuses multiplies a stat once at most.
      if (!upgradesByStat_.Contains(stat->statID)) upgradesByStat_[stat->statID] = {stat, upgrade};
    }
  }
}

const GuildUpgradeInfo* GuildManager::GetGuildUpgrade(std::string_view guildUpgradeID) const {
  const auto* upgrade = guildUpgradeDatabaseDictionary_.Find(guildUpgradeID);
  // Find gives a pointer to the stored pointer, hence the extra dereference; an unknown ID gives
  // null.
  return upgrade ? *upgrade : nullptr;
}

int GuildManager::GetGuildUpgradePointsPerRank() const { return SaveFile::Instance->worldGuildPoints; }

int GuildManager::GetSpentGuildUpgradePoints() const { return Tally::Total(SaveFile::Instance->guildUpgradePoints); }

int GuildManager::GetUnspentGuildUpgradePoints() const {
  // Level 0 already counts as one rank. At level 4 with 3 points per rank, 2 completed big boss
  // quests and 10 points spent, 5 * 3 + 2 - 10 leaves 7. The 64-bit steps keep the product from
  // overflowing.
  const std::int64_t ranks = std::int64_t{SaveFile::Instance->guildQuestLevel} + 1;
  const std::int64_t earned =
      ranks * GetGuildUpgradePointsPerRank() + QuestManager::Instance->GetAmountOfCompletedBigBossQuests();
  return Tally::Sum(earned, -std::int64_t{GetSpentGuildUpgradePoints()});
}

int GuildManager::GetPointsInGuildUpgrade(const GuildUpgradeInfo& upgrade) const {
  return SaveFile::Instance->guildUpgradePoints.GetOr(upgrade.upgradeID);
}

void GuildManager::AllocateBuildUpgrade(const GuildUpgradeInfo& upgrade) {
  Tally::Add(SaveFile::Instance->guildUpgradePoints, upgrade.upgradeID, 1);
  UpdateStatsOfAllGuildMembers();
}

void GuildManager::ResetAllGuildUpgradePoints() { SaveFile::Instance->guildUpgradePoints.clear(); }

void GuildManager::UpdateStatsOfAllGuildMembers() {
  // The defeat bonuses are refreshed first, so members are updated against the new values.
  UpdateDefeatedEnemyStatUpgrades();
  for (const CharacterPtr& member : SaveFile::Instance->characterRoster) member->UpdateStats();
}

float GuildManager::BonusOf(const GuildUpgradeInfo& upgrade) const {
  return upgrade.amountPerUpgrade * static_cast<float>(GetPointsInGuildUpgrade(upgrade));
}

float GuildManager::GetBonusFromGuildUpgrade(std::string_view guildUpgradeID) const {
  if (const GuildUpgradeInfo* upgrade = GetGuildUpgrade(guildUpgradeID)) return BonusOf(*upgrade);
  Log::Info("{} does not exist in database", guildUpgradeID);
  return 0;
}

float GuildManager::GetStatBonusFromGuildUpgrades(std::string_view statID) const {
  const StatUpgrade* entry = upgradesByStat_.Find(statID);
  // A multiplier, so a stat that no upgrade lists gets the neutral 1, unlike
  // GetBonusFromGuildUpgrade, which returns a bare bonus and 0 for an unknown ID.
  return entry ? 1 + BonusOf(*entry->upgrade) : 1;
}

void GuildManager::ApplyStatBonuses(std::span<float> totals) const {
  for (const auto& [statID, entry] : upgradesByStat_) {
    // Multiplying comes before adding, so defeat bonuses are not scaled by the board: a total of
    // 100 with 5 points at 0.02 becomes 110, and a defeat bonus of 5 makes it 115. Stats whose
    // index lies outside the span are skipped.
    if (HasIndex(totals, entry.stat->index)) totals[entry.stat->index] *= 1 + BonusOf(*entry.upgrade);
  }
  // On the title screen the totals get the board's multipliers alone.
  if (MenuManager::Instance->IsOnTitleScreen()) return;
  for (const auto& [statID, bonus] : statUpgradesFromDefeatedMonsters_) {
    if (HasIndex(totals, bonus.stat->index)) totals[bonus.stat->index] += bonus.amount;
  }
}

}  // namespace qm
