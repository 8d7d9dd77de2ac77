#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"

namespace qm {

class RecordReader;
enum class SubItemType;
struct StatusEffectInfo;

/// Normal stats are whole numbers; Percent stats hold a fraction and are shown times 100.
enum class StatDisplayType { Normal = 0, Float = 1, Percent = 2 };
QM_ENUM_NAMES(StatDisplayType, Normal, Float, Percent);

/// The tab of the character sheet that lists a stat.
enum class StatGroup { MainStat = 0, BonusStat = 1 };
QM_ENUM_NAMES(StatGroup, MainStat, BonusStat);

/// What a stat belongs to, which decides the list of the StatDatabase that holds it.
enum class StatOwner {
  Character,    ///< every character has a total of it
  UtilityItem,  ///< only potions, tools and thrown items carry it
  Shrine,       ///< only a god's upgrade names it
  Summary,      ///< expedition points, which are worked out from all the others
};
QM_ENUM_NAMES(StatOwner, Character, UtilityItem, Shrine, Summary);

/// The definition of one stat: its range, how it is shown, and how it turns up on equipment.
struct StatInfo {
  static constexpr std::string_view kKind = "stat";

  void Read(RecordReader& in);

  std::string GetName() const;
  std::string GetDescription() const;
  bool CanGenerateOnEquipType(SubItemType subType) const;

  std::string statName;
  std::string statID;
  std::string statDescription;
  StatOwner owner = StatOwner::Character;
  int baseAmount = 0;
  float minAmount = 0;
  float maxAmount = 0;                                  ///< 0 or less: no cap
  const StatusEffectInfo* statusEffectGiven = nullptr;  ///< conferred by a utility item with this bonus
  float amountPerEP = 0;                                ///< 0 or less: worth no expedition points
  StatDisplayType statDisplayType = StatDisplayType::Normal;
  bool displayInItemDescriptions = true;
  bool DisallowOnCharacters = false;  ///< a god's upgrade of it acts on monsters instead
  int rarityInEquipGeneration = 1;    ///< weight in bonus-stat draws
  std::vector<float> statAmountPerEquipTier;
  int valueOnEquips = 0;
  bool cannotBeGeneratedOnEquips = false;
  StatGroup statGroup = StatGroup::MainStat;
  std::vector<SubItemType> equipTypesToGenerateIn;
  bool showNumber = true;
  bool showPlus = true;

  /// Its place in the stat list and in every StatTable, handed out by the StatDatabase; -1 for a stat that characters
  /// do not have.
  mutable int index = -1;
};

}  // namespace qm
