#pragma once

#include <bitset>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "characters/character_types.h"
#include "dungeons/run/dungeon_log_entry.h"
#include "engine/core/signal.h"
#include "engine/scene/routine.h"
#include "frame/singleton.h"

namespace qm {

class DungeonSaveData;
class RecordReader;
struct AbilityInfo;
struct DungeonEvent;
struct DungeonInfo;
struct DungeonStyle;
struct DungeonUpgradeInfo;
struct MonsterInfo;
struct PerkInfo;
struct StatusEffectInfo;

enum class DungeonState { Exploring, Combat, Display };

/// Knows every dungeon and the guild's mastery of each, and holds the state and the log of the run in progress.
class DungeonManager : public Singleton<DungeonManager> {
 public:
  // Authored.
  const DungeonEvent* bossEvent = nullptr;
  const DungeonEvent* bossChest1 = nullptr;  // of ordinary dungeons
  const DungeonEvent* bossChest2 = nullptr;  // of boss dungeons
  const DungeonEvent* abyssCheckpointEvent = nullptr;
  const MonsterInfo* mimicMonster = nullptr;
  std::vector<const DungeonInfo*> dungeonDatabase;
  std::vector<const DungeonInfo*> bossDungeonDatabase;
  std::vector<const DungeonInfo*> postgameDungeonDatabase;
  std::vector<const DungeonInfo*> expeditionDungeonDatabase;
  std::vector<const DungeonStyle*> dungeonStyleDatabase;
  std::vector<const DungeonUpgradeInfo*> dungeonUpgrades;
  std::vector<std::string> dungeonMapDatabase;
  std::vector<std::string> bossDungeonMapDatabase;
  std::vector<const MonsterInfo*> endlessDungeonMonsters;
  std::vector<const AbilityInfo*> endlessDungeonMonsterAbilities;
  std::vector<const PerkInfo*> endlessDungeonMonsterPerks;
  std::vector<std::string> endlessDungeonMiscObjects;
  int maxDungeonLevel = 200;
  int maxDungeonExp = 9'999'999;
  int dungeonLogLineLimit = 400;

  // The run.
  DungeonState currentDungeonState = DungeonState::Display;
  const DungeonInfo* currentDungeon = nullptr;  // also the one being prepared, or an expedition's being resolved
  const DungeonStyle* currentEndlessDungeonStyle = nullptr;
  std::vector<int> currentPartyNumbers;  // party loadout indices
  int currentDungeonFloor = 0;           // from 1
  int currentDungeonFloorsMax = 0;
  bool isTreasureFloor = false;
  bool usedUtilityItemThisEncounter = false;

  /// The current dungeon's mastery was raised by something the party did.
  Signal<> masteryGained;

  void OnWake() override;
  void Read(RecordReader& in);

  /// Null for an unknown id.
  const DungeonInfo* GetDungeon(std::string_view dungeonID) const;
  /// The first dungeon of all when the monster lives in none.
  const DungeonInfo* GetDungeonMonsterCanBeFoundAt(std::string_view raceID) const;

  /// True while the in-dungeon screen is open.
  bool IsInADungeon() const;
  const DungeonInfo* GetCurrentDungeon() const { return currentDungeon; }
  void SetCurrentDungeon(const DungeonInfo* dungeon) { currentDungeon = dungeon; }
  int GetCurrentDungeonFloor() const { return currentDungeonFloor; }
  DungeonState GetCurrentDungeonState() const { return currentDungeonState; }
  const std::vector<int>& GetCurrentPartyNumbers() const { return currentPartyNumbers; }
  const DungeonStyle* GetCurrentDungeonStyle() const;
  bool IsFinalDungeonFloor() const { return currentDungeonFloor >= currentDungeonFloorsMax; }
  bool IsATreasureFloor() const { return isTreasureFloor; }
  const DungeonEvent* GetBossChestEvent() const;
  float GetAbyssDungeonFloorEXPBonus() const;
  std::vector<const AbilityInfo*> GetRandomEndlessDungeonAbilities() const;
  std::vector<const PerkInfo*> GetRandomEndlessDungeonPerks() const;

