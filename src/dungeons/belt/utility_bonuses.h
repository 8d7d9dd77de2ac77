/// What the bonus stats of a utility item do whenever it is used. One that finds nobody alive is skipped.
#pragma once

namespace qm {

class CharacterCard;
class EquipItemObject;

void UtilityItemLifeRestoredOnUse(const EquipItemObject& item, CharacterCard& user);
void UtilityItemBarrierRestoredOnUse(const EquipItemObject& item, CharacterCard& user);
void UtilityItemLifeRestoredToPartyMemberOnUse(const EquipItemObject& item);
void UtilityItemBarrierRestoredToPartyMemberOnUse(const EquipItemObject& item);
void UtilityItemGiveStatusEffectToPartyMemberOnUse(const EquipItemObject& item);

/// The last three, which need no user.
void GiveUtilityItemPartyBonuses(const EquipItemObject& item);

}  // namespace qm
