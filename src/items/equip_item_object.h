#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "items/equip_item_info.h"
#include "items/equip_rarity.h"
#include "items/item_object.h"
#include "items/stat_bonus_on_item.h"

namespace qm {

class Character;
struct StatusEffectInfo;

/// One piece of equipment or one utility item: its tier, rarity, plus level and rolled bonus stats, and everything
/// that follows from them.
class EquipItemObject : public ItemObject {
 public:
  using ItemObject::ItemObject;

  const EquipItemObject* AsEquip() const override { return this; }
  /// The equipment definition. Throws when the id is unknown.
  const EquipItemInfo& GetEquipInfo() const;
  /// The first rarity when `rarityID` is unknown.
  const EquipRarity& GetRarity() const;
  int GetTier() const override;

  EquipSlot GetEquipSlot() const { return GetEquipInfo().equipSlot; }
  bool CanBlockPhysical() const { return GetEquipInfo().canBlockPhysical; }
  bool CanBlockMagical() const { return GetEquipInfo().canBlockMagical; }
  bool CanBlock() const { return CanBlockPhysical() || CanBlockMagical(); }
  const AbilityInfo* GetAbility() const { return GetEquipInfo().abilityOnEquip; }
  const EquipItemInfo* GetNextTierEquip() const { return GetEquipInfo().nextTierEquip; }
  const std::vector<EquipBaseStat>& GetEquipBaseStats() const { return GetEquipInfo().equipBaseStats; }
  std::string_view GetEquipTypeID() const;
  ArmorType GetEquipArmorType() const;

  // Texts.
  std::string GetDisplayName() const;
  std::string GetEquipTypeName() const;
  std::string GetEquipSlotName() const;
  std::string GetUseCondition() const;
  std::string GetSpecialEffectDescription(int effectNumber1, int effectNumber2) const;
  std::string GetRequiredSkillsForEquipInfo(bool hideLevel) const;

  // Stats. Where a stat is listed twice, its last entry counts.
  float GetBaseStat(std::string_view statID) const;
  float GetBonusStat(std::string_view statID) const;
  float GetTotalStat(std::string_view statID) const { return GetBaseStat(statID) + GetBonusStat(statID); }
  bool HasBonusStat(std::string_view statID) const;
  /// Calls `visit(const StatInfo&, float amount)` once for each base stat.
  template <typename Visit>
  void ForEachBaseStat(Visit visit) const;
  /// Calls `visit(const StatInfo&, float amount)` once for each bonus stat.
  template <typename Visit>
  void ForEachBonusStat(Visit visit) const;

  // Requirements.
  bool CheckIfHasSkillRequirements() const { return !GetEquipInfo().skillRequirements.empty(); }
  /// The skill that the piece trains. Throws when it has no requirement.
  const std::string& GetSkillIDAssociatedWithEquip() const;
  bool MeetsRequirementsToEquip(const Character& character) const;

  // Legendaries. Unique ones carry the ordinary legendary rarity too.
  bool IsLegendary() const;
  bool IsUniqueLegendary() const { return GetEquipInfo().isUniqueLegendary; }
  const std::vector<const UniqueLegendaryEffect*>& GetUniqueLegendaryEffects() const {
    return GetEquipInfo().uniqueLegendaryEffects;
  }
  bool HasUniqueLegendaryEffect(std::string_view effectID) const;
  float GetUniqueLegendaryEffectAmount(std::string_view effectID) const;
  int GetUniqueLegendaryEffectEPTotal() const;

  // Utility items.
  int GetUtilityItemUses() const;
  int GetUtilityItemEffectiveness() const;
  float GetUtilityCooldown() const;
  std::vector<const StatusEffectInfo*> GetUtilityStatusEffects() const;

  // Value and upgrades.
  int GetValue() const override;
  int GetGambleValue() const;
  float GetUpgradeCostModifier() const;
  float GetUpgradeCostModifierWithoutPlusAndPerfects() const;
  /// How many bonus stats are still to be made perfect.
  int GetNumberOfPerfectStatModifiers() const;
  bool AreBonusStatRollsPerfect() const { return GetNumberOfPerfectStatModifiers() == 0; }
  void RerollAllBonusStatNumbers(bool perfectRolls);

  void LoadFromXml(XmlElement element) override;
  XmlElement SaveToXml(XmlElement parent) const override;

  int tier = 0;
  std::string rarityID;
  int plusModifier = 0;
  std::vector<StatBonusOnItem> bonusStatsOnEquip;
  /// Each reroll of a single bonus stat makes the next one dearer.
  int timesModsRerolled = 0;

 private:
  float GetBaseStatAmount(const EquipBaseStat& row, float bonusMultiplier) const;
  int GetRequiredLevel(const SkillRequirement& requirement) const;
  const UniqueLegendaryEffect* FindUniqueLegendaryEffect(std::string_view effectID) const;
};

/// The item as a piece of equipment; null for a plain item.
inline EquipPtr AsEquip(const ItemPtr& item) {
  return item && item->AsEquip() ? std::static_pointer_cast<EquipItemObject>(item) : nullptr;
}

template <typename Visit>
void EquipItemObject::ForEachBaseStat(Visit visit) const {
  const std::vector<EquipBaseStat>& rows = GetEquipBaseStats();
  const float multiplier = GetRarity().bonusMultiplier;
  for (auto row = rows.begin(); row != rows.end(); ++row) {
    if (std::any_of(row + 1, rows.end(), [&](const EquipBaseStat& later) { return later.stat == row->stat; })) continue;
    visit(*row->stat, GetBaseStatAmount(*row, multiplier));
  }
}

template <typename Visit>
void EquipItemObject::ForEachBonusStat(Visit visit) const {
  const float multiplier = GetRarity().bonusMultiplier;
  const int pieceTier = GetTier();
  const auto end = bonusStatsOnEquip.end();
  for (auto bonus = bonusStatsOnEquip.begin(); bonus != end; ++bonus) {
    if (std::any_of(bonus + 1, end, [&](const StatBonusOnItem& later) { return later.statID == bonus->statID; }))
      continue;
    const StatInfo& stat = bonus->GetStatInfo();
    visit(stat, GetBonusStatAmount(stat, pieceTier, bonus->statRoll, multiplier));
  }
}

}  // namespace qm
