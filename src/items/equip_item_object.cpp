/*
 * Gives a piece of equipment its behaviour by joining what is stored on the piece, such as tier,
 * rarity, plus level and bonus stats, with its shared definition. The definition is fetched
 * through GetEquipInfo when needed, so a piece with an unknown item id fails there with an error.
 * Loading limits the stored numbers to their valid ranges, and saving writes the same attributes
 * back.
 */
#include "items/equip_item_object.h"

#include <algorithm>

#include "characters/character.h"
#include "characters/definitions/stat_database.h"
#include "characters/definitions/stat_info.h"
#include "engine/core/error.h"
#include "engine/core/saturate.h"
#include "engine/core/strings.h"
#include "engine/locale/localization.h"
#include "items/equip_maker.h"
#include "items/ids/rarity_ids.h"
#include "items/sub_item_types.h"
#include "save/xml_helper.h"

namespace qm {
namespace {

/// Unique legendaries come at any tier, so what they ask of their wearer follows the piece, not the definition.
constexpr int kUniqueSkillLevelsPerTier = 10;

}  // namespace

const EquipItemInfo& EquipItemObject::GetEquipInfo() const {
  const EquipItemInfo* info = GetEquipItemInfo();
  if (!info) throw Error("there is no equipment '{}'", itemID);
  return *info;
}

const EquipRarity& EquipItemObject::GetRarity() const { return EquipMaker::Instance->GetRarity(rarityID); }
// A stored tier of 0 means the piece has none of its own: with a definition of tier 4 it then
// counts as 4.
int EquipItemObject::GetTier() const { return tier > 0 ? tier : GetEquipInfo().tier; }
bool EquipItemObject::IsLegendary() const { return rarityID == RarityId::kLegendary; }
std::string_view EquipItemObject::GetEquipTypeID() const { return GetSubItemTypeTraits(GetSubItemType()).typeID; }
ArmorType EquipItemObject::GetEquipArmorType() const { return GetSubItemTypeTraits(GetSubItemType()).armorType; }

std::string EquipItemObject::GetDisplayName() const {
  // A unique legendary takes its colour from its own rarity entry, whatever rarityID says.
  const EquipRarity& look = IsUniqueLegendary() ? *EquipMaker::Instance->uniqueLegendaryRarity : GetRarity();
  const std::string plus = plusModifier > 0 ? " +" + std::to_string(plusModifier) : "";
  return Concat(look.rarityColorTag, GetName(), plus, "</color>");
}

std::string EquipItemObject::GetEquipTypeName() const {
  const SubItemTypeTraits& traits = GetSubItemTypeTraits(GetSubItemType());
  // A sub type without a name word shows its raw type id, untranslated.
  if (traits.nameWord.empty()) return std::string(traits.typeID);
  return Localize(Concat("EquipTypeName", traits.nameWord));
}

std::string EquipItemObject::GetEquipSlotName() const {
  // The key holds the enum value's name, so renaming an EquipSlot value changes which text is
  // looked up.
  return Localize(Concat("EquipSlotName", EnumName(GetEquipSlot())));
}

std::string EquipItemObject::GetUseCondition() const {
  const std::string_view key = GetSubItemTypeTraits(GetSubItemType()).useCondition;
  return key.empty() ? std::string() : Localize(key);
}

std::string EquipItemObject::GetSpecialEffectDescription(int effectNumber1, int effectNumber2) const {
  return GetEquipInfo().GetSpecialEffectDescription(std::to_string(effectNumber1), std::to_string(effectNumber2));
}

std::string EquipItemObject::GetRequiredSkillsForEquipInfo(bool hideLevel) const {
  if (!CheckIfHasSkillRequirements()) return "None";
  std::string text;
  for (const SkillRequirement& requirement : GetEquipInfo().skillRequirements) {
    text += requirement.requiredSkill->GetName() + " Lv ";
    text += hideLevel ? "??" : std::to_string(GetRequiredLevel(requirement));
  }
  return text;
}

const std::string& EquipItemObject::GetSkillIDAssociatedWithEquip() const {
  // Guards front(), which must not be called on an empty list.
  if (!CheckIfHasSkillRequirements()) throw Error("'{}' trains no skill", itemID);
  return GetEquipInfo().skillRequirements.front().requiredSkill->skillID;
}

int EquipItemObject::GetRequiredLevel(const SkillRequirement& requirement) const {
  // A unique legendary of tier 6 asks for level 60, whatever amount the definition names.
  return IsUniqueLegendary() ? tier * kUniqueSkillLevelsPerTier : requirement.requiredAmount;
}

bool EquipItemObject::MeetsRequirementsToEquip(const Character& character) const {
  // All requirements must hold, and a piece with none can be worn by anyone. One ascension in a
  // skill meets its requirement at any level, so a member at level 45 of 60 passes with it and
  // fails without.
  return std::ranges::all_of(GetEquipInfo().skillRequirements, [&](const SkillRequirement& requirement) {
    const std::string& skillID = requirement.requiredSkill->skillID;
    return character.GetSkillAscendCount(skillID) > 0 ||
           character.GetSkillLevel(skillID) >= GetRequiredLevel(requirement);
  });
}

const UniqueLegendaryEffect* EquipItemObject::FindUniqueLegendaryEffect(std::string_view effectID) const {
  for (const UniqueLegendaryEffect* effect : GetUniqueLegendaryEffects()) {
    if (effect->effectID == effectID) return effect;
  }
  return nullptr;
}

bool EquipItemObject::HasUniqueLegendaryEffect(std::string_view effectID) const {
  return FindUniqueLegendaryEffect(effectID) != nullptr;
}

float EquipItemObject::GetUniqueLegendaryEffectAmount(std::string_view effectID) const {
  const UniqueLegendaryEffect* effect = FindUniqueLegendaryEffect(effectID);
  // 0 when the piece lacks the effect, so callers can add the result without asking first; 1.5 per
  // tier at tier 4 gives 6.
  return effect ? effect->GetStatAmount(tier) : 0.0f;
}

int EquipItemObject::GetUniqueLegendaryEffectEPTotal() const {
  int total = 0;
  for (const UniqueLegendaryEffect* effect : GetUniqueLegendaryEffects()) {
    total = SaturatingAdd(total, effect->GetEPAmount(tier));
  }
  return total;
}

void EquipItemObject::LoadFromXml(XmlElement element) {
  ItemObject::LoadFromXml(element);
  // 0 is let through, as GetTier gives it a meaning.
  tier = std::clamp(XmlHelper::LoadIntAttribute(element, "tier"), 0, kHighestTier);
  rarityID = XmlHelper::LoadStringAttribute(element, "rarityid");
  plusModifier = std::max(XmlHelper::LoadIntAttribute(element, "plusmodifier"), 0);
  timesModsRerolled = std::max(XmlHelper::LoadIntAttribute(element, "timesmodsrerolled"), 0);
  XmlHelper::LoadIXmlList(element, bonusStatsOnEquip, "bonusstats");
  // Runs once the list is loaded, and drops bonuses whose stat is unknown or has no amounts per
  // equipment tier, so a save can't bring them back onto the piece.
  std::erase_if(bonusStatsOnEquip, [](const StatBonusOnItem& bonus) {
    const StatInfo* stat = StatDatabase::Instance->GetStat(bonus.statID);
    return !stat || stat->statAmountPerEquipTier.empty();
  });
}

XmlElement EquipItemObject::SaveToXml(XmlElement parent) const {
  // The base class makes the element, and the piece's own attributes go on that same one; their
  // names must match those in LoadFromXml, or the values are lost on loading.
  XmlElement element = ItemObject::SaveToXml(parent);
  XmlHelper::AddNewAttribute(element, tier, "tier");
  XmlHelper::AddNewAttribute(element, rarityID, "rarityid");
  XmlHelper::AddNewAttribute(element, plusModifier, "plusmodifier");
  XmlHelper::AddNewAttribute(element, timesModsRerolled, "timesmodsrerolled");
  XmlHelper::AddIXmlList(element, bonusStatsOnEquip, "bonusstats");
  return element;
}

}  // namespace qm
