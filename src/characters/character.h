#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "characters/character_types.h"
#include "characters/lifetime_statistics.h"
#include "characters/skills/skill_table.h"
#include "characters/stats/stat_table.h"
#include "engine/core/color.h"
#include "engine/core/live_count.h"
#include "engine/core/ref.h"
#include "engine/core/sprite.h"
#include "items/item_fwd.h"
#include "items/item_types.h"
#include "save/xml_record.h"

namespace qm {

class CharacterCard;
class CurrentStatusEffect;
enum class DamageType;
struct AbilityInfo;
struct RaceInfo;
struct SkillInfo;
struct StatInfo;
struct StatusEffectInfo;

/// Every person in the game: the guild master, a hired member, a recruit at the tavern or a monster. Others read its
/// finished stats, skills, perks and status effects, and change it through its operations; whatever feeds a stat
/// ends in UpdateStats, which rebuilds them all. The CharacterMaker makes them.
class Character : public LifetimeStatistics, public IXml, public LiveCount<Character> {
 public:
  static constexpr int kEquipSlotCount = 8;
  static constexpr int kPerkSlotCount = 8;
  static constexpr int kAbilitySlotsPerRow = 5;
  static constexpr int kTopSkillLevel = 999;

  Character();

  // Who it is.
  bool IsAdventurer() const { return characterType != CharacterType::Monster; }
  bool IsMonster() const { return characterType == CharacterType::Monster; }
  bool IsBoss() const;
  /// Throws when `characterRaceID` names no race.
  const RaceInfo& Race() const;
  std::string GetNameAndPartyPosition() const;
  /// The same inside a sentence, where a monster's kind may bring its article (see `RaceInfo::GetNameInSentence`).
  std::string GetNameInSentenceAndPartyPosition() const;
  void SetCard(CharacterCard* newCard);
  /// Becomes a working copy of `other` on which equipment can be tried without touching the original.
  void ApplyClone(const Character& other);

  // Setting out.
  void SetUpCharacter(int overrideLevel = 0);
  void ApplyStartingStuff();
  void CreateRandomFace();
  bool CanRandomizeAbilities() const;

  // Equipment and ability slots.
  void ResetEquipment();
  /// Wears the piece in its own slot, or in entry `overrideSlot` when that is above 0. The caller sees to the old one.
  void EquipEquipment(EquipPtr newEquip, int overrideSlot = 0);
  void RemoveEquipment(int slotToRemoveEquipFrom);
  bool HasEquipInSlot(EquipSlot slot) const { return GetEquipInSlot(slot) != nullptr; }
  const EquipPtr& GetEquipInSlot(EquipSlot slot) const;
  void EquipAbility(const AbilityInfo& newAbility, int slot);
  /// Writes an ability id or kEmptySlot, adding rows of slots until `slot` exists. Does not rebuild the stats.
  void SetAbilitySlot(int slot, std::string_view abilityID);
  void AddMoreEquipSlots();
  bool IsUsingFists() const { return !HasEquipInSlot(EquipSlot::Weapon); }
  bool IsUnarmed() const;
  bool IsTwoHanding() const { return !HasEquipInSlot(EquipSlot::Offhand); }
  const AbilityInfo* GetWeaponAbility() const;
  Sprite GetWeaponIcon() const;
  bool IsWearingHeavyArmor() const;
  bool CanBlockPhysical() const;
  bool CanBlockMagical() const;
  int GetLetterCountFromAllEquipmentNames() const;

  // Unique legendary effects.
  void UpdateUniqueLegendaryEffectsEquipped();
  /// As of the last stat rebuild.
  bool HasUniqueLegendaryEffectEquipped(std::string_view effectID) const;
  float GetUniqueLegendaryEffectAmount(std::string_view effectID) const;
  int GetEPFromUniqueLegendaryEffects() const;
  std::vector<std::string> GetAllUniqueLegendaryEffectsAsStrings() const;

