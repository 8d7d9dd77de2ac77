#pragma once

#include <string_view>
#include <vector>

#include "frame/singleton.h"
#include "items/equip_rarity.h"
#include "items/item_fwd.h"
#include "items/item_types.h"

namespace qm {

/// Turns equipment definitions into pieces by rolling their rarity, plus level and bonus stats, and holds the figures
/// that stats, prices and upgrade costs take from those.
///
/// Magic find is a fraction: 0.25 raises every threshold by a quarter. A minimum rarity is a position in
/// `equipRarities`.
class EquipMaker : public Singleton<EquipMaker> {
 public:
  void OnWake() override;
  void Read(RecordReader& in);

  /// The first rarity when the id is unknown.
  const EquipRarity& GetRarity(std::string_view rarityID) const;
  /// The position in `equipRarities`, or -1.
  int GetRarityIndex(std::string_view rarityID) const;
  /// The position counted from 1, or 0.
  int GetRarityNumber(std::string_view rarityID) const { return GetRarityIndex(rarityID) + 1; }
  /// The position to sort by: an unknown id goes with the first rarity.
  int GetFastRarityIndex(std::string_view rarityID) const;

  const EquipRarity& GetRandomRarity(float additionalMagicFind, int minimumRarity) const;
  const EquipPlusModifier& GetRandomPlusModifier(float additionalMagicFind) const;

  EquipPtr GenerateNewEquipFromSpecificEquip(const EquipItemInfo& equipItemInfo, bool canBeUniqueLegendary,
                                             float additionalMagicFind = 0, int overrideTier = 0,
                                             int minimumRarity = 0) const;
  /// A piece with nothing rolled, for starting kits and previews.
  EquipPtr GenerateGenericSpecificEquip(const EquipItemInfo& equipItemInfo) const;

  std::vector<const EquipRarity*> equipRarities;
  std::vector<const EquipPlusModifier*> equipPlusModifiers;
  /// Lends its colour and name to unique legendary pieces.
  const EquipRarity* uniqueLegendaryRarity = nullptr;
  int maxTier = kHighestTier;

  float tierUpgradeCostScale = 0.05f;
  float perRarityUpgradeCostMultiplier = 1;
  float perPlusUpgradeCostMultiplier = 1;
  float perPerfectModifierCostMultiplier = 1;

  /// What a plus level adds to a base stat at tier 3, for whole-number stats and for the others.
  int plusModIntIncrease = 1;
  float plusModFloatIncrease = 0.1f;

  /// The share of its value that a common piece sells for, per tier above the first and per plus level.
  float CommonTierScale = 0;
  float CommonPlusScale = 0;
};

}  // namespace qm
