/*
 * Works out what the points and plus upgrades of each god's shrine are worth. Points are stored by
 * stat id in the god's record, and the amounts are computed from them on each call, so nothing
 * needs refreshing after points are spent or reset. ShrineAmount holds the formula that both the
 * single-stat queries and AddShrineBonuses use, which keeps what is displayed in line with what is
 * applied.
 */
#include <algorithm>

#include "characters/definitions/stat_info.h"
#include "engine/core/lists.h"
#include "frame/extensions.h"
#include "guild/gods/god_info.h"
#include "guild/gods/god_save_data.h"
#include "guild/gods/gods_manager.h"
#include "save/tally.h"

namespace qm {
namespace {

// Each plus adds a fifth: a plus of 3 gives 1.6.
float PlusMultiplierOf(const GodSaveData& record) { return 1 + 0.2f * static_cast<float>(record.plusUpgrade); }

/// Each point is worth one per cent more for every point in the upgrade.
float ShrineAmount(const GodStatUpgrade& upgrade, int points, const GodSaveData& record) {
  const auto p = static_cast<float>(points);
  // With 50 points, 2 per point and a plus of 1, this is 1.2 * (1.5 * 100) = 180.
  const float amount = PlusMultiplierOf(record) * ((p / 100 + 1) * (upgrade.amountPerUpgrade * p));
  // Plain stats are rounded to whole numbers; the other display types keep their fraction, which
  // rounding could wipe out.
  if (upgrade.stat->statDisplayType != StatDisplayType::Normal) return amount;
  return static_cast<float>(Extensions::ToRoundedCappedInt(amount));
}

}  // namespace

int GodsManager::GetPointsSpentOnUpgrade(std::string_view godID, std::string_view upgradeID) {
  return GetGodSaveData(godID).GetPointsSpentInUpgrade(upgradeID);
}

// Counts only the upgrades the god now offers, whereas the record's own total counts each entry it
// holds.
int GodsManager::GetTotalPointsSpentOnUpgrades(std::string_view godID) {
  int total = 0;
  for (const GodStatUpgrade& upgrade : GetGodInfo(godID)->statUpgrades) {
    total = Tally::Sum(total, GetPointsSpentOnUpgrade(godID, upgrade.stat->statID));
  }
  return total;
}

int GodsManager::GetUnusedUpgradePointsOfGod(std::string_view godID) {
  const GodSaveData& record = GetGodSaveData(godID);
  // Derived rather than stored, so clearing the spent points is all a reset has to do. It goes
  // below zero if more is spent than the level allows.
  return record.godLevel - record.GetTotalPointsSpentOnUpgrades();
}

void GodsManager::PutPointsIntoStatUpgrade(std::string_view godID, std::string_view upgradeID, int amount) {
  GetGodSaveData(godID).SpendUpgradePoint(upgradeID, amount);
}

void GodsManager::ResetUpgradePoints(std::string_view godID) { GetGodSaveData(godID).ClearUpgradePoints(); }

float GodsManager::GetTotalBaseUpgradedStat(std::string_view godID, std::string_view upgradeID) {
  const GodSaveData& record = GetGodSaveData(godID);
  const int points = record.GetPointsSpentInUpgrade(upgradeID);
  // With no points the answer is known, so the upgrade is not looked up.
  return points == 0 ? 0 : ShrineAmount(GetGodInfo(godID)->GetStatUpgrade(upgradeID), points, record);
}

float GodsManager::GetTotalPerAscendancyStatBonus(std::string_view godID, std::string_view upgradeID) {
  const float amount = GetTotalBaseUpgradedStat(godID, upgradeID);
  return amount == 0 ? 0 : amount * GetGodInfo(godID)->GetStatUpgrade(upgradeID).perAscendencyScale;
}

// Adds to what the span already holds, so running it twice on the same stats counts the shrines
// twice.
void GodsManager::AddShrineBonuses(std::span<float> base, int ascendancy) {
  for (const GodInfo* god : godDatabaseList) {
    const GodSaveData& record = GetGodSaveData(god->godID);
    for (const GodStatUpgrade& upgrade : god->statUpgrades) {
      const StatInfo& stat = *upgrade.stat;
      // Stats barred from characters, and those whose index lies outside the span, are passed
      // over.
      if (stat.DisallowOnCharacters || !HasIndex(base, stat.index)) continue;
      const float amount = ShrineAmount(upgrade, record.GetPointsSpentInUpgrade(stat.statID), record);
      // An amount of 180 with a scale of 0.5 at ascendancy 2 adds 180 + 180 * 0.5 * 2 = 360.
      base[stat.index] += amount + amount * upgrade.perAscendencyScale * static_cast<float>(ascendancy);
    }
  }
}

int GodsManager::GetGodPlusUpgrade(std::string_view godID) { return GetGodSaveData(godID).plusUpgrade; }

float GodsManager::GetGodBonusesMultiplier(std::string_view godID) { return PlusMultiplierOf(GetGodSaveData(godID)); }

void GodsManager::AddGodPlusUpgrade(std::string_view godID) {
  // The limit is enforced here, so a call at the maximum changes nothing.
  if (!IsGodAtMaxPlusUpgrade(godID)) GetGodSaveData(godID).IncreasePlusUpgrade();
}

bool GodsManager::IsGodAtMaxPlusUpgrade(std::string_view godID) {
  return GetGodPlusUpgrade(godID) >= maxGodPlusUpgrade;
}

bool GodsManager::AreAllGodsAtPlusUpgrade(int plusUpgradeLevel) {
  return std::ranges::all_of(godDatabaseList,
                             [&](const GodInfo* god) { return GetGodPlusUpgrade(god->godID) >= plusUpgradeLevel; });
}

}  // namespace qm
