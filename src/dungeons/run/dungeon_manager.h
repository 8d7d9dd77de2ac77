#pragma once

#include <bitset>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "characters/character_types.h"
#include "dungeons/belt/dungeon_utility_loadout.h"
#include "dungeons/run/dungeon_log_entry.h"
#include "engine/core/signal.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_ref.h"
#include "frame/singleton.h"

namespace qm {

class CharacterCard;
class DungeonEventObject;
class DungeonMap;
class DungeonRoamer;
class DungeonSaveData;
class DungeonStage;
class RecordReader;
enum class BattleType;
struct AbilityInfo;
struct DungeonEvent;
struct DungeonInfo;
struct DungeonStyle;
struct DungeonUpgradeInfo;
struct MonsterInfo;
struct PerkInfo;
struct StatusEffectInfo;

enum class DungeonState { Exploring, Combat, Display };

/// Knows every dungeon and the guild's mastery of each, and conducts the run in progress: a number of visits to one
/// dungeon, each a walk through its floors with their events, battles and loot.
class DungeonManager : public Singleton<DungeonManager> {
 public:
  /// Asking for this many visits repeats them until the storehouse is full.
  static constexpr int kVisitsUntilFull = 999;

  SceneRef<DungeonRoamer> dungeonRoamer{this};
  SceneRef<DungeonStage> stage{this};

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
  int startingDungeonFloor = 1;
  int currentDungeonVisitNumber = 0;
  int dungeonVisitsMax = 0;
  Ref<DungeonMap> currentDungeonMap;  // none between visits
  int currentWaypointNumber = 0;
  bool canCountElapsedTime = false;
  double dungeonElapsedTime = 0;  // real seconds
  double totalBattleElapsedTime = 0;

  Ref<DungeonEventObject> currentDungeonEventObject;
  int lockpickFailedRetryAttempts = 0;  // only a lock sets it; a trap lives on what the last one left
  // What the chest that turned out to be a mimic would have given.
  float mimicChestDropChance = 0;
  float mimicChestMagicFind = 0;
  float mimicChestCurrencyBonus = 0;

  DungeonUtilityLoadout dungeonUtilityLoadout;
  Ref<CharacterCard> deadCharacterCardToRevive;
  /// Set by every use of the belt; cleared when a won battle is finished and when a visit ends in any way.
  bool usedUtilityItemThisEncounter = false;
  float nextUtilityCheckTimer = 0;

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

  // Visits and floors (dungeon_manager_visits.cpp). A run begins with a new report, then these two.
  void SetDungeonVisits(int dungeonVisits, int startingFloor);
  /// Builds and enters the next floor. The numbers are those of party loadouts.
  void StartDungeon(const DungeonInfo& dungeonToStart, std::vector<int> partyNumbers);
  void RestartDungeon();
  void NextFloor();
  /// Ends the visit and settles the loot bag, then starts the next visit or ends the run.
  void EndDungeon(bool lost, bool endPrematurely);
  void SetDungeonState(DungeonState state);
  void ChangeToDungeonMusic() const;
  void UpdateWaypointNumber(int waypointNumber);
  void AddMiscObjectToRegistery(Object& prop) { miscObjectsRegistry_.emplace_back(&prop); }
  /// Whether that floor of the abyss has a checkpoint. They grow rarer every fifty floors.
  static bool ShouldSpawnGodVein(int floor);
  std::string GetCurrentDungeonDiveText() const;

  // Events (dungeon_manager_events.cpp).
  void StartEvent(DungeonEventObject& marker, float eventEffectBonus);
  void StartInvisibleEvent();
  void FadeCurrentDungeonEventObject(bool useTriggeredSprite);
  void CheckPartyWipe();

  // Locks and traps (dungeon_manager_security.cpp).
  void StartLockpickAttemptEvent(DungeonEventObject& marker);
  void StartHasNoLockpickEvent();
  void AttemptLockpickChance();
  void TriggerUnlockedCurrentDungeonEventObject();
  void AttemptTrapDisarming();
  void TrapDisarmed();
  void RollTriggeredTrap();
  /// Returns what the tools and the party add to the chance.
  float UseThievesToolsUtilityItem(bool spendUse);

  // Battles (dungeon_manager_encounters.cpp).
  void StartEncounter(BattleType battleType);
  void StartMimicEncounter();
  void StartBossEncounter();
  void FinishEncounter(bool betterReward, bool fightHadMimic);
  std::vector<CharacterPtr> GetEndlessDungeonEncounter() const;
  /// Fires the party's abilities that wait for an encounter, and tells whether there were any.
  bool GetHeightenedAwarenessEffect();
  void FillAbilitiesFromEncounterStart();

  // The combatants (dungeon_manager_party.cpp).
  /// The party's cards, or both rows of the opponents'.
  static std::vector<CharacterCard*> FillTempCharacterList(bool usePlayers, bool checkifalive);
  static std::vector<CharacterCard*> LivingPartyCards() { return FillTempCharacterList(true, true); }
  /// How many living members hold it.
  static int DoesSomeoneInThePartyHavePerk(std::string_view perkID);
  static float GetPartyMagicFind();
  static void GainPartySkillExp(std::string_view skillID, ExpGainAmountType size);
  static void GainSenseSkillExp(ExpGainAmountType size);
  static void AddStatusEffectOnRandomAlly(bool onPlayers, std::string_view statusEffectID, float bonus, int stacks,
                                          const Character* effectGiver);
  static void AddStatusEffectsOnAll(bool onPlayers, std::string_view statusEffectID, float bonus, int stacks,
                                    const Character* effectGiver);
  static int GetTotalShedStacksOnEverybody();
  static float GetTotalUniqueLegendaryEffectsInParty(std::string_view effectID);
  static float GetTotalNormalityBandEffect();

  // The utility belt (belt/dungeon_manager_belt.cpp).
  void SetupDungeonUtilityLoadout(bool bossMode);
  bool HasUtilityEquipType(SubItemType type) const { return dungeonUtilityLoadout.HasEquipType(type); }
  /// Hands out whatever potions the party needs.
  void CheckIfCanUseUtilityItem();
  void UseUtilityItem(const EquipItemObject* utilityItem, CharacterCard& characterCardUsingItem, bool playsound);
  void UseOffensiveUtilityItem(CharacterCard& card);
  void UseOffensiveUtilityItemNow(CharacterCard& card, const EquipItemObject& item);
  void UseRandomItemForFree(CharacterCard& card);
  void RestoreRandomItemUse();
  void CheckGainUtilityUseOnKillPerk();
  void RollToGainUseOnUtilitiesWithStat(std::string_view statID);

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
  void OnFrame() override;

  void ChooseFloorStyle();
  void BeginVisit();
  void RollForTreasureFloor();
  void BuildFloor();
  void RevealHiddenEventsOnFloor();
  void TearDownFloor();
  void FinishRun();

  bool RollForMimic(const DungeonEvent& event, float dropBonus, float magicFind);
  void GiveDungeonLoot(float dropBonus, int extraItems, float magicFind, float currencyBonus) const;
  bool RollSecurity(float difficulty);
  void SpringTrap();

  void ReviveWithPotion(int amount, bool wholeParty);

  const std::string& CurrentDungeonID() const;
  const DungeonUpgradeInfo* FindUpgrade(std::string_view upgradeID) const;

  std::vector<Ref<Object>> miscObjectsRegistry_;

  // A ring, so that a battle's many lines reuse the memory of the ones they push out.
  std::vector<DungeonLogEntry> log_;
  std::size_t oldestLogEntry_ = 0;
  std::bitset<5> hiddenLogTypes_;
};

}  // namespace qm