  /// The members of the run's parties, living or not, in card order.
  std::vector<CharacterPtr> GetPartyMembers() const;
  int GetCurrentPartySize() const;
  /// The chance that a gathering spot gives one of its items twice.
  float GetWaykinPerkAdditionalItemEffect() const;

  // Mastery (dungeon_manager_mastery.cpp). A dungeon's record is made when it is first written.
  void MakeDungeonDataIfNoneExist(std::string_view dungeonID);
  DungeonSaveData& GetDungeonSaveData(std::string_view dungeonID);
  /// Mastery for something the party did in the current run.
  void GetMasteryExp(ExpGainAmountType size);
  /// Returns the experience added. An override of 1 or more replaces the size.
  int GainDungeonExp(std::string_view dungeonID, ExpGainAmountType expAmountType, int expAmountOverride);
  void AddDungeonExp(std::string_view dungeonID, int amount);
  void RemoveDungeonExp(std::string_view dungeonID, int amount);
  void AddDungeonLevel(std::string_view dungeonID, int amount);
  int GetDungeonLevel(std::string_view dungeonID) const;
  int GetDungeonExp(std::string_view dungeonID) const;
  int GetDungeonExpNeeded(std::string_view dungeonID) const;
  bool IsDungeonMaxedOut(std::string_view dungeonID) const;

  // Upgrades, all of the current dungeon unless one is named.
  float GetDungeonUpgradeEffectStat(std::string_view upgradeID);
  int GetDungeonPointsSpentOnUpgrade(std::string_view upgradeID);
  int GetMaxDungeonPointsForUpgrade(std::string_view upgradeID) const;
  bool CanDungeonUpgradeAppearInBossDungeon(std::string_view upgradeID) const;
  void UpgradeDungeonEffect(std::string_view upgradeID, int amount);
  int GetUpgradePointsOfDungeon(std::string_view dungeonID);

  void ClearCurrentDungeon();
  void ClearDungeon(std::string_view dungeonID);
  bool HasDungeonBeenCleared(std::string_view dungeonID) const;
  int GetDungeonSpeed() const;
  void SetDungeonSpeed(int speed);

  // The run log (dungeon_manager_log.cpp).
  void DrawToDungeonLog(std::string_view newMessage, MessageColor messageColor, DungeonLogEntryType type);
  void AddToDungeonLogString(std::string_view text, DungeonLogEntryType type);
  Routine DelayDrawToDungeonLog(std::string message, MessageColor messageColor, DungeonLogEntryType type);
  void DrawUseAbilityToDungeonLog(const Character& user, const Character& target, const AbilityInfo& ability,
                                  int effectAmount, DungeonLogAbilityHitEffect hitEffect);
  void DrawThornsReflectToDungeonLog(const Character& user, const Character& target, int effectAmount,
                                     DungeonLogAbilityHitEffect hitEffect);
  void DrawGainStatusEffectToDungeonLog(const Character& character, const StatusEffectInfo& statusEffect, float effect,
                                        float duration);
  void DrawGainItemsToDungeonLog(int itemsGained, int currencyGained);
  void DrawEnteredTheDungeonToDungeonLog();
  void DrawNextFloorToDungeonLog();
  void DrawFoundInvisibleToDungeonLog();
  void DrawSensedInvisibleToDungeonLog();
  /// Every line that is not filtered out, oldest first.
  std::string GetDungeonLogString() const;
  /// True when lines of that type are hidden.
  bool GetDungeonLogFilter(DungeonLogEntryType type) const;
  void SetDungeonLogFilter(DungeonLogEntryType type, bool value);
  void ToggleDungeonLogFilter(DungeonLogEntryType type);
  void ClearDungeonLog();

 private:
  const std::string& CurrentDungeonID() const;
  const DungeonUpgradeInfo* FindUpgrade(std::string_view upgradeID) const;

  // A ring, so that a battle's many lines reuse the memory of the ones they push out.
  std::vector<DungeonLogEntry> log_;
  std::size_t oldestLogEntry_ = 0;
  std::bitset<5> hiddenLogTypes_;
};

}  // namespace qm