  // What "equip best" looks for.
  void ResetEquipBestStats();
  void ResetEquipBestEquipTypes();
  const StatInfo* GetEquipBestStat(int statNumber) const;
  bool HasEquipTypeInEquipBestSettings(SubItemType subType) const;
  bool HasEquipTypesInEquipBestSettings(const std::vector<int>& subTypes) const;
  void AddEquipBestEquipTypes(const std::vector<int>& subTypes);
  void RemoveEquipBestEquipTypes(const std::vector<int>& subTypes);

  // Stats. One that characters do not have reads as 0.
  void UpdateStats();
  void RefreshStatsIfDirty();
  int GetTotalStatInt(std::string_view statID) const;
  float GetTotalStatFloat(std::string_view statID) const { return statAmountsWithEquipBonuses.Get(statID); }
  void CalculateTotalExpeditionPoints();
  void UpdateAbilitySpeedModifier();

  // Skills and experience.
  int GetSkillLevel(std::string_view skillID) const { return skillLevels.Get(skillID); }
  /// With `addIfDoesntExist`, a skill the character lacks first joins at its race's starting level.
  int GetSkillLevel(std::string_view skillID, bool addIfDoesntExist);
  int GetOverallLevel() const;
  void SetSkillLevel(std::string_view skillID, int levelAmount) { skillLevels.Set(skillID, levelAmount); }
  void AddSkillLevel(std::string_view skillID, int levelAmount);
  bool AddRandomNonLevelSkillLevel();
  int GetSkillExp(std::string_view skillID) const;
  void SetSkillEXP(std::string_view skillID, int amount) { skillExps.Set(skillID, amount); }
  void AddSkillExp(std::string_view skillID, int amount);
  void RemoveSkillExp(std::string_view skillID, int amount);
  int GetSkillExpNeeded(std::string_view skillID) const;
  /// A whole gain: the amount, its boosts and the levels it buys. Returns the experience added.
  int GainSkillExp(std::string_view skillID, ExpGainAmountType expAmountType, int expAmountOverride = 0,
                   int iterations = 1, float powerlevelingscale = 1, bool updatestats = true);
  int GetClampedBoostedEXPAmount(std::string_view skillID, int expAmount) const;
  void CapSkills();
  void CheckAndLimitSkillLevels();
  void RecalculateLevel();
  std::vector<const SkillInfo*> GetBestSkills() const;
  std::vector<Sprite> GetBestSkillIcons() const;
  /// The level that a monster's stats grow with, which falls behind its real one past 10,000.
  static int GetScaledLevel(int level);

  // Ascension.
  /// Returns whether the skill did ascend.
  bool AscendSkill(std::string_view skillID, bool updatestats = true, bool checkascendencylevel = true);
  void AscendAllSkills();
  /// Whether the skill stands at its top level, locked or not, whatever the ascendancy.
  bool CanAscendSkill(std::string_view skillID) const;
  bool CanAscendAnySkill() const;
  /// Whether `AscendSkill` would ascend it now: at its top level, unlocked, and the ascendancy below its maximum. The
  /// Ascend and Ascend all buttons look refused while nothing they would ascend could.
  bool CouldAscendSkill(std::string_view skillID) const;
  bool CouldAscendAnySkill() const;
  int GetSkillAscendCount(std::string_view skillID) const { return skillAscends.Get(skillID); }
  int GetAscendancyLevel() const;
  bool IsSkillLocked(std::string_view skillID) const;
  void SetSkillLock(std::string_view skillID, bool locked);
  void ToggleSkillLock(std::string_view skillID) { SetSkillLock(skillID, !IsSkillLocked(skillID)); }

  // Perks.
  bool HasPerkEquipped(std::string_view perkID, bool ignoreLegendaryEffects = false) const;
  /// Takes the first free slot, if any. Does not rebuild the stats.
  void AddPerk(std::string_view perkToAdd);
  void AddPerkToSlot(std::string_view perkToAdd, int slot);
  void RemovePerk(std::string_view perkToRemove);
  float GetRacialPerkBonus(bool includeguildupgrade = true) const;
  void UpdateRacePerks(bool resetstats);

