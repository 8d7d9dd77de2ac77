#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "characters/definitions/skill_info.h"
#include "items/item_info.h"

namespace qm {

struct AbilityInfo;
struct EquipTypeInfo;
struct StatInfo;

/// One stat of an equipment definition, before rarity and plus level.
struct EquipBaseStat {
  void Read(RecordReader& in);

  const StatInfo* stat = nullptr;
  float statAmount = 0;
  bool multipliesByTier = false;
  /// For stats where less is better, such as a delay.
  bool decreasedByQuality = false;
};

/// A special rule carried by a unique legendary piece, growing with the piece's tier.
struct UniqueLegendaryEffect {
  static constexpr std::string_view kKind = "unique_effect";
  void Read(RecordReader& in);

  float GetStatAmount(int tier) const { return amountPerTier * static_cast<float>(tier); }
  int GetEPAmount(int tier) const;
  std::string GetDisplay(int tier) const;

  std::string effectID;
  std::string description;
  float amountPerTier = 0;
  int epAmountPerTier = 0;
};

/// The definition of a piece of equipment or a utility item.
struct EquipItemInfo : ItemInfo {
  static constexpr std::string_view kKind = "equipment";
  void Read(RecordReader& in);

  std::string GetName() const override;
  std::string GetSpecialEffectDescription(std::string_view effectNumber1, std::string_view effectNumber2) const;
  const ItemInfo* GetUpgradeMaterial() const;

  EquipSlot equipSlot = EquipSlot::ALL;
  const EquipTypeInfo* equipType = nullptr;
  std::vector<EquipBaseStat> equipBaseStats;
  bool canBlockPhysical = false;
  bool canBlockMagical = false;
  /// The first entry's skill is the one that the piece trains.
  std::vector<SkillRequirement> skillRequirements;
  const AbilityInfo* abilityOnEquip = nullptr;
  const EquipItemInfo* nextTierEquip = nullptr;
  std::string specialEffectDescription;
  /// The lowest tavern level at which the piece is gamble stock.
  int gambleShopLevel = 1;
  bool isUniqueLegendary = false;
  std::vector<const UniqueLegendaryEffect*> uniqueLegendaryEffects;
};

}  // namespace qm
