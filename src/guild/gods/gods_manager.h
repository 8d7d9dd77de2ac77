#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "characters/character_types.h"
#include "engine/core/ordered_table.h"
#include "engine/core/signal.h"
#include "frame/singleton.h"

namespace qm {

class GodSaveData;
class RecordReader;
struct GodAbilityInfo;
struct GodInfo;

/// The guild's favour with the gods. What adventurers do earns a god experience; each level is a point to spend at the
/// shrine, and makes the god's ability quicker and stronger.
class GodsManager : public Singleton<GodsManager> {
 public:
  /// The charge that the ability of a god at level 0 needs, and so the most there can be.
  static constexpr int kFullCharge = 2000;

  std::vector<const GodInfo*> godDatabaseList;  // shrines, statues and events name a god by its place here
  std::vector<const GodAbilityInfo*> godAbilityDatabaseList;
  int GodAbilityLevelRequirement = 25;
  int maxGodLevel = 500;
  int maxGodExp = 999'999'999;
  int maxGodPlusUpgrade = 13;
  float godAbilityBonusPerLevel = 0.01f;

  /// Carries the god's id, and whether the gain also charges that god's ability. Raised at the top level too.
  Signal<std::string_view, bool> godExpGained;

  void Read(RecordReader& in);
  void Initialize();
  /// Puts right what a loaded game holds about gods, upgrades and abilities that no longer exist.
  void RunSanityCheck();

  /// The first god for an unknown id.
  const GodInfo* GetGodInfo(std::string_view godID) const;
  /// Null for an unknown id.
  const GodAbilityInfo* GetGodAbilityInfo(std::string_view godabilityID) const;
  void MakeGodDataIfNoneExist(std::string_view godID);
  GodSaveData& GetGodSaveData(std::string_view godID);
  bool AreGodShrinesUnlocked() const;

  // Experience and levels.
  int GetGodLevel(std::string_view godID);
  int GetCurrentGodExp(std::string_view godID);
  int GetGodExpNeeded(std::string_view godID);
  bool IsGodAtMax(std::string_view godID);
  /// Returns the experience given. An override of 1 or more replaces the size.
  int GainGodExp(std::string_view godID, ExpGainAmountType expAmountType, int expAmountOverride, bool increasebar);
  /// Rewards the god of the equipped ability for a battle won.
  void GainSurvivalExp();
  void AddGodExp(std::string_view godID, int expAmount);
  void RemoveGodExp(std::string_view godID, int expAmount);
  void AddGodLevel(std::string_view godID, int levelAmount);
  void CheckAllGodsMaxedAchievement();

  // The god's ability.
  bool CanEquipGodAbility(std::string_view godabilityID);
  int GetGodAbilityMaxPower(std::string_view godID);
  /// A fraction of the ability's power.
  float GetGodAbilityBonus(std::string_view godID);
  std::string GetGodAbilityBonusString(std::string_view godID);

  // The shrine (gods_manager_shrine.cpp). Spending checks no limits; the shrine screen does.
  int GetPointsSpentOnUpgrade(std::string_view godID, std::string_view upgradeID);
  int GetTotalPointsSpentOnUpgrades(std::string_view godID);
  int GetUnusedUpgradePointsOfGod(std::string_view godID);
  int GetMaxPointsForUpgrades() const { return 250; }
  void PutPointsIntoStatUpgrade(std::string_view godID, std::string_view upgradeID, int amount);
  void ResetUpgradePoints(std::string_view godID);
  float GetTotalBaseUpgradedStat(std::string_view godID, std::string_view upgradeID);
  float GetTotalPerAscendancyStatBonus(std::string_view godID, std::string_view upgradeID);
  /// Adds what every shrine gives a member of that ascendancy level to its base stats, indexed like the stat list.
  void AddShrineBonuses(std::span<float> base, int ascendancy);

  int GetGodPlusUpgrade(std::string_view godID);
  float GetGodBonusesMultiplier(std::string_view godID);
  void AddGodPlusUpgrade(std::string_view godID);
  bool IsGodAtMaxPlusUpgrade(std::string_view godID);
  bool AreAllGodsAtPlusUpgrade(int plusUpgradeLevel);

 private:
  bool hasInitializedBefore_ = false;
  OrderedTable<const GodInfo*> godDatabaseDictionary_;
  OrderedTable<const GodAbilityInfo*> godAbilityDatabaseDictionary_;
};

}  // namespace qm
