/*
 * Turns a stored stat id and roll into the amount a piece of equipment gives. Only the id and roll
 * are saved; the amount is worked out afresh from the stat's per-tier list and the piece's rarity,
 * so a change to either reaches existing items. The real amount and the displayed range go through
 * the same function, which keeps them in step.
 */
#include "items/stat_bonus_on_item.h"

#include <algorithm>
#include <cmath>

#include "characters/definitions/stat_database.h"
#include "characters/definitions/stat_info.h"
#include "engine/core/number_format.h"
#include "engine/core/random.h"
#include "frame/tinted_text.h"
#include "items/equip_item_object.h"
#include "items/per_tier.h"
#include "save/xml_helper.h"

namespace qm {

float GetBonusStatAmount(const StatInfo& stat, int tier, float roll, float bonusMultiplier) {
  const float amount = AtTier(stat.statAmountPerEquipTier, tier) * roll * bonusMultiplier;
  // Normal stats are whole numbers, with halves going to the even neighbour in the default
  // rounding mode: 5 * 0.5 * 1 = 2.5 gives 2. Others keep their fraction.
  return stat.statDisplayType == StatDisplayType::Normal ? std::nearbyint(amount) : amount;
}

float StatBonusOnItem::RandomRoll() { return Random::Range(kLowestRoll, kPerfectRoll); }

const StatInfo& StatBonusOnItem::GetStatInfo() const {
  const StatInfo* stat = StatDatabase::Instance->GetStat(statID);
  if (!stat) throw Error("there is no stat '{}'", statID);
  return *stat;
}

float StatBonusOnItem::GetStatAmount(const EquipItemObject& equipObject) const {
  return GetBonusStatAmount(GetStatInfo(), equipObject.GetTier(), statRoll, equipObject.GetRarity().bonusMultiplier);
}

std::string StatBonusOnItem::GetStatRange(const EquipItemObject& equipObject) const {
  const StatInfo& stat = GetStatInfo();
  const auto shown = [&](float roll) {
    float amount = GetBonusStatAmount(stat, equipObject.GetTier(), roll, equipObject.GetRarity().bonusMultiplier);
    if (stat.statDisplayType == StatDisplayType::Percent) amount *= 100;
    // Two decimals are kept for display only. A percent stat of 0.03333 has become 3.333 by now
    // and shows as 3.33.
    if (stat.statDisplayType != StatDisplayType::Normal) amount = std::nearbyint(amount * 100) / 100;
    return FormatNumber(amount);
  };
  return Tinted(TextColorId::kMuted, fmt::format("[{}-{}]", shown(kLowestRoll), shown(kPerfectRoll)));
}

void StatBonusOnItem::LoadFromXml(XmlElement element) {
  statID = XmlHelper::LoadStringAttribute(element, "statid");
  // The floor is 0, not kLowestRoll, so a saved roll of 0.3 is kept, while 2 comes down to 1.5.
  statRoll = std::clamp(XmlHelper::LoadFloatAttribute(element, "statroll"), 0.0f, kPerfectRoll);
}

XmlElement StatBonusOnItem::SaveToXml(XmlElement parent) const {
  XmlElement element = parent.append_child("statbonus");
  XmlHelper::AddNewAttribute(element, statID, "statid");
  XmlHelper::AddNewAttribute(element, statRoll, "statroll");
  return element;
}

}  // namespace qm
