/// What the rules do to a card's slots as a group.

#include <algorithm>

#include "characters/character.h"
#include "combat/abilities/ability_info.h"
#include "combat/cards/ability_card.h"
#include "combat/cards/character_card.h"
#include "frame/extensions.h"
#include "items/ids/unique_effect_ids.h"

namespace qm {
namespace {

using Slots = std::vector<Ref<AbilityCard>>;

bool AnyAbility(const AbilityInfo&) { return true; }
bool IsCounter(const AbilityInfo& ability) { return ability.IsACounterAttackAbility(); }

// The list keeps slot order and holds plain pointers, so it is good only while the card still owns
// those slots. It is a snapshot: a slot that stops being usable after the call stays in it.
template <typename Test>
std::vector<AbilityCard*> UsableSlots(const Slots& slots, Test suits) {
  std::vector<AbilityCard*> usable;
  for (const Ref<AbilityCard>& slot : slots) {
    // IsUsable has to be asked first, because a slot may hold no ability (ResetAllAbilities tests
    // for that) and the filter is handed a dereferenced one.
    if (slot->IsUsable() && suits(*slot->GetAbility())) usable.push_back(slot.Get());
  }
  return usable;
}

template <typename Test>
AbilityCard* PickSlot(const Slots& slots, Test suits) {
  const std::vector<AbilityCard*> usable = UsableSlots(slots, suits);
  // The null result keeps GetRandomItem from being asked to choose out of nothing, so callers must
  // test what they get.
  return usable.empty() ? nullptr : Extensions::GetRandomItem(usable);
}

// Readiness is not asked about, so a slot that is still charging can be fired too. With no
// suitable slot nothing happens.
template <typename Test>
void FireRandomSlot(const Slots& slots, Test suits) {
  if (AbilityCard* slot = PickSlot(slots, suits)) slot->UseAbility();
}

auto OfType(AbilityType type) {
  return [type](const AbilityInfo& ability) { return ability.abilityType == type; };
}

// Shared by the check and the activation below, so that both agree on which slots answer a block.
bool AwaitsBlock(const Ref<AbilityCard>& slot) {
  return slot->IsUsable() && slot->IsAbilityReady() &&
         slot->GetAbility()->whenReadyAction == WhenReadyAction::WaitUntilBlocking;
}

}  // namespace

// A slot waiting for a physical attack answers MeleeAttack but not MagicAttack, while
// WaitUntilAnyAttack accepts whatever type is passed in, even a Buff.
bool CharacterCard::CanCounterAttackThis(WhenReadyAction readyAction, AbilityType abilityType) {
  return readyAction == WhenReadyAction::WaitUntilAnyAttack ||
         (readyAction == WhenReadyAction::WaitUntilPhysicallyAttacked && abilityType == AbilityType::MeleeAttack) ||
         (readyAction == WhenReadyAction::WaitUntilMagicallyAttacked && abilityType == AbilityType::MagicAttack);
}

// Slots are judged one by one, so several counters can answer the same attack. Here ability is the
// incoming one, and the slot's own ability is the answer to it.
void CharacterCard::CheckAndActivateCounterAttackAbilities(const AbilityInfo& ability, float abilityPowerBonus,
                                                           CharacterCard& counterAttackTarget) {
  for (const Ref<AbilityCard>& slot : abilityCards) {
    if (!slot->IsUsable() || !CanCounterAttackThis(slot->GetAbility()->whenReadyAction, ability.abilityType)) continue;
    // The unique effect waives readiness alone; the slot must still be usable and suit the attack.
    if (!slot->IsAbilityReady() &&
        !characterOnCard->HasUniqueLegendaryEffectEquipped(UniqueEffectId::kAlwaysCounterattack)) {
      continue;
    }
    // The attacker becomes both user and target of its own ability, in place of the slot's
    // counter. Returning here ends the loop, so an attack is reflected once however many counters
    // would have qualified.
    if (ability.HasUniqueAbilityEffect(UniqueAbilityEffect::ReflectMagicWhenCountering)) {
      return UseAbility(ability, abilityPowerBonus, counterAttackTarget, counterAttackTarget);
    }
    slot->UseAbility(&counterAttackTarget);
  }
}

bool CharacterCard::CheckIfSpecificAbilityIsReady(std::string_view abilityID) const {
  for (const Ref<AbilityCard>& slot : abilityCards) {
    // The first slot with this ID decides, even if a later one holds the same ability and is
    // ready. Empty slots are passed over, and an ID that is not slotted counts as not ready.
    if (slot->GetAbility() && slot->GetAbility()->abilityID == abilityID) return slot->IsAbilityReady();
  }
  return false;
}

bool CharacterCard::CheckOnBlockAbilities() const { return std::ranges::any_of(abilityCards, AwaitsBlock); }

void CharacterCard::ActivateOnBlockAbilities() {
  for (const Ref<AbilityCard>& slot : abilityCards) {
    // The test is made again as each slot's turn comes, so it sees whatever the abilities fired
    // before it have changed.
    if (AwaitsBlock(slot)) slot->UseAbility();
  }
}

// The amount is in percent: 25 reaches the slots as 0.25. MeleeAttack is left to
// ImbueAllAbilities, and since an ability has one type, no slot is powered up twice in a call.
void CharacterCard::ChargeAllAbilities(float amount) {
  for (const AbilityType type : {AbilityType::MagicAttack, AbilityType::Buff, AbilityType::Heal}) {
    for (AbilityCard* slot : UsableSlots(abilityCards, OfType(type))) slot->PowerUpAbility(amount / 100);
  }
}

void CharacterCard::ImbueAllAbilities(float amount) {
  for (AbilityCard* slot : UsableSlots(abilityCards, OfType(AbilityType::MeleeAttack))) {
    slot->PowerUpAbility(amount / 100);
  }
}

void CharacterCard::ActivateARandomAbility() { FireRandomSlot(abilityCards, AnyAbility); }

// An ability that passes its own ID as notAbilityID cannot be the one picked.
void CharacterCard::ActivateARandomAbilityByType(AbilityType type, std::string_view notAbilityID) {
  FireRandomSlot(abilityCards, [&](const AbilityInfo& ability) {
    return ability.abilityType == type && ability.abilityID != notAbilityID;
  });
}

// Everything that is not a MeleeAttack counts as magic here, so Buff and Heal abilities can be
// picked as well.
void CharacterCard::ActivateARandomMagicAbility(std::string_view notAbilityID) {
  FireRandomSlot(abilityCards, [&](const AbilityInfo& ability) {
    return ability.abilityType != AbilityType::MeleeAttack && ability.abilityID != notAbilityID;
  });
}

// UseAbility calls this for the kKatanas5 perk after a counter. As the pick is never a counter, it
// cannot itself meet that perk's condition.
void CharacterCard::ActivateANonCounterattackAbility() {
  FireRandomSlot(abilityCards, [](const AbilityInfo& ability) { return !IsCounter(ability); });
}

/// One pick for every slot from the first counter on, so that one is always readied and later ones usually are.
void CharacterCard::ReadyARandomCounterAttackAbility() {
  std::vector<AbilityCard*> seen;
  for (const Ref<AbilityCard>& slot : abilityCards) {
    if (slot->IsUsable() && IsCounter(*slot->GetAbility())) seen.push_back(slot.Get());
    // With counters in slots 2 and 4 of four, the picks after slots 2 and 3 can only be slot 2,
    // and the pick after slot 4 is either of the two.
    if (!seen.empty()) Extensions::GetRandomItem(seen)->ReadyAbility();
  }
}

void CharacterCard::ReadyAllCounterAttackAbilities() {
  for (AbilityCard* slot : UsableSlots(abilityCards, IsCounter)) slot->ReadyAbility();
}

void CharacterCard::ResetDelayOfRandomAbility() {
  if (AbilityCard* slot = PickSlot(abilityCards, AnyAbility)) slot->ResetAbility();
}

void CharacterCard::ResetDelayOfAllAbilitiesOfType(AbilityType type) {
  for (AbilityCard* slot : UsableSlots(abilityCards, OfType(type))) slot->ResetAbility();
}

void CharacterCard::ResetAllAbilities() {
  for (const Ref<AbilityCard>& slot : abilityCards) {
    // Slots that are not usable are reset as well; having an ability is enough.
    if (slot->GetAbility()) slot->ResetAbility();
  }
}

// The fraction is handed on as it is, without the division by 100 that ChargeAllAbilities makes.
void CharacterCard::LowerDelayOfRandomAbilityByPercent(float fraction) {
  if (AbilityCard* slot = PickSlot(abilityCards, AnyAbility)) slot->LowerDelayByPercent(fraction);
}

void CharacterCard::LowerDelayOfAllAbilitiesByPercent(float fraction) {
  for (AbilityCard* slot : UsableSlots(abilityCards, AnyAbility)) slot->LowerDelayByPercent(fraction);
}

}  // namespace qm
