/*
 * Answers what an attack needs to know about one combatant and passes effects on to it. The
 * methods work through character_ and card, so although they are const they can change the
 * character behind them. Two free functions at the end need no combatant.
 */
#include "characters/ids/skill_ids.h"
#include "characters/ids/stat_ids.h"
#include "combat/resolution/ability_use.h"
#include "combat/status/current_status_effect.h"
#include "combat/status/status_effect_database.h"
#include "dungeons/run/dungeon_manager.h"
#include "frame/audio/audio_manager.h"
#include "guild/gods/gods_manager.h"
#include "items/equip_item_object.h"

namespace qm {

// An absent status counts as 0 stacks, so callers can compare the number without checking for the
// status first.
int Combatant::Stacks(std::string_view statusID) const {
  const auto status = character_->GetCurrentStatusEffect(statusID);
  return status ? status->currentStack : 0;
}

// A share of the maximum, not of the current life.
int Combatant::OfLife(float share) const { return Round(share * WholeStat(StatId::kMaximumLife)); }

int Combatant::OfBarrier(float share) const { return Round(share * WholeStat(StatId::kMaximumBarrier)); }

int Combatant::Level() const { return character_->GetSkillLevel(SkillId::kLevel); }

// An unknown id throws before the character is touched.
void Combatant::Receive(std::string_view statusID, float bonus, int stacks) const {
  character_->AddStatusEffect(StatusEffectDatabase::Instance->RequireStatusEffect(statusID), bonus, 1, stacks);
}

// Shows and returns what was really dealt, which may differ from the amount asked for.
int Combatant::Suffer(int amount, DamageType type) const {
  const int dealt = Extensions::ToCappedInt(character_->TakeDamage(amount, type).dealt);
  card.ShowNumber(dealt, DisplayNumberType::Damage);
  return dealt;
}

void Combatant::PleaseGod(std::string_view godID, ExpGainAmountType size) const {
  if (character_->IsAdventurer()) GodsManager::Instance->GainGodExp(godID, size, 0, true);
}

void Combatant::RollForUtilityUse(std::string_view statID) const {
  if (IsInParty()) DungeonManager::Instance->RollToGainUseOnUtilitiesWithStat(statID);
}

SubItemType WeaponTypeOf(const Character& character) {
  const EquipPtr& weapon = character.GetEquipInSlot(EquipSlot::Weapon);
  return weapon ? weapon->GetSubItemType() : SubItemType::NONE;
}

void PlayBattleSound(std::string_view soundID) { AudioManager::Instance->PlaySound(soundID); }

}  // namespace qm
