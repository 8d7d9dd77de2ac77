/*
 * Hands out skill experience for fighting. Every gain goes through GainSkillExp, which passes it
 * to the character, tells onGain and enters it in the run report. GainArmorExp turns worn pieces
 * into gains, and GainSurvivalExp gathers what a survivor used in the battle. The struct holds
 * only a reference to the member, so the member must outlive it.
 */
#include "combat/combat_experience.h"

#include <algorithm>
#include <array>

#include "characters/character.h"
#include "characters/definitions/skill_info.h"
#include "characters/ids/perk_ids.h"
#include "characters/ids/race_ids.h"
#include "characters/ids/skill_ids.h"
#include "combat/abilities/ability_database.h"
#include "combat/abilities/ability_info.h"
#include "dungeons/expeditions/expedition_manager.h"
#include "dungeons/run/dungeon_manager.h"
#include "frame/extensions.h"
#include "items/equip_item_info.h"
#include "items/equip_item_object.h"

namespace qm {
namespace {

constexpr float kExpPerArmorPiece = 2.5f;

struct ArmorTraining {
  std::string_view skillID;
  std::array<SubItemType, 4> pieces;
};

constexpr ArmorTraining kArmorTraining[] = {
    {SkillId::kLightArmor,
     {SubItemType::LightArmorBody, SubItemType::LightArmorHead, SubItemType::LightArmorHands,
      SubItemType::LightArmorFeet}},
    {SkillId::kMediumArmor,
     {SubItemType::MediumArmorBody, SubItemType::MediumArmorHead, SubItemType::MediumArmorHands,
      SubItemType::MediumArmorFeet}},
    {SkillId::kHeavyArmor,
     {SubItemType::HeavyArmorBody, SubItemType::HeavyArmorHead, SubItemType::HeavyArmorHands,
      SubItemType::HeavyArmorFeet}},
};

// A shellkin practises blocking whatever is held. Otherwise an offhand item decides alone, and the
// perk counts only while that slot is empty: with an offhand that can't block, the answer is false
// even for a member with the perk.
bool PractisesBlocking(const Character& member) {
  if (member.characterRaceID == RaceId::kShellkin) return true;
  const EquipPtr& offhand = member.GetEquipInSlot(EquipSlot::Offhand);
  return offhand ? offhand->CanBlock() : member.HasPerkEquipped(PerkId::kTwoHanding1);
}

}  // namespace

void CombatExperience::GainSkillExp(std::string_view skillID, ExpGainAmountType amountType,
                                    int expAmountOverride) const {
  if (member.IsMonster()) return;
  ExpeditionData& report = ExpeditionManager::Instance->dungeonExpeditionData;
  // An empty gain comes first, so that the report notes the level from before this one.
  report.AddSkillExpGainedData(member.characterID, skillID, 0);
  // The amount that the character returns, not the one asked for, is what onGain and the report
  // receive.
  const int gained =
      member.GainSkillExp(skillID, amountType, expAmountOverride, iterations, powerLevelingScale, updateStats);
  if (onGain) onGain(skillID, gained);
  report.AddSkillExpGainedData(member.characterID, skillID, gained);
}

void CombatExperience::GainArmorExp() const {
  for (const ArmorTraining& armor : kArmorTraining) {
    // Entries may be null. The classes are counted apart, so two light pieces and two heavy ones
    // ask for 5 in each of the two skills.
    const auto worn = std::ranges::count_if(member.equippedEquipment, [&](const EquipPtr& piece) {
      return piece && Contains(armor.pieces, piece->GetSubItemType());
    });
    if (worn == 0) continue;
    GainSkillExp(armor.skillID, ExpGainAmountType::Little,
                 Extensions::ToRoundedCappedInt(kExpPerArmorPiece * static_cast<float>(worn)));
  }
}

void CombatExperience::GainSurvivalExp() const {
  if (member.isDead) return;
  // The copy keeps the member and the callback but puts off the stats, which would otherwise be
  // updated with each skill. The last line updates them once, whatever updateStats the caller
  // chose.
  CombatExperience batch = *this;
  batch.updateStats = false;
  const auto practise = [&batch](std::string_view skillID, int amount = 0) {
    batch.GainSkillExp(skillID, ExpGainAmountType::Normal, amount);
  };

  for (const std::string& abilityID : member.equippedAbilityIDs) {
    const AbilityInfo* ability = AbilityDatabase::Instance->FindAbility(abilityID);
    if (!ability) continue;
    for (const auto& trained : ability->skillIncreases) {
      practise(trained.SkillThatIncreases->skillID, ability->GetExp(trained.halfExpGain));
    }
  }
  // Goes through the batch as well, or each armour class would follow the caller's updateStats.
  batch.GainArmorExp();
  if (const EquipPtr& weapon = member.GetEquipInSlot(EquipSlot::Weapon)) {
    practise(weapon->GetSkillIDAssociatedWithEquip());
  } else {
    practise(SkillId::kHandToHand);
  }
  if (PractisesBlocking(member)) practise(SkillId::kBlock);
  if (member.IsTwoHanding()) practise(SkillId::kTwoHanding);
  practise(SkillId::kDodge);
  if (DungeonManager::Instance->usedUtilityItemThisEncounter) practise(SkillId::kItemLore);
  member.UpdateStats();
}

}  // namespace qm
