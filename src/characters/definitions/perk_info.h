#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/sprite.h"
#include "items/item_types.h"

namespace qm {

class RecordReader;
struct SkillInfo;
struct StatInfo;

/// The definition of one passive bonus: a skill's perk that takes a slot, or a race's that is always active. Perks
/// that only raise stats are wholly described here; the others are tested by id where they act.
struct PerkInfo {
  static constexpr std::string_view kKind = "perk";

  void Read(RecordReader& in);

  std::string GetName() const;
  std::string GetDescription() const;

  /// Its position among the perks of its skill; 0 for a perk that has none.
  int GetOrderOfPerk() const;
  int GetSkillLevelRequirement() const;

  std::string perkName;
  std::string perkID;
  Sprite perkIcon;
  std::string perkDescription;
  std::string perkDescriptionNumber1;  ///< fills "{x1}" in the description
  std::string perkDescriptionNumber2;  ///< fills "{x2}"
  const SkillInfo* belongsToSkill = nullptr;
  bool racialPerk = false;
  std::vector<const StatInfo*> statsToUpgrade;
  float statUpgradeAmount = 0;
  bool perCharacterLevel = false;              ///< the amount counts once for each overall level
  SubItemType perSubType = SubItemType::NONE;  ///< the amount is a share of the stat, for each worn item of this kind
  ArmorType perArmorType = ArmorType::NONE;    ///< likewise for each worn piece of this armour class
};

}  // namespace qm
