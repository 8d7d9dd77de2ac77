/// Whom a card's ability reaches, and the perks that repeat it.

#include "characters/ids/perk_ids.h"
#include "characters/ids/skill_ids.h"
#include "combat/abilities/ability_database.h"
#include "combat/battle/battle_manager.h"
#include "combat/cards/character_card.h"
#include "combat/resolution/ability_use.h"
#include "dungeons/run/dungeon_manager.h"
#include "dungeons/run/dungeoning_menu.h"
#include "items/ids/unique_effect_ids.h"

namespace qm {

// One whole use of an ability: the sound and the restored item use come first, then the targets
// are hit, then perks may repeat it, and last the skills gain experience.
void CharacterCard::UseAbility(const AbilityInfo& ability, float abilityPowerBonus, CharacterCard* overrideTarget,
                               bool forcesingletarget) {
  const Combatant user(*this);
  if (!ability.soundEffectID.empty()) PlayBattleSound(ability.soundEffectID);
  // Dropping the target sends the counter through GetTargetType, where the same perk widens it to
  // all opponents. With the target kept, the branch below would hit that one card alone.
  if (user.HasPerk(PerkId::kKatanas1) && ability.IsACounterAttackAbility()) overrideTarget = nullptr;
  if (ability.HasUniqueAbilityEffect(UniqueAbilityEffect::RestoreRandomUtilityUse)) {
    DungeonManager::Instance->RestoreRandomItemUse();
    if (DungeoningMenu::Instance) DungeoningMenu::Instance->UpdateMenu();
  }

  if (overrideTarget) {
    UseAbility(ability, abilityPowerBonus, *this, *overrideTarget);
  } else if (!UseAbilityOnTargets(ability, abilityPowerBonus, GetTargetType(ability, forcesingletarget))) {
    // With nobody to hit, neither the perks nor the experience follow, though the sound and the
    // restored item use have already happened.
    return;
  }

  if (ability.abilityType == AbilityType::MeleeAttack && user.HasPerk(PerkId::kKatanas2) && Helper::RollChance(0.25f)) {
    // The repeat is a full use with its own sound, experience and roll, so it can repeat again:
    // one extra use has a chance of 1 in 4, a second 1 in 16.
    UseAbility(ability, abilityPowerBonus, overrideTarget, false);
  }
  if (user.HasPerk(PerkId::kKatanas5) && Helper::RollChance(0.5f) && ability.IsACounterAttackAbility()) {
    ActivateANonCounterattackAbility();
  }
  GainAbilityExp(ability);
}

// Starts from the ability's own target type and lets perks overwrite it, a later rule winning over
// an earlier one.
AbilityTargetType CharacterCard::GetTargetType(const AbilityInfo& ability, bool forceSingleTarget) const {
  using enum AbilityTargetType;
  const Character& user = *characterOnCard;
  const AbilityType type = ability.abilityType;
  AbilityTargetType targets = ability.targetType;

  if ((type == AbilityType::MeleeAttack || type == AbilityType::MagicAttack) &&
      (user.HasPerkEquipped(PerkId::kTwoHanding4) ||
       user.HasUniqueLegendaryEffectEquipped(UniqueEffectId::kOffensiveAbilitiesTargetAllEnemies))) {
    targets = AllOpponents;
  }
  if (user.HasPerkEquipped(PerkId::kKatanas1) && ability.IsACounterAttackAbility()) targets = AllOpponents;
  if ((type == AbilityType::Buff || type == AbilityType::Heal) && user.HasPerkEquipped(PerkId::kWhiteMagic1) &&
      ability.BelongsToSkill(SkillId::kWhiteMagic)) {
    targets = AllAllies;
  }
  // This comes last so that it also undoes the widening above: a melee ability spread to
  // AllOpponents by kTwoHanding4 falls back to SingleOpponent. Self and the ally types pass
  // through unchanged.
  return forceSingleTarget && (targets == AllOpponents || targets == RandomOpponents) ? SingleOpponent : targets;
}

// Returns false only when a single target was wanted and none was found. The group cases report
// true even if no card on that side qualified.
bool CharacterCard::UseAbilityOnTargets(const AbilityInfo& ability, float bonus, AbilityTargetType targetType) {
  const BattleManager& battle = *BattleManager::Instance;
  // True stands for the party, here as in GetSide. An opponent card's foes are the party, so
  // opponentCard is passed as it is for foes and negated for allies.
  const auto pickOne = [&](bool ofParty) {
    return ofParty ? battle.GetPlayerTarget(ability) : battle.GetOpponentTarget();
  };

  CharacterCard* target = nullptr;
  switch (targetType) {
    case AbilityTargetType::AllOpponents:
      UseAbilityOnAll(ability, bonus, battle.GetSide(opponentCard));
      return true;
    case AbilityTargetType::AllAllies:
      UseAbilityOnAll(ability, bonus, battle.GetSide(!opponentCard));
      return true;
    case AbilityTargetType::RandomOpponents:
      UseAbilityOnTwo(ability, bonus, battle.GetSide(opponentCard));
      return true;
    case AbilityTargetType::Self:
      target = this;
      break;
    case AbilityTargetType::SingleOpponent:
      target = pickOne(opponentCard);
      break;
    case AbilityTargetType::SingleAlly:
      target = pickOne(!opponentCard);
      // A party member's healing goes to whoever has the lowest life instead of the usual pick.
      // Reviving abilities keep the usual pick, and without one the lowest life is not looked up.
      if (target && !opponentCard && ability.abilityType == AbilityType::Heal &&
          !ability.HasUniqueAbilityEffect(UniqueAbilityEffect::ReviveTarget)) {
        target = battle.GetPlayerTargetWithLowestLife();
      }
      break;
  }
  if (target) UseAbility(ability, bonus, *this, *target);
  return target != nullptr;
}

void CharacterCard::UseAbility(const AbilityInfo& ability, float abilityPowerBonus,
                               CharacterCard& attackingCharacterCard, CharacterCard& defendingCharacterCard) {
  AbilityDatabase& abilities = *AbilityDatabase::Instance;
  abilities.UseAbility(ability, abilityPowerBonus, attackingCharacterCard, defendingCharacterCard);
  // Rolled separately for every target hit; a bonus of 3 gives a chance of 0.15. The repeat goes
  // straight to the database and not through this method, so it cannot set off another.
  if (ability.abilityType == AbilityType::MagicAttack && characterOnCard->HasPerkEquipped(PerkId::kKitkin1) &&
      Helper::RollChance(attackingCharacterCard.characterOnCard->GetRacialPerkBonus() * 0.05f)) {
    abilities.UseAbility(ability, abilityPowerBonus, attackingCharacterCard, defendingCharacterCard);
  }
}

void CharacterCard::UseAbilityOnAll(const AbilityInfo& ability, float abilityPowerBonus,
                                    const CardList& characterCards) {
  for (const Ref<CharacterCard>& card : characterCards) {
    // An ability meant for the dead reaches the dead alone, and any other reaches the living
    // alone. Places without a character are skipped.
    if (card->characterOnCard && card->characterOnCard->isDead == ability.targetDeadCharacters) {
      UseAbility(ability, abilityPowerBonus, *this, *card);
    }
  }
}

void CharacterCard::UseAbilityOnTwo(const AbilityInfo& ability, float abilityPowerBonus,
                                    const CardList& characterCards) {
  std::vector<CharacterCard*> targets;
  // At most two different cards, both drawn before the first is hit, so the first hit has no
  // influence on the choice of the second.
  Extensions::GetRandomUniqueItems(LivingCards(characterCards), targets, 2);
  for (CharacterCard* target : targets) UseAbility(ability, abilityPowerBonus, *this, *target);
}

// Runs once for a use, not once for each target, so hitting a whole side trains no more than
// hitting one card. A repeat from kKatanas2 trains again.
void CharacterCard::GainAbilityExp(const AbilityInfo& ability) {
  for (const AbilityInfo::SkillIncrease& trained : ability.skillIncreases) {
    AbilityDatabase::GainSkillExp(trained.SkillThatIncreases->skillID, ExpGainAmountType::Normal, *this,
                                  ability.GetExp(trained.halfExpGain));
  }
  // Two-handed fighting is trained on top of the skills that the ability lists.
  if (ability.abilityType == AbilityType::MeleeAttack && characterOnCard->IsTwoHanding()) {
    AbilityDatabase::GainSkillExp(SkillId::kTwoHanding, ExpGainAmountType::Normal, *this);
  }
}

}  // namespace qm
