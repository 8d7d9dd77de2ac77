// The figures of a piece of equipment: its stats, what it does as a utility item, its value and its upgrade costs.

#include <algorithm>
#include <cmath>

#include "characters/definitions/stat_info.h"
#include "characters/ids/stat_ids.h"
#include "engine/core/saturate.h"
#include "frame/extensions.h"
#include "items/equip_item_object.h"
#include "items/equip_maker.h"
#include "items/item_database.h"
#include "items/per_tier.h"

namespace qm {
namespace {

/// 1 + 2 + ... + n.
float TriangularNumber(int64_t n) { return n <= 0 ? 0.0f : static_cast<float>(SaturateToInt(n * (n + 1) / 2)); }

}  // namespace

// The result builds on the authored amount: tier and rarity scale it, plus levels shift it, and
// rounding comes last. ForEachBaseStat passes the multiplier in so that the rarity is looked up
// once per pass.
float EquipItemObject::GetBaseStatAmount(const EquipBaseStat& row, float bonusMultiplier) const {
  const EquipMaker& maker = *EquipMaker::Instance;
  const bool wholeNumber = row.stat->statDisplayType == StatDisplayType::Normal;
  const float step = wholeNumber ? static_cast<float>(maker.plusModIntIncrease) : maker.plusModFloatIncrease;
  // A plus level is worth a third of a step per tier, so tier 6 at plus 4 with a step of 1 gives 6
  // / 3 * 4 = 8. The cast comes before the division, because integer division would turn tiers 1
  // and 2 into 0.
  const float fromPlus = static_cast<float>(tier) / 3 * static_cast<float>(plusModifier) * step;
  const float amount = row.multipliesByTier ? row.statAmount * static_cast<float>(tier) : row.statAmount;
  // For a stat that quality lowers, the multiplier divides and the plus part is subtracted. With
  // an amount of 10, a multiplier of 1.25 and 1 from plus levels, that gives 7, against 13.5 for
  // an ordinary stat.
  const float value =
      row.decreasedByQuality ? amount / bonusMultiplier - fromPlus : bonusMultiplier * amount + fromPlus;
  // In the default rounding mode halves go to the even neighbour, so 12.5 becomes 12 and 13.5
  // becomes 14.
  return wholeNumber ? std::nearbyint(value) : value;
}

float EquipItemObject::GetBaseStat(std::string_view statID) const {
  const std::vector<EquipBaseStat>& rows = GetEquipBaseStats();
  // Searching from the back picks the last of several rows for one stat, the same row that
  // ForEachBaseStat visits.
  const auto row =
      std::find_if(rows.rbegin(), rows.rend(), [&](const auto& each) { return each.stat->statID == statID; });
  return row == rows.rend() ? 0.0f : GetBaseStatAmount(*row, GetRarity().bonusMultiplier);
}

float EquipItemObject::GetBonusStat(std::string_view statID) const {
  const auto bonus =
      std::ranges::find(bonusStatsOnEquip.rbegin(), bonusStatsOnEquip.rend(), statID, &StatBonusOnItem::statID);
  return bonus == bonusStatsOnEquip.rend() ? 0.0f : bonus->GetStatAmount(*this);
}

bool EquipItemObject::HasBonusStat(std::string_view statID) const {
  // Presence is all that matters here, so the direction of the search makes no difference.
  return std::ranges::find(bonusStatsOnEquip, statID, &StatBonusOnItem::statID) != bonusStatsOnEquip.end();
}

// Repeated bonuses all add up here, unlike in GetBonusStat, where the last one counts. The total
// is rounded after each bonus: a base of 3 with two bonuses of 0.4 stays at 3.
int EquipItemObject::GetUtilityItemUses() const {
  int uses = Extensions::ToCappedInt(GetBaseStat(StatId::kUses));
  for (const StatBonusOnItem& bonus : bonusStatsOnEquip) {
    if (bonus.statID != StatId::kUses) continue;
    uses = Extensions::ToRoundedCappedInt(bonus.GetStatAmount(*this) + static_cast<float>(uses));
  }
  return uses;
}

int EquipItemObject::GetUtilityItemEffectiveness() const {
  int effectiveness = Extensions::ToRoundedCappedInt(GetBaseStat(StatId::kItemEffectiveness));
  for (const StatBonusOnItem& bonus : bonusStatsOnEquip) {
    if (bonus.statID != StatId::kEffectivenessBonus) continue;
    // Bonuses are fractions that compound: 100 with two bonuses of 0.1 becomes 110, then 121.
    effectiveness =
        Extensions::ToRoundedCappedInt((bonus.GetStatAmount(*this) + 1) * static_cast<float>(effectiveness));
  }
  return effectiveness;
}

float EquipItemObject::GetUtilityCooldown() const {
  float cooldown = GetBaseStat(StatId::kCooldownTime);
  for (const StatBonusOnItem& bonus : bonusStatsOnEquip) {
    // Reductions multiply what is left instead of adding up: a cooldown of 20 with two bonuses of
    // 0.25 goes to 15, then 11.25.
    if (bonus.statID == StatId::kCooldownReduction) cooldown *= 1 - bonus.GetStatAmount(*this);
  }
  return cooldown;
}

std::vector<const StatusEffectInfo*> EquipItemObject::GetUtilityStatusEffects() const {
  std::vector<const StatusEffectInfo*> effects;
  for (const StatBonusOnItem& bonus : bonusStatsOnEquip) {
    // Bonuses without an effect are skipped; an effect given by two bonuses is listed twice.
    if (const StatusEffectInfo* effect = bonus.GetStatInfo().statusEffectGiven) effects.push_back(effect);
  }
  return effects;
}

int EquipItemObject::GetValue() const {
  const EquipRarity& rarity = GetRarity();
  const int tierValue = AtTier(ItemDatabase::Instance->baseEquipmentValuesPerTier, GetTier());
  float value = GetEquipInfo().baseValueMultiplier * static_cast<float>(tierValue) * rarity.valueMultiplier;
  // Each plus level adds more than the one before: plus 3 gives (1 + 2 + 3) * 0.2 + 1 = 2.2, and
  // plus 0 leaves the value as it is.
  value *= TriangularNumber(plusModifier) * 0.2f + 1;
  for (const StatBonusOnItem& bonus : bonusStatsOnEquip) {
    // Added after the scaling above, so neither the plus level nor the rarity's value multiplier
    // raises a bonus stat's share. The roll plays no part in it.
    value += rarity.bonusMultiplier * static_cast<float>(bonus.GetStatInfo().valueOnEquips);
  }
  return Extensions::ToRoundedCappedInt(value);
}

int EquipItemObject::GetGambleValue() const { return ItemDatabase::Instance->GetGambleItemPrice(itemID); }

float EquipItemObject::GetUpgradeCostModifierWithoutPlusAndPerfects() const {
  const EquipMaker& maker = *EquipMaker::Instance;
  const float rarityPosition = static_cast<float>(maker.GetRarityIndex(rarityID));
  // With a scale of 0.05 and a rarity multiplier of 1, tier 4 at rarity position 2 gives 10 * 0.05
  // * 3 = 1.5.
  return TriangularNumber(tier) * maker.tierUpgradeCostScale *
         (maker.perRarityUpgradeCostMultiplier * rarityPosition + 1);
}

float EquipItemObject::GetUpgradeCostModifier() const {
  const EquipMaker& maker = *EquipMaker::Instance;
  return GetUpgradeCostModifierWithoutPlusAndPerfects() *
         (maker.perPlusUpgradeCostMultiplier * static_cast<float>(plusModifier) + 1) *
         (maker.perPerfectModifierCostMultiplier * static_cast<float>(GetNumberOfPerfectStatModifiers()) + 1);
}

int EquipItemObject::GetNumberOfPerfectStatModifiers() const {
  // Subtracts the perfect rolls from the total, so four bonuses with one perfect give 3. A piece
  // without bonuses gives 0 and thus counts as perfect.
  return Count(bonusStatsOnEquip) -
         static_cast<int>(std::ranges::count_if(bonusStatsOnEquip, &StatBonusOnItem::IsAPerfectRoll));
}

// Replaces the rolls alone; the stats themselves and the count of single rerolls stay.
void EquipItemObject::RerollAllBonusStatNumbers(bool perfectRolls) {
  for (StatBonusOnItem& bonus : bonusStatsOnEquip) {
    bonus.statRoll = perfectRolls ? StatBonusOnItem::kPerfectRoll : StatBonusOnItem::RandomRoll();
  }
}

}  // namespace qm
