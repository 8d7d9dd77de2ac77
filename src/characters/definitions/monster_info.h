#pragma once

#include <string>
#include <string_view>

#include "characters/definitions/race_info.h"
#include "engine/core/enum_names.h"

namespace qm {

enum class MonsterType {
  Mammal = 0,
  Bird = 1,
  Reptile = 2,
  Amphibian = 3,
  Insect = 4,
  Fish = 5,
  Invertebrate = 6,
  Plant = 7,
  Machine = 100,
  Spirit = 101,
  Undead = 102,
  Unknown = 1000,
};
QM_ENUM_NAMES(MonsterType, Mammal, Bird, Reptile, Amphibian, Insect, Fish, Invertebrate, Plant, Machine, Spirit, Undead,
              Unknown);

enum class MonsterDiet { Carnivore = 0, Herbivore = 1, Omnivore = 2, Energy = 3, None = 100, Unknown = 1000 };
QM_ENUM_NAMES(MonsterDiet, Carnivore, Herbivore, Omnivore, Energy, None, Unknown);

enum class MonsterFavoredClimate { Cold = 0, Warm = 1, Hot = 2, Unknown = 1000 };
QM_ENUM_NAMES(MonsterFavoredClimate, Cold, Warm, Hot, Unknown);

enum class MonsterPopulationTrend { Stable = 0, Increasing = 1, Decreasing = 2, Unknown = 1000 };
QM_ENUM_NAMES(MonsterPopulationTrend, Stable, Increasing, Decreasing, Unknown);

enum class MonsterPopulationStatus { Plenty = 0, Normal = 1, Endangered = 2, Unknown = 1000 };
QM_ENUM_NAMES(MonsterPopulationStatus, Plenty, Normal, Endangered, Unknown);

/// A measurement in the compendium, authored as `[low, high]`. A low end of 0 or less means that nobody knows.
struct MonsterMeasure {
  float low = 0;
  float high = 0;
};

/// The definition of one kind of monster: how it grows with its level, what the guild learns from defeating it, and
/// the facts on its page of the compendium.
struct MonsterInfo : RaceInfo {
  static constexpr std::string_view kKind = "monster";

  void Read(RecordReader& in);

  /// Its picture in battle. The abyss shows its own, whatever `getAlt` asks for.
  const Sprite& GetMonsterSprite(bool getAlt) const;

  std::string GetMonsterType() const;
  std::string GetMonsterDiet() const;
  std::string GetMonsterFavoredClimate() const;
  std::string GetMonsterPopulationTrend() const;
  std::string GetMonsterPopulationStatus() const;
  std::string GetMonsterWeight() const;
  std::string GetMonsterHeight() const;
  std::string GetMonsterLifeSpan() const;
  std::string GetMonsterPopulation() const;

  std::string deathcryid;
  Sprite beastiaryIcon;  ///< the race icon unless authored
  Sprite monsterIconAlt;
  Sprite monsterIconAbyss;

  float maximumLifeScale = 1;
  float maximumBarrierScale = 1;
  float meleeAttackScale = 1;
  float meleeAccuracyScale = 1;
  float meleeSpeedBonusScale = 1;
  float meleeCritChanceScale = 1;
  float magicPowerScale = 1;
  float magicAccuracyScale = 1;
  float magicSpeedBonusScale = 1;
  float magicCritChanceScale = 1;
  float agilityScale = 1;
  float physicalDefenseScale = 1;
  float magicalDefenseScale = 1;
  float lifeStealScale = 0;
  float barrierStealScale = 0;
  float ailmentResistanceScale = 0;  ///< the resistance itself, at every level
  float controlResistanceScale = 0;  ///< likewise

  const StatInfo* statDefeatBonus = nullptr;
  float statPerDefeatBonus = 0;

  MonsterType monsterType = MonsterType::Mammal;
  MonsterDiet monsterDiet = MonsterDiet::Carnivore;
  MonsterFavoredClimate monsterFavoredClimate = MonsterFavoredClimate::Cold;
  MonsterMeasure monsterWeight;
  MonsterMeasure monsterHeight;
  MonsterMeasure monsterLifeSpan;
  int monsterEstimatedPopulation = 0;  ///< 0 or less: unknown
  MonsterPopulationTrend monsterPopulationTrend = MonsterPopulationTrend::Stable;
  MonsterPopulationStatus monsterPopulationStatus = MonsterPopulationStatus::Plenty;
  float monsterSpriteSize = 1;
  float monsterRelativeSize = 1;

 private:
  void ReadGrowth(RecordReader& in);
  void ReadCompendiumFacts(RecordReader& in);
};

}  // namespace qm
