/*
 * Runs one ability slot, from the countdown of its delay to its use. Every frame lowers the delay,
 * and an ability set to go off right away is then used, while others stay ready until something
 * else calls UseAbility. A use settles any redirected target, empties the slot's charge, rolls for
 * failure and passes the ability on to the CharacterCard, which applies it. The slot relies on
 * characterCardParent, set when that card is bound, and on the card holding a character whenever
 * the slot holds an ability.
 */
#include "combat/cards/ability_card.h"

#include <algorithm>

#include "characters/ids/perk_ids.h"
#include "combat/abilities/ability_database.h"
#include "combat/battle/battle_manager.h"
#include "combat/cards/ui/ability_plus_display.h"
#include "combat/resolution/ability_use.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/time.h"
#include "engine/scene/animator.h"
#include "engine/ui/image.h"
#include "frame/ids/sound_ids.h"
#include "screens/tooltips/tooltip_menu.h"

namespace qm {
namespace {

constexpr float kLongestDelay = 99999;
constexpr float kExploringSpeed = 0.5f;
constexpr float kPerkCharge = 0.3f;
constexpr float kStaffChargeSeconds = 0.5f;

/// Whoever on the other side draws single attacks of that kind upon themselves.
CharacterCard* FindProtector(const AbilityInfo& ability, bool inParty) {
  // Only attacks with a single target can be drawn away, magic by a paladin and melee by a
  // guardian. The inParty flag names the side under attack, not the side of the user.
  if (ability.targetType != AbilityTargetType::SingleOpponent) return nullptr;
  const BattleManager& battle = *BattleManager::Instance;
  if (ability.abilityType == AbilityType::MagicAttack) {
    return inParty ? battle.GetPlayerPaladin() : battle.GetEnemyPaladin();
  }
  if (ability.abilityType == AbilityType::MeleeAttack) {
    return inParty ? battle.GetPlayerGuardian() : battle.GetEnemyGuardian();
  }
  return nullptr;
}

CharacterCard* FindLightningRod(const AbilityInfo& ability, bool inParty) {
  // The target type does not matter here, unlike for a protector: magic aimed at a whole side is
  // drawn in as well, and UseAbility then forces it onto a single target.
  if (ability.abilityType != AbilityType::MagicAttack) return nullptr;
  return inParty ? BattleManager::Instance->GetPlayerLightningRod() : BattleManager::Instance->GetEnemyLightningRod();
}

}  // namespace

void AbilityCard::Bind(Binder& bind) {
  bind.Field("icon", icon_);
  bind.Field("delayBar", delayBar_);
  bind.Field("powerUpBackground", powerUpBackground_);
  bind.Field("xIcon", xIcon_);
  bind.Field("abilityPlusDisplay", abilityPlusDisplay_);
  bind.Own(abilityActivateAnimator_);
  bind.Handler("OnButtonOver", [this] { ShowTooltip(); });
  bind.Handler("OnButtonExit", [] { TooltipMenu::TurnOffTooltips(); });
}

void AbilityCard::InitializeCard(const AbilityInfo& ability) {
  const Character& character = *characterCardParent->characterOnCard;
  Show();
  abilityInfoOnCard = &ability;
  // Nothing else in this class works this out again, so a change in what the character meets shows
  // only after the slot is initialized anew.
  meetsRequirements = ability.MeetsAllRequirements(character);
  abilityCheckTimer_ = 0;
  // This needs abilityInfoOnCard to be set already, as it returns early on an empty slot.
  ResetDelayMax();

  icon_->SetSprite(ability.basicWeaponAttack ? character.GetWeaponIcon() : ability.abilityIcon);
  abilityPlusDisplay_->UpdateDisplay(ability);
  xIcon_->SetActive(!meetsRequirements);
  delayBar_->SetFill(DungeonManager::Instance->currentDungeonState == DungeonState::Combat ? 1 : 0);
}

void AbilityCard::SetCardAsEmpty() {
  Hide();
  abilityInfoOnCard = nullptr;
  // The zero has to be in delayMax before ResetAbility copies it into delayCurrent. An empty slot
  // therefore counts as ready, which is why IsUsable is asked separately.
  delayMax = abilityCheckTimer_ = 0;
  ResetAbility();
}

void AbilityCard::OnFrame() {
  if (!abilityInfoOnCard) return;
  const CharacterCard& card = *characterCardParent;
  // While the battle is paused or the card's side is surprised, the delay and the bar stay frozen
  // as they are.
  if (BattleManager::Instance->IsBattlePaused() || !card.CanAct()) return;

  const bool dead = card.characterOnCard->isDead;
  const bool held = IsHeldBack();
  // A held slot is refilled every frame, so it starts from its full delay once it is let go. A
  // dead character's delay is left alone and only the bar is drawn full.
  if (held) delayCurrent = delayMax;
  if (held || dead) return delayBar_->SetFill(dead ? 1 : 0);
  if (!meetsRequirements) return;

  const bool fighting = DungeonManager::Instance->currentDungeonState == DungeonState::Combat;
  // At a speed modifier of 1, a delay of 4 seconds takes 4 seconds in combat and 8 outside it.
  delayCurrent -= Time::Delta() * (fighting ? 1 : kExploringSpeed) * card.GetAbilitySpeedModifier();
  ChargeByStaffPerk();
  if (IsAbilityReady() && abilityInfoOnCard->whenReadyAction == WhenReadyAction::UseRightAway) UseAbility();
  // An ability that waits for its moment keeps counting below zero, so the clamp stops it from
  // gathering an ever larger lead.
  ClampDelay();
  UpdateDelayBars();
}

bool AbilityCard::IsHeldBack() const {
  const DungeonState state = DungeonManager::Instance->currentDungeonState;
  if (state == DungeonState::Display) return true;
  const bool hasOpponents = state == DungeonState::Combat && !BattleManager::Instance->hasEnemyTeamLost;
  return !hasOpponents && !abilityInfoOnCard->usableOutsideCombat;
}

void AbilityCard::ChargeByStaffPerk() {
  abilityCheckTimer_ += Time::Delta();
  if (abilityCheckTimer_ <= kStaffChargeSeconds) return;
  abilityCheckTimer_ = 0;
  // With the perk, the slot is topped up to this charge about every half second. It does not pile
  // up, because PowerUpAbility ignores a bonus no greater than the present one.
  if (characterCardParent->characterOnCard->HasPerkEquipped(PerkId::kStaves5)) PowerUpAbility(kPerkCharge);
}

void AbilityCard::UseAbility(CharacterCard* overrideTarget) {
  // Leaving here keeps the delay and the charge, so a ready slot tries again on the next frame.
  if (!IsUsable() || AbilityDatabase::Instance->IsChainSpent()) return;
  const AbilityInfo& ability = *abilityInfoOnCard;
  const Combatant user(*characterCardParent);

  CharacterCard* rod = overrideTarget ? nullptr : FindLightningRod(ability, !user.IsInParty());
  // A lightning rod goes before a paladin or guardian, and a target given by the caller goes
  // before them all.
  if (!overrideTarget) overrideTarget = rod ? rod : FindProtector(ability, !user.IsInParty());
  // The charge is saved because ResetAbility clears it. The reset comes before the use, so that a
  // charge or a shorter delay the ability gives to this very slot is not wiped out.
  const float bonus = abilityPowerBonus;
  ResetAbility();

  const float failChance = DungeonManager::GetTotalNormalityBandEffect();
  // The second test keeps a chance of zero from failing whatever the roll says. A failed use has
  // still spent the delay and the charge.
  if (Helper::RollChance(failChance) && failChance > 0) {
    PlayBattleSound(SoundId::kAbilityNegativeEffect);
    user.card.ShowNumber(0, DisplayNumberType::Fail);
    user.card.ShowEffect(BattleManager::Instance->normalityFailEffectPrefab.Name());
  } else {
    user.card.UseAbility(ability, bonus, overrideTarget, rod != nullptr);
  }

  abilityActivateAnimator_->Play("activate");
  // Rolled after the reset, so the charge is for the next use, and a failed use can earn it too.
  if (user.HasPerk(PerkId::kRedMagic1) && Helper::RollChance(0.5f)) PowerUpAbility(kPerkCharge);
  if (user->IsAdventurer()) BattleManager::Instance->GainBigBossMasteryExp();
}

void AbilityCard::PowerUpAbility(float bonus) {
  if (bonus <= abilityPowerBonus) return;
  abilityPowerBonus = bonus;
  powerUpBackground_->Show();
}

void AbilityCard::ResetAbility() {
  abilityPowerBonus = 0;
  delayCurrent = delayMax;
  powerUpBackground_->Hide();
}

void AbilityCard::ResetDelayMax() {
  if (!abilityInfoOnCard) return;
  delayMax = abilityInfoOnCard->GetDelay(*characterCardParent->characterOnCard);
  ResetAbility();
}

void AbilityCard::ReadyAbilityByPercent(float fraction) {
  if (!IsUsable() || IsAbilityReady()) return;
  // The fraction is of the full delay, not of what is left: with a delayMax of 10, 6 seconds to go
  // and a fraction of 0.25, 3.5 seconds remain.
  delayCurrent = std::clamp(delayCurrent - delayMax * fraction, -0.5f, kLongestDelay);
}

void AbilityCard::LowerDelayByFlatAmount(float seconds) {
  delayCurrent -= seconds;
  ClampDelay();
  UpdateDelayBars();
}

void AbilityCard::ClampDelay() { delayCurrent = std::clamp(delayCurrent, -1.0f, kLongestDelay); }

// An empty slot has a delayMax of 0, and the test avoids dividing by it.
void AbilityCard::UpdateDelayBars() { delayBar_->SetFill(delayMax > 0 ? delayCurrent / delayMax : 0); }

void AbilityCard::ShowTooltip() const {
  if (!abilityInfoOnCard || !characterCardParent || !characterCardParent->characterOnCard) return;
  TooltipMenu::Instance->DisplayAbilityTooltip(*abilityInfoOnCard, characterCardParent->characterOnCard);
}

}  // namespace qm