  // Status effects.
  /// Returns whether the effect took hold.
  bool AddStatusEffect(const StatusEffectInfo& statusEffectToAdd, float bonus = 0, float chance = 1, int stacks = 1,
                       const Character* effectGiver = nullptr);
  /// One stack with exactly these numbers, which nothing resists.
  void AddStatusEffectWithSpecificNumbers(const StatusEffectInfo& statusEffectToAdd, float effect, float duration);
  bool HasStatusEffect(std::string_view statusEffectID) const { return FindStatusEffect(statusEffectID) != nullptr; }
  std::shared_ptr<CurrentStatusEffect> GetCurrentStatusEffect(std::string_view statusEffectID) const;
  /// The current effect of that status; 0 without it.
  float GetStatusEffectStrength(std::string_view statusEffectID) const;
  void RemoveStatusEffect(std::string_view statusEffectID, bool increaseGodExp);
  void RemoveStacksOfStatusEffect(std::string_view statusEffectID, int stacksToRemove);
  void RemoveAllStatusEffects(bool increaseGodExp);
  void RemoveAllPositiveStatusEffects();
  void RemoveAllNegativeStatusEffects(bool increaseGodExp);
  void RemoveRandomNegativeStatusEffect();
  void GiveNegativeStatusEffectsToCharacter(Character& characterToReceive);
  int GetNumberOfNegativeStatusEffects() const;
  /// The sum of the stacks of all its effects.
  int GetTotalNumberOfStatusesAndStacks() const;
  /// One second passes.
  void TickDownAllStatusEffects();

  // Life and barrier.
  void SetLifeToFull();
  void SetBarrierToFull();
  /// Scales the current life.
  void SetLifeToRatio(float ratio);
  void SetBarrierToZero() { barrierCurrent = 0; }
  void RestoreLife(int amount, bool increaseGodExp);
  void RestoreBarrier(int amount, bool increaseGodExp);
  void ResurrectAndSetLifeAndBarrierTo(int amount);
  /// Returns the larger of the two maxima.
  int ResurrectAndSetLifeAndBarrierToFull();
  float GetLifeToMaxLifeRatio() const;
  float GetBarrierToMaxBarrierRatio() const;
  bool IsCharacterInjured() const;
  bool IsCharacterPerfectlyHealthy() const;

  // Damage and death.
  DamageResult TakeDamage(int damageAmount, DamageType damageType, float defenseScale = 1, bool ignoresBarrier = false);
  /// The attack, halved once for every whole time it fits into the defence.
  static int GetDefenseCalculation(int attack, int defense);
  int ReduceDamageFromBossPerks(int damage) const;
  void KillCharacter();
  void RegisterHitTaken() { ++timesHitThisBattle; }

  // Deeds. Most also count for the guild; a monster keeps only its ability uses.
  void DataAddDungeonTime(int amount);
  void DataAddKills(int amount);
  void DataAddDeaths(int amount);
  void DataAddDamageDealt(int amount);
  void DataAddDamageTaken(int amount);
  void DataAddCrits(int amount);
  void DataAddHighestCrit(int amount);
  void DataAddHealing(int amount);
  void DataAddHighestHealing(int amount);
  void DataAddBlocks(int amount);
  void DataAddDodges(int amount);
  void DataAddMisses(int amount);
  void DataAddStatusesGained(int amount);
  void DataAddSkillLevelUps(int amount);
  void DataAddSkillExp(int amount);
  void DataAddAbilityUse(std::string_view abilityID, int amount);
  void OnBattleStart() { timesHitThisBattle = 0; }
  void OnBattleEnd() { timesHitThisBattle = 0; }
  void OnDungeonStart() { damageDealtThisDungeon = 0; }
  void OnDungeonEndsForGood(bool applydps);

