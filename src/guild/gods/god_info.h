#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/sprite.h"

namespace qm {

class RecordReader;
struct GodAbilityInfo;
struct ItemInfo;
struct StatInfo;

/// A stat that a god's shrine points can raise. Its id is the stat's id.
struct GodStatUpgrade {
  const StatInfo* stat = nullptr;
  float amountPerUpgrade = 0;
  float perAscendencyScale = 0.05f;
  bool negativeStat = false;  // shown with a minus sign

  void Read(RecordReader& in);
};

/// The offering that raises a god's plus upgrade by one.
struct GodPlusUpgradeCost {
  const ItemInfo* material = nullptr;
  int materialAmount = 0;
  int currencyCost = 0;

  void Read(RecordReader& in);
};

/// One of the gods who watch over the guild. The queries answer for the open game.
struct GodInfo {
  static constexpr std::string_view kKind = "god";

  std::string displayName;
  std::string howToGainFavorString;
  std::string godID;
  Color mainColor{1, 1, 1, 1};
  Sprite icon;
  Sprite iconLong;
  Sprite plusUpgradeOutlineGlow;
  std::vector<Sprite> statueTextures;      // by plus upgrade
  std::vector<int> pedestalUpgradeStates;  // by plus upgrade
  std::vector<GodStatUpgrade> statUpgrades;
  std::vector<GodPlusUpgradeCost> plusUpgradeCosts;  // by the plus upgrade held now
  const GodAbilityInfo* godAbility = nullptr;

  void Read(RecordReader& in);

  std::string GetDisplayName() const;
  std::string GetHowToGainFavor() const;
  const Sprite& GetStatueTexture() const;
  int GetPedestalUpgradeState(int plusUpgrade) const;
  /// The first upgrade when none raises that stat.
  const GodStatUpgrade& GetStatUpgrade(std::string_view statID) const;

  /// Null once the god has every plus upgrade.
  const GodPlusUpgradeCost* GetCurrentPlusUpgradeCost() const;
  bool CanAffordPlusUpgradeCurrencyCost() const;
  bool CanAffordPlusUpgradeMaterialCost() const;
  bool CanAffordPlusUpgradeCosts() const;
};

}  // namespace qm
