/*
 * Looks up gods and their abilities, and turns experience into levels. Initialize must run first,
 * since it fills the lists and dictionaries that the other methods search; RunSanityCheck then
 * compares a loaded save with them. Progress itself lives in the save's records, reached through
 * GetGodSaveData. A gain goes through GainGodExp, which scales it, adds it, trades it for levels
 * and then raises godExpGained.
 */
#include "guild/gods/gods_manager.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "characters/definitions/stat_info.h"
#include "dungeons/ids/dungeon_ids.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/number_format.h"
#include "engine/data/definitions.h"
#include "engine/data/record_reader.h"
#include "frame/extensions.h"
#include "guild/achievements/achievement_manager.h"
#include "guild/gods/god_ability_info.h"
#include "guild/gods/god_info.h"
#include "guild/gods/god_save_data.h"
#include "guild/ids/achievement_ids.h"
#include "save/save_file.h"
#include "save/tally.h"

namespace qm {
namespace {

// Passed as an override, so it replaces the base of 4 that a High gain would have.
constexpr int kGodSurvivalExp = 25;

int BaseGodExp(ExpGainAmountType size) {
  if (size == ExpGainAmountType::High) return 4;
  return size == ExpGainAmountType::Normal ? 2 : 1;
}

// Nothing is handed back explicitly: unused points are the level minus the points spent, so
// dropping an entry frees them. At level 30 with 12 points in a removed stat and 18 elsewhere, the
// unused points go from 0 to 12.
void RefundRemovedUpgrades(const GodInfo& god, GodSaveData& record) {
  // The ids are copied out first, because removing entries inside the loop would change the table
  // while it is being walked.
  std::vector<std::string> removed;
  for (const auto& entry : record.upgradePointsSpent) {
    const auto isThisOne = [&](const GodStatUpgrade& upgrade) { return upgrade.stat->statID == entry.first; };
    if (std::ranges::none_of(god.statUpgrades, isThisOne)) removed.push_back(entry.first);
  }
  for (const std::string& upgradeID : removed) {
    Log::Info("Refunded points for {}'s {}!", god.godID, upgradeID);
    record.upgradePointsSpent.Remove(upgradeID);
  }
}

}  // namespace

void GodsManager::Read(RecordReader& in) {
  in.Field("GodAbilityLevelRequirement", GodAbilityLevelRequirement);
  in.Field("maxGodLevel", maxGodLevel);
  in.Field("maxGodExp", maxGodExp);
  in.Field("maxGodPlusUpgrade", maxGodPlusUpgrade);
  in.Field("godAbilityBonusPerLevel", godAbilityBonusPerLevel);
}

void GodsManager::Initialize() {
  // The flag is set before the work starts, so a second call returns at once and the lists are not
  // rebuilt.
  if (std::exchange(hasInitializedBefore_, true)) return;
  Definitions::Current().ReadSettings("GodsManager", *this);
  godDatabaseList = Definitions::Current().All<GodInfo>();
  godAbilityDatabaseList = Definitions::Current().All<GodAbilityInfo>();
  for (const GodInfo* god : godDatabaseList) godDatabaseDictionary_[god->godID] = god;
  for (const GodAbilityInfo* one : godAbilityDatabaseList) godAbilityDatabaseDictionary_[one->abilityID] = one;
}

// Needs the dictionaries filled: before Initialize, every saved god would count as removed and the
// equipped ability would be dropped.
void GodsManager::RunSanityCheck() {
  SaveFile& save = *SaveFile::Instance;
  for (const auto& [godID, record] : save.godSaveDatas) {
    if (const auto* god = godDatabaseDictionary_.Find(godID)) {
      RefundRemovedUpgrades(**god, *record);
    } else {
      // The record stays in the save; only the log tells of it.
      Log::Error("God \"{}\" was removed?", godID);
    }
  }
  if (!godAbilityDatabaseDictionary_.Contains(save.godAbilityEquipped)) save.godAbilityEquipped = kNoGodAbility;
  // The bound here is the charge for a god at level 0, not the lower one that the equipped god's
  // level may allow.
  save.godAbilityPower = std::clamp(save.godAbilityPower, 0, kFullCharge);
}

const GodInfo* GodsManager::GetGodInfo(std::string_view godID) const {
  if (const auto* god = godDatabaseDictionary_.Find(godID)) return *god;
  // The fallback needs at least one god, so an empty list ends in an exception rather than a bad
  // pointer.
  if (godDatabaseList.empty()) throw Error("no gods are defined");
  Log::Info("No God Info found for ID: {}", godID);
  return godDatabaseList.front();
}

const GodAbilityInfo* GodsManager::GetGodAbilityInfo(std::string_view godabilityID) const {
  if (const auto* ability = godAbilityDatabaseDictionary_.Find(godabilityID)) return *ability;
  // Having no ability is an ordinary state, so that id gives null without a log line.
  if (godabilityID != kNoGodAbility) Log::Info("No God Info found for ID: {}", godabilityID);
  return nullptr;
}

void GodsManager::MakeGodDataIfNoneExist(std::string_view godID) { GetGodSaveData(godID); }

// Creates the record on first use, so even the plain getters built on this can add an entry to the
// save, and none of them can be const.
GodSaveData& GodsManager::GetGodSaveData(std::string_view godID) {
  auto& record = SaveFile::Instance->godSaveDatas[godID];
  if (!record) record = std::make_shared<GodSaveData>();
  return *record;
}

bool GodsManager::AreGodShrinesUnlocked() const {
  return DungeonManager::Instance->HasDungeonBeenCleared(DungeonId::kDungeon2);
}

int GodsManager::GetGodLevel(std::string_view godID) { return GetGodSaveData(godID).godLevel; }

int GodsManager::GetCurrentGodExp(std::string_view godID) { return GetGodSaveData(godID).godExp; }

// Level 0 needs 125 to advance and level 3 needs 500.
int GodsManager::GetGodExpNeeded(std::string_view godID) { return 125 * (GetGodLevel(godID) + 1); }

bool GodsManager::IsGodAtMax(std::string_view godID) { return GetGodLevel(godID) >= maxGodLevel; }

// While the shrines are locked nothing happens and no signal goes out. Otherwise, a god at level 0
// with 100 experience who gains 300 has 400 against a need of 125, and so rises three levels and
// keeps 25.
int GodsManager::GainGodExp(std::string_view godID, ExpGainAmountType expAmountType, int expAmountOverride,
                            bool increasebar) {
  if (!AreGodShrinesUnlocked()) return 0;
  int amount = 0;
  if (!IsGodAtMax(godID)) {
    const int base = expAmountOverride >= 1 ? expAmountOverride : BaseGodExp(expAmountType);
    amount = Extensions::ToRoundedCappedInt(SaveFile::Instance->worldExperienceRate * static_cast<float>(base));
    // A low rate can round a small gain down to nothing; the lower bound makes it at least 1.
    amount = std::clamp(amount, 1, maxGodExp);

    // Every level of one gain costs what the first did.
    const int needed = GetGodExpNeeded(godID);
    AddGodExp(godID, amount);
    // The second test stops the loop at the top level, and what is left of the experience then
    // stays on the record.
    while (GetCurrentGodExp(godID) >= needed && !IsGodAtMax(godID)) {
      RemoveGodExp(godID, needed);
      AddGodLevel(godID, 1);
    }
  }
  // Raised after the levels are settled, so listeners read the final values.
  godExpGained.Raise(godID, increasebar);
  return amount;
}

void GodsManager::GainSurvivalExp() {
  if (const GodAbilityInfo* ability = GetGodAbilityInfo(SaveFile::Instance->godAbilityEquipped)) {
    GainGodExp(ability->god->godID, ExpGainAmountType::High, kGodSurvivalExp, true);
  }
}

void GodsManager::AddGodExp(std::string_view godID, int expAmount) {
  int& exp = GetGodSaveData(godID).godExp;
  exp = Tally::Sum(exp, expAmount, 0, maxGodExp);
}

void GodsManager::RemoveGodExp(std::string_view godID, int expAmount) {
  int& exp = GetGodSaveData(godID).godExp;
  // Widened before the sign is turned, because the lowest int has no positive counterpart in an
  // int.
  exp = Tally::Sum(exp, -std::int64_t{expAmount}, 0, maxGodExp);
}

void GodsManager::AddGodLevel(std::string_view godID, int levelAmount) {
  int& level = GetGodSaveData(godID).godLevel;
  level = Tally::Sum(level, levelAmount, 0, maxGodLevel);
  // Each change of level may be the last one missing, so the achievement is tested here.
  CheckAllGodsMaxedAchievement();
}

void GodsManager::CheckAllGodsMaxedAchievement() {
  if (std::ranges::all_of(godDatabaseList, [this](const GodInfo* god) { return IsGodAtMax(god->godID); })) {
    AchievementManager::Instance->CompleteAchievement(AchievementId::kPolytheist);
  }
}

bool GodsManager::CanEquipGodAbility(std::string_view godabilityID) {
  if (godabilityID == kNoGodAbility) return true;
  const GodAbilityInfo* ability = GetGodAbilityInfo(godabilityID);
  return ability && GetGodLevel(ability->god->godID) >= GodAbilityLevelRequirement;
}

// The charge needed falls in step with the level, down to half at the top. With a top level of
// 500, level 250 needs 2000 * (1 - 0.25) = 1500 and level 500 needs 1000.
int GodsManager::GetGodAbilityMaxPower(std::string_view godID) {
  if (godID.empty()) return kFullCharge;
  const float saved = 0.5f * static_cast<float>(GetGodLevel(godID)) / static_cast<float>(maxGodLevel);
  return std::max(Extensions::ToRoundedCappedInt(kFullCharge * (1 - saved)), 1);
}

// At 0.01 per level, level 50 gives 0.5, which the string form shows as a percentage.
float GodsManager::GetGodAbilityBonus(std::string_view godID) {
  return godAbilityBonusPerLevel * static_cast<float>(GetGodLevel(godID));
}

std::string GodsManager::GetGodAbilityBonusString(std::string_view godID) {
  return FormatNumber(GetGodAbilityBonus(godID) * 100, "0.0") + "%";
}

}  // namespace qm
