/*
 * Turns an item's bonus stats into healing, barrier and status effects. The life and barrier
 * functions differ only in the stat they read and the CharacterCard method they pass to
 * RestoreByBonusStat; those that name no user leave the choice of target to a random draw. Each
 * party bonus draws its own target, so one item can heal one member and shield another.
 */
#include "dungeons/belt/utility_bonuses.h"

#include "characters/character.h"
#include "characters/ids/stat_ids.h"
#include "combat/cards/character_card.h"
#include "dungeons/run/dungeon_manager.h"
#include "frame/extensions.h"
#include "items/equip_item_object.h"

namespace qm {
namespace {

using RestoreOperation = void (CharacterCard::*)(int, bool);

CharacterCard* RandomLivingMember() {
  const std::vector<CharacterCard*> living = DungeonManager::LivingPartyCards();
  return living.empty() ? nullptr : Extensions::GetRandomItem(living);
}

/// Without a `card`, a random living member has it.
void RestoreByBonusStat(const EquipItemObject& item, std::string_view statID, RestoreOperation restore,
                        CharacterCard* card = nullptr) {
  const int amount = Extensions::ToRoundedCappedInt(item.GetBonusStat(statID));
  // Leaves before any member is drawn, so an item without the stat does nothing.
  if (amount <= 0) return;
  if (!card) card = RandomLivingMember();
  // The check matters most for a card passed in by the caller, which may have died; a random pick
  // comes from the living and may be null.
  if (card && card->ExistsAndIsAlive()) (card->*restore)(amount, true);
}

}  // namespace

void UtilityItemLifeRestoredOnUse(const EquipItemObject& item, CharacterCard& user) {
  RestoreByBonusStat(item, StatId::kLifeRestoredOnUse, &CharacterCard::RestoreLife, &user);
}

void UtilityItemBarrierRestoredOnUse(const EquipItemObject& item, CharacterCard& user) {
  RestoreByBonusStat(item, StatId::kBarrierRestoredOnUse, &CharacterCard::RestoreBarrier, &user);
}

void UtilityItemLifeRestoredToPartyMemberOnUse(const EquipItemObject& item) {
  RestoreByBonusStat(item, StatId::kLifeRestoredOnPartyMemberOnUse, &CharacterCard::RestoreLife);
}

void UtilityItemBarrierRestoredToPartyMemberOnUse(const EquipItemObject& item) {
  RestoreByBonusStat(item, StatId::kBarrerRestoredOnPartyMemberOnUse, &CharacterCard::RestoreBarrier);
}

void UtilityItemGiveStatusEffectToPartyMemberOnUse(const EquipItemObject& item) {
  // Only whole hundreds count: an effectiveness of 250 gives 2, and 99 gives 0, which is still
  // passed on with the effect.
  const int wholeHundreds = item.GetUtilityItemEffectiveness() / 100;
  for (const StatusEffectInfo* effect : item.GetUtilityStatusEffects()) {
    // Drawn anew for each effect, so two effects of one item may land on different members.
    const CharacterCard* card = RandomLivingMember();
    if (card) card->characterOnCard->AddStatusEffect(*effect, static_cast<float>(wholeHundreds));
  }
}

void GiveUtilityItemPartyBonuses(const EquipItemObject& item) {
  UtilityItemLifeRestoredToPartyMemberOnUse(item);
  UtilityItemBarrierRestoredToPartyMemberOnUse(item);
  UtilityItemGiveStatusEffectToPartyMemberOnUse(item);
}

}  // namespace qm