  // Saving. Loading expects a new record, and throws on anything that the game could not play with.
  void LoadFromXml(XmlElement element) override;
  XmlElement SaveToXml(XmlElement parent) const override;

  std::string characterName;
  int characterID = 0;  ///< unique in the roster; 1 for the main character, 0 for monsters
  std::string characterRaceID;
  CharacterType characterType = CharacterType::MainCharacter;
  std::string characterNotes;
  bool isElite = false;
  bool isBoss = false;
  bool isEPClone = false;  ///< the scratch character on which screens preview equipment

  int characterFaceNumber = 0;
  std::string customFaceID;  ///< empty: the race's face
  Color faceColorA{0, 0, 0, 0};
  Color faceColorB{0, 0, 0, 0};
  Color faceColorC{0, 0, 0, 0};

  SkillTable skillLevels;
  SkillTable skillExps;  ///< towards the next level; at the top level it piles up for ascension
  SkillTable skillAscends;
  std::vector<std::string> skillLocks;  ///< skills that may not be ascended

  std::array<EquipPtr, kEquipSlotCount> equippedEquipment;  ///< entry i is EquipSlot i + 1
  std::vector<std::string> equippedAbilityIDs;
  std::vector<std::string> equippedPerkIDs;
  std::vector<std::string> wearBestStats;  ///< one for each equipment slot
  std::vector<int> wearBestEquipTypes;     ///< SubItemType values

  // Written by UpdateStats.
  StatTable statAmounts;                  ///< before equipment, perks, the guild and status effects
  StatTable statAmountsWithEquipBonuses;  ///< the finished totals
  std::vector<float> skillExpBonuses;     ///< experience rate, by SkillInfo::index
  std::vector<std::string_view> equippedUniqueLegendaryEffectIDs;  ///< views into the definitions
  float totalPhysicalBlockChance = 0;                              ///< before its cap
  float totalMagicalBlockChance = 0;
  int totalExpeditionPoints = 0;

  // The state of a fight, which is never saved.
  int lifeCurrent = 0;
  int barrierCurrent = 0;
  bool isDead = false;
  std::vector<std::shared_ptr<CurrentStatusEffect>> currentStatusEffects;  ///< in order of arrival, one for each id
  bool isStatDirty = false;
  float abilitySpeedModifier = 1;
  std::int64_t timesHitThisBattle = 0;
  int partyPosition = 0;
  Ref<CharacterCard> card;

 private:
  const RaceInfo* FindRace() const;
  bool IsOnPartyCard() const;
  void ResetSkills();
  void RollForElite();
  void EquipStartingAbilities();

  void AddSkillLevel(const SkillInfo& skill, int levelAmount);
  void AddSkillExp(const SkillInfo& skill, int amount);
  bool BuyLevels(const SkillInfo& skill);
  void RestartSkillWith(const SkillInfo& skill, int experience);

  CurrentStatusEffect* FindStatusEffect(std::string_view statusEffectID) const;
  CurrentStatusEffect& FindOrAppendStatusEffect(const StatusEffectInfo& info);
  void AddMarkerStatus(std::string_view statusEffectID);
  template <typename Predicate>
  void RemoveStatusEffectsIf(Predicate matches, bool increaseGodExp);
  void SufferDoom();
  void ThankGodOfLife() const;

  bool CanBeHealed() const;
  int WeakenHit(int damage, DamageType damageType);
  int DefenseAgainst(DamageType damageType, float defenseScale) const;
  void AbsorbHit(int damage, bool ignoresBarrier);
  void ReportMonsterKill() const;

  void SaveEquipment(XmlElement parent) const;
  void LoadEquipment(XmlElement parent);
  void RepairLoadedFields();
  void CheckLoadedIDs() const;

  mutable const RaceInfo* race_ = nullptr;  ///< the last answer of FindRace
  bool clonedFromPartyCard_ = false;
};

}  // namespace qm
