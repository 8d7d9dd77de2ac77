#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace qm {

class RecordReader;

/// One step of the rarity ladder. Records are listed from the commonest to the rarest.
struct EquipRarity {
  static constexpr std::string_view kKind = "rarity";
  void Read(RecordReader& in);

  std::string GetName() const;

  std::string rarityID;
  std::string rarityName;
  Color rarityColor;
  /// Opens a piece's coloured name; made from `rarityColor` unless authored.
  std::string rarityColorTag;
  /// How many bonus stats a new piece rolls.
  int statBonuses = 0;
  float bonusMultiplier = 1;
  float valueMultiplier = 1;
  /// A roll of 0 to 100 must not pass this.
  float rarity = 0;
  /// Where a rarity upgrade leads; empty at the top.
  std::string nextRarityID;
};

/// A plus level that new equipment can roll. Records are listed in rising order.
struct EquipPlusModifier {
  static constexpr std::string_view kKind = "plus_modifier";
  void Read(RecordReader& in);

  int plusValue = 0;
  /// A roll of 0 to 100 must not pass this.
  float rarity = 0;
};

}  // namespace qm
