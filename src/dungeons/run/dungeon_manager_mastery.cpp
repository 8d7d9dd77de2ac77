/*
 * Keeps each dungeon's progress in the save file: experience, level, upgrade points, speed and
 * whether it has been cleared. Plain reads mostly go through PeekDungeonRecord, which leaves the
 * save as it is, while GetDungeonSaveData creates a missing record and serves all changes.
 * Experience enters through GainDungeonExp, which applies the bonuses and then trades experience
 * for levels. Those levels in turn are the points that can be spent on dungeon upgrades.
 */
#include <algorithm>
#include <memory>

#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/definitions/dungeon_upgrade_info.h"
#include "dungeons/expeditions/expedition_manager.h"
#include "dungeons/mastery/dungeon_save_data.h"
#include "dungeons/run/dungeon_manager.h"
#include "frame/extensions.h"
#include "guild/achievements/achievement_manager.h"
#include "guild/guild_manager.h"
#include "guild/ids/achievement_ids.h"
#include "guild/ids/guild_upgrade_ids.h"
#include "save/save_file.h"
#include "save/tally.h"

namespace qm {
namespace {

constexpr int kSecondHomeLevel = 100;
constexpr int kMaxPointsOfUnknownUpgrade = 100;

/// A dungeon never visited has no record, and reads as a new one.
const DungeonSaveData& PeekDungeonRecord(std::string_view dungeonID) {
  static const DungeonSaveData kUnvisited;
  // Find is used instead of the index operator, so asking about an unknown dungeon does not add an
  // entry to the save. All unvisited dungeons share one constant default record.
  const auto* record = SaveFile::Instance->dungeonSaveDatas.Find(dungeonID);
  return record ? **record : kUnvisited;
}

int BaseMasteryExp(ExpGainAmountType size) {
  if (size == ExpGainAmountType::High) return 15;
  // Any size other than High and Normal counts as the smallest, worth 2.
  return size == ExpGainAmountType::Normal ? 10 : 2;
}

}  // namespace

// Called only for its side effect: the lookup creates the record, and the returned reference is
// dropped.
void DungeonManager::MakeDungeonDataIfNoneExist(std::string_view dungeonID) { GetDungeonSaveData(dungeonID); }

DungeonSaveData& DungeonManager::GetDungeonSaveData(std::string_view dungeonID) {
  // Indexing adds an empty slot for a new dungeon. Because it is held by reference, the record
  // made on the next line lands in the save file itself.
  auto& record = SaveFile::Instance->dungeonSaveDatas[dungeonID];
  if (!record) record = std::make_shared<DungeonSaveData>();
  return *record;
}

// This grants experience to the current dungeon instead of reading it. The signal is raised last,
// when both the record and the expedition's total are up to date, and also when a maxed-out
// dungeon gained 0.
void DungeonManager::GetMasteryExp(ExpGainAmountType size) {
  const int gained = GainDungeonExp(CurrentDungeonID(), size, 0);
  ExpeditionManager::Instance->dungeonExpeditionData.AddDungeonMasteryGainedData(gained);
  masteryGained.Raise();
}

int DungeonManager::GainDungeonExp(std::string_view dungeonID, ExpGainAmountType expAmountType, int expAmountOverride) {
  if (IsDungeonMaxedOut(dungeonID)) return 0;

  // An override of 1 or more replaces the amount for the size; 0, as GetMasteryExp passes, means
  // to go by the size.
  const int base = expAmountOverride >= 1 ? expAmountOverride : BaseMasteryExp(expAmountType);
  const float guildBonus = GuildManager::Instance->GetBonusFromGuildUpgrade(GuildUpgradeId::kDungeonExp);
  // The result is rounded after each factor. A Normal gain of 10 with a guild bonus of 0.5 gives
  // 15, and a world rate of 2 makes it 30. The clamp then guarantees at least 1, even with a rate
  // of zero.
  int gain = Extensions::ToRoundedCappedInt((1 + guildBonus) * static_cast<float>(base));
  gain = Extensions::ToRoundedCappedInt(static_cast<float>(gain) * SaveFile::Instance->worldExperienceRate);
  gain = std::clamp(gain, 1, maxDungeonExp);

  // Every level of one gain costs what the first did.
  const int needed = GetDungeonExpNeeded(dungeonID);
  AddDungeonExp(dungeonID, gain);
  // One gain can bring several levels. At level 0 with 40 stored, a gain of 120 makes 160, and at
  // a price of 50 that is three levels with 10 left over, provided the caps are not reached. The
  // second check stops at the top level and leaves the remaining experience in the record.
  while (GetDungeonExp(dungeonID) >= needed && !IsDungeonMaxedOut(dungeonID)) {
    RemoveDungeonExp(dungeonID, needed);
    AddDungeonLevel(dungeonID, 1);
  }
  return gain;
}

void DungeonManager::AddDungeonExp(std::string_view dungeonID, int amount) {
  int& exp = GetDungeonSaveData(dungeonID).dungeonExp;
  exp = Tally::Sum(exp, amount, 0, maxDungeonExp);
}

void DungeonManager::RemoveDungeonExp(std::string_view dungeonID, int amount) {
  int& exp = GetDungeonSaveData(dungeonID).dungeonExp;
  // The amount is widened to 64 bits before its sign is turned, since negating the smallest int
  // would overflow.
  exp = Tally::Sum(exp, -std::int64_t{amount}, 0, maxDungeonExp);
}

void DungeonManager::AddDungeonLevel(std::string_view dungeonID, int amount) {
  int& level = GetDungeonSaveData(dungeonID).dungeonLevel;
  level = Tally::Sum(level, amount, 0, maxDungeonLevel);
}

int DungeonManager::GetDungeonLevel(std::string_view dungeonID) const {
  const int level = PeekDungeonRecord(dungeonID).dungeonLevel;
  // Reading the level also completes the achievement, and does so again on every read from level
  // 100 up. GetDungeonExpNeeded and IsDungeonMaxedOut read the level through here, so they can
  // trigger it too.
  if (level >= kSecondHomeLevel) AchievementManager::Instance->CompleteAchievement(AchievementId::kSecondHome);
  return level;
}

int DungeonManager::GetDungeonExp(std::string_view dungeonID) const { return PeekDungeonRecord(dungeonID).dungeonExp; }

int DungeonManager::GetDungeonExpNeeded(std::string_view dungeonID) const {
  const int level = GetDungeonLevel(dungeonID);
  // The price rises by 50 a level and doubles above level 100, not at it: level 0 needs 50, level
  // 100 needs 5050 and level 101 needs 10200.
  return (50 * level + 50) * (level > 100 ? 2 : 1);
}

bool DungeonManager::IsDungeonMaxedOut(std::string_view dungeonID) const {
  return GetDungeonLevel(dungeonID) >= maxDungeonLevel;
}

// Returns null for an unknown ID; each caller chooses its own fallback for that.
const DungeonUpgradeInfo* DungeonManager::FindUpgrade(std::string_view upgradeID) const {
  const auto found = std::ranges::find(dungeonUpgrades, upgradeID, &DungeonUpgradeInfo::upgradeID);
  return found == dungeonUpgrades.end() ? nullptr : *found;
}

float DungeonManager::GetDungeonUpgradeEffectStat(std::string_view upgradeID) {
  const DungeonUpgradeInfo* upgrade = FindUpgrade(upgradeID);
  // The effect grows evenly with the points: 5 points at 0.02 each give 0.1. An unknown upgrade
  // has no effect.
  return upgrade ? upgrade->amountPerPoint * static_cast<float>(GetDungeonPointsSpentOnUpgrade(upgradeID)) : 0;
}

int DungeonManager::GetDungeonPointsSpentOnUpgrade(std::string_view upgradeID) {
  // Outside a dungeon there is no record to consult, so no points count as spent and upgrade
  // effects come to 0.
  return currentDungeon ? GetDungeonSaveData(CurrentDungeonID()).GetPointsSpentInUpgrade(upgradeID) : 0;
}

int DungeonManager::GetMaxDungeonPointsForUpgrade(std::string_view upgradeID) const {
  const DungeonUpgradeInfo* upgrade = FindUpgrade(upgradeID);
  return upgrade ? upgrade->maxPoints : kMaxPointsOfUnknownUpgrade;
}

bool DungeonManager::CanDungeonUpgradeAppearInBossDungeon(std::string_view upgradeID) const {
  const DungeonUpgradeInfo* upgrade = FindUpgrade(upgradeID);
  return upgrade && upgrade->appearInBossDungeons;
}

void DungeonManager::UpgradeDungeonEffect(std::string_view upgradeID, int amount) {
  GetDungeonSaveData(CurrentDungeonID()).SpendUpgradePoint(upgradeID, amount);
}

int DungeonManager::GetUpgradePointsOfDungeon(std::string_view dungeonID) {
  const DungeonSaveData& record = GetDungeonSaveData(dungeonID);
  // Free points are worked out afresh, not stored: each level is worth one, so level 12 with 9
  // spent leaves 3.
  return record.dungeonLevel - record.GetTotalPointsSpentOnUpgrades();
}

void DungeonManager::ClearCurrentDungeon() { ClearDungeon(CurrentDungeonID()); }

// Clearing here means marking the dungeon as beaten; nothing in its record is erased.
void DungeonManager::ClearDungeon(std::string_view dungeonID) { GetDungeonSaveData(dungeonID).hasBeenCleared = true; }

bool DungeonManager::HasDungeonBeenCleared(std::string_view dungeonID) const {
  return PeekDungeonRecord(dungeonID).hasBeenCleared;
}

// Reading the speed leaves the save untouched, while setting it creates the record if there is
// none.
int DungeonManager::GetDungeonSpeed() const { return PeekDungeonRecord(CurrentDungeonID()).dungeonSpeed; }

void DungeonManager::SetDungeonSpeed(int speed) { GetDungeonSaveData(CurrentDungeonID()).dungeonSpeed = speed; }

}  // namespace qm
