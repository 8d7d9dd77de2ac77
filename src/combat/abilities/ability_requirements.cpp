/*
 * Decides whether a character may use an ability. MeetsAllRequirements is the full test: it
 * settles monsters and two legendary effects first, then asks for skill, race and weapon together.
 * Those three can also be asked singly, but then know nothing of the exemptions for monsters and
 * axes.
 */
#include <algorithm>

#include "characters/character.h"
#include "characters/definitions/race_info.h"
#include "characters/ids/skill_ids.h"
#include "combat/abilities/ability_info.h"
#include "items/equip_item_object.h"
#include "items/equip_type_info.h"
#include "items/ids/unique_effect_ids.h"

namespace qm {

bool AbilityInfo::MeetsSkillRequirements(const Character& character) const {
  // An empty list passes. One ascension of the skill stands in for any level: with 50 required, a
  // level of 3 passes once the ascend count is 1.
  return std::ranges::all_of(skillRequirements, [&](const SkillRequirement& requirement) {
    const std::string& skillID = requirement.requiredSkill->skillID;
    return character.GetSkillLevel(skillID) >= requirement.requiredAmount || character.GetSkillAscendCount(skillID) > 0;
  });
}

bool AbilityInfo::MeetsWeaponRequirements(const Character& character) const {
  if (requiredEquipTypes.empty()) return true;
  const EquipPtr& weapon = character.GetEquipInSlot(EquipSlot::Weapon);
  // Empty hands count as NONE, so they pass only if a listed type has that subtype.
  const SubItemType wielded = weapon ? weapon->GetSubItemType() : SubItemType::NONE;
  return std::ranges::find(requiredEquipTypes, wielded, &EquipTypeInfo::subItemType) != requiredEquipTypes.end();
}

bool AbilityInfo::MeetsRaceRequirements(const Character& character) const {
  return !requiredRace || character.characterRaceID == requiredRace->GetID() ||
         character.HasUniqueLegendaryEffectEquipped(UniqueEffectId::kCanEquipAllRacialAbilities);
}

bool AbilityInfo::MeetsAllRequirements(const Character& character) const {
  if (character.IsMonster()) return true;
  const bool isAxeAbility = BelongsToSkill(SkillId::kAxes);
  if (isAxeAbility && character.HasUniqueLegendaryEffectEquipped(UniqueEffectId::kAllAxeAbilitiesUsable)) return true;
  // An ability without a skill category belongs to neither skill, so this effect bars it too.
  if (!isAxeAbility && !BelongsToSkill(SkillId::kHandToHand) &&
      character.HasUniqueLegendaryEffectEquipped(UniqueEffectId::kOnlyHandAndAxeAbilitiesUsable)) {
    return false;
  }
  return MeetsSkillRequirements(character) && MeetsRaceRequirements(character) && MeetsWeaponRequirements(character);
}

}  // namespace qm
