/*
 * Ties a character to its place on the screen: it fills the ability slots, passes battle and
 * dungeon events on to the character, and redraws after changes. Deaths and revivals are noticed
 * in UpdateCard, which compares the character's state with the one last noted, so whatever changes
 * a character's life has to call it afterwards. A fallen party member stays on its card, while a
 * fallen opponent is removed by OpponentDeath, and each path then asks the BattleManager whether
 * the battle is over. The counters for perks and steals belong to the present character and start
 * afresh in InitializeCard.
 */
#include "combat/cards/character_card.h"

#include <algorithm>

#include "characters/character.h"
#include "characters/character_maker.h"
#include "characters/definitions/monster_info.h"
#include "characters/definitions/skill_database.h"
#include "characters/ids/perk_ids.h"
#include "combat/abilities/ability_database.h"
#include "combat/battle/battle_manager.h"
#include "combat/cards/ability_card.h"
#include "combat/cards/ui/character_card_view.h"
#include "combat/combat_experience.h"
#include "combat/ids/ability_ids.h"
#include "combat/ids/status_ids.h"
#include "combat/resolution/ability_use.h"
#include "dungeons/expeditions/expedition_manager.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/saturate.h"
#include "engine/scene/binder.h"
#include "frame/gameplay_manager.h"
#include "items/ids/unique_effect_ids.h"

namespace qm {
namespace {

constexpr float kSurpriserSpeed = 1.25f;

/// Counts one time, and tells whether it was the last of a round.
bool CountTo(int& counter, int round) {
  // With a round of 5 the counter goes 1, 2, 3, 4 and then back to 0, so the fifth call is the
  // first to return true, and the next round begins by itself.
  counter = (counter + 1) % round;
  return counter == 0;
}

}  // namespace

std::vector<CharacterCard*> LivingCards(const CardList& cards) {
  std::vector<CharacterCard*> living;
  for (const Ref<CharacterCard>& card : cards) {
    if (card->ExistsAndIsAlive()) living.push_back(card.Get());
  }
  return living;
}

void CharacterCard::Bind(Binder& bind) {
  bind.Field("opponentCard", opponentCard);
  bind.Field("dontShowSkillIncreases", dontShowSkillIncreases);
  bind.Field("abilityCards", abilityCards);
  bind.Field("effectsHolder", effectsHolder);
  bind.Field("numbersHolder", numbersHolder);
  bind.Optional("skillIncreaseParentTransform", skillIncreaseParentTransform);
  bind.Own(view_);
  bind.Handler("PlayDeathCry", [this] { PlayDeathCry(); });
  bind.Handler("OpponentDeath", &CharacterCard::OpponentDeath);
  bind.Handler("ButtonReturnFromExpedition", &CharacterCard::ButtonReturnFromExpedition);
  // The slots use this link without checking it when they are initialized and on every frame, so
  // it is set here, after abilityCards has been bound and before any character arrives.
  for (const Ref<AbilityCard>& slot : abilityCards) slot->characterCardParent = this;
}

CharacterCardView& CharacterCard::View() const { return *view_; }

bool CharacterCard::ExistsAndIsAlive() const { return characterOnCard && !characterOnCard->isDead; }

void CharacterCard::InitializeCard(CharacterPtr character, int cardPosition) {
  Show();
  characterOnCard = std::move(character);
  // FillSlots touches only the slots it finds an ability for, so abilities of the previous
  // character would linger in the others without this.
  for (const Ref<AbilityCard>& slot : abilityCards) slot->SetCardAsEmpty();
  // As the death counts as not yet noted, a character who is already dead on arrival goes through
  // NoteDeath at the first UpdateCard.
  afterDodgeCrit_ = deathNoted_ = false;
  itemsStolenFrom_ = 0;
  staffPerkMagicAbilityUseCount_ = daggerPerkAbilityUseCount_ = 0;
  redMagicPerkMagicAbilityUseCount_ = ghostlyRagsUniqueEffectCount_ = 0;
  view_->ShowNobody();
  if (!characterOnCard) return;

  characterOnCard->SetCard(this);
  characterOnCard->partyPosition = cardPosition;
  view_->ShowCharacter(characterOnCard);
  // Must come after characterOnCard is set, since each slot reads its delay, icon and requirements
  // from the character.
  FillSlots();
}

void CharacterCard::FillSlots() {
  const AbilityDatabase& abilities = *AbilityDatabase::Instance;
  const std::vector<std::string>& ids = characterOnCard->equippedAbilityIDs;
  // Stops at the shorter of the two lists: with six equipped abilities and four slots, the last
  // two are left out.
  for (size_t slot = 0; slot < std::min(ids.size(), abilityCards.size()); ++slot) {
    // The plain attack has no fixed ability of its own and becomes whatever the character's weapon
    // provides. An ID that yields no ability leaves its slot empty, and later abilities keep their
    // places.
    const AbilityInfo* ability =
        ids[slot] == AbilityId::kAttack ? characterOnCard->GetWeaponAbility() : abilities.FindAbility(ids[slot]);
    if (ability) abilityCards[slot]->InitializeCard(*ability);
  }
}

void CharacterCard::EmptyCard() {
  if (!characterOnCard) return;
  characterOnCard = nullptr;
  for (const Ref<AbilityCard>& slot : abilityCards) slot->SetCardAsEmpty();
  view_->ShowNobody();
}

void CharacterCard::CloseCard() {
  EmptyCard();
  Hide();
}

void CharacterCard::UpdateCard() {
  if (!characterOnCard) return;
  view_->DrawFigures(*characterOnCard);
  const bool dead = characterOnCard->isDead;
  // Acts only on a change, so repeated updates of a dead character do not replay the animation or
  // pay out the kill perk again.
  if (dead != deathNoted_) {
    deathNoted_ = dead;
    if (dead) {
      NoteDeath();
    } else {
      view_->ShowRevived(*characterOnCard);
    }
  }
  // Asked on each update of a dead party member, not just at the moment of death. Opponents are
  // left out because OpponentDeath asks for them, once their card is empty.
  if (dead && !opponentCard) BattleManager::Instance->CheckIfBattleIsFinished();
}

void CharacterCard::NoteDeath() {
  PlayAnimation(CardAnimation::Dead);
  // What follows concerns kills by the party, so a party member's death stops at the animation.
  if (!opponentCard) return;
  BattleManager::Instance->GetAmountOfDeadOpponents();
  DungeonManager::Instance->CheckGainUtilityUseOnKillPerk();
}

void CharacterCard::PlayDeathCry() const {
  // The handler may run when the card has no character any more, and a race that is not a
  // monster's gives null here; both cases stay silent.
  const auto* monster =
      characterOnCard ? CharacterMaker::Instance->GetMonsterRace(characterOnCard->characterRaceID) : nullptr;
  if (monster && !monster->deathcryid.empty()) PlayBattleSound(monster->deathcryid);
}

void CharacterCard::OpponentDeath() {
  if (!opponentCard) return;
  // The card is emptied first, so that the check for the end of the battle already sees it without
  // its character.
  EmptyCard();
  BattleManager::Instance->CheckIfBattleIsFinished();
}

void CharacterCard::PlayAnimation(CardAnimation animation) { view_->Play(animation); }

void CharacterCard::RestoreLife(int amount, bool showNumberDisplay) {
  if (!characterOnCard || characterOnCard->HasStatusEffect(StatusId::kToxic)) return;
  // The number shown is the amount asked for, not the life actually gained.
  if (showNumberDisplay) ShowNumber(amount, DisplayNumberType::RestoreLife);
  characterOnCard->RestoreLife(amount, true);
  UpdateCard();
}

void CharacterCard::RestoreBarrier(int amount, bool showNumberDisplay) {
  if (!characterOnCard || characterOnCard->HasStatusEffect(StatusId::kToxic)) return;
  if (showNumberDisplay) ShowNumber(amount, DisplayNumberType::RestoreBarrier);
  characterOnCard->RestoreBarrier(amount, true);
  UpdateCard();
}

void CharacterCard::ShowNumber(int amount, DisplayNumberType type) const {
  BattleManager::Instance->CreateNumberDisplay(amount, *this, type);
}

void CharacterCard::ShowEffect(std::string_view effect) const {
  if (!effect.empty()) GameplayManager::PlayAbilityEffectAnimation(Template(effect), *effectsHolder);
}

bool CharacterCard::CanAct() const { return BattleManager::Instance->CanCharacterAct(*this); }

float CharacterCard::GetAbilitySpeedModifier() const {
  const BattleManager& battle = *BattleManager::Instance;
  // An Ambush favours the opponents and an Advantage the party. The favoured side is sped up for
  // as long as that battle lasts: a modifier of 1.2 becomes 1.5, and the other side keeps its own.
  const BattleType favourable = opponentCard ? BattleType::Ambush : BattleType::Advantage;
  const bool hasUpperHand = battle.isBattleHappening && battle.currentBattleType == favourable;
  return characterOnCard->abilitySpeedModifier * (hasUpperHand ? kSurpriserSpeed : 1);
}

CombatExperience CharacterCard::Experience(int iterations, float powerlevelingscale, bool updatestats) const {
  CombatExperience experience{*characterOnCard, iterations, powerlevelingscale, updatestats};
  if (dontShowSkillIncreases) return experience;
  // The callback holds on to this card and reads its character only when a skill gains, so the
  // card must still exist and hold the character for as long as the experience is in use.
  experience.onGain = [this](std::string_view skillID, int gained) {
    const Character& member = *characterOnCard;
    GameplayManager::AddSkillIncreasePanel(*SkillDatabase::Instance->GetSkill(skillID), member.GetSkillLevel(skillID),
                                           gained, member.GetSkillExp(skillID), member.GetSkillExpNeeded(skillID),
                                           skillIncreaseParentTransform.Get());
  };
  return experience;
}

void CharacterCard::GainSurvivalExp(float powerlevelingscale, int iterations) {
  if (characterOnCard) Experience(iterations, powerlevelingscale, false).GainSurvivalExp();
}

void CharacterCard::OnBattleStart() {
  if (characterOnCard) characterOnCard->OnBattleStart();
}

void CharacterCard::OnBattleEnd() {
  if (characterOnCard) characterOnCard->OnBattleEnd();
}

void CharacterCard::OnDungeonStart() {
  if (characterOnCard) characterOnCard->OnDungeonStart();
}

void CharacterCard::OnDungeonEndsForGood(bool applydps) {
  if (characterOnCard) characterOnCard->OnDungeonEndsForGood(applydps);
}

void CharacterCard::UpdateOnExpeditionPanel() {
  if (characterOnCard) view_->DrawExpedition(*characterOnCard);
}

void CharacterCard::ButtonReturnFromExpedition() {
  if (!characterOnCard) return;
  ExpeditionManager& expeditions = *ExpeditionManager::Instance;
  // Without an expedition for this character the button does nothing. Otherwise the expedition is
  // moved out of the local pointer and handed over for conversion.
  if (auto expedition = expeditions.GetExpeditionCharacterIsIn(*characterOnCard)) {
    expeditions.ConvertExpeditionToDungeonData(std::move(expedition));
  }
}

bool CharacterCard::CanIgnoreMagidDefenseWithStaffPerk() {
  // The perk is tested first, so the count advances only while it is equipped. Every fifth counted
  // call returns true.
  return characterOnCard->HasPerkEquipped(PerkId::kStaves2) && CountTo(staffPerkMagicAbilityUseCount_, 5);
}

bool CharacterCard::CanCritWithDaggerPerk() {
  // Opponents skip the weapon test; a party member has to be holding a dagger, and calls made with
  // another weapon do not advance the count of six.
  return characterOnCard->HasPerkEquipped(PerkId::kDaggers4) &&
         (opponentCard || WeaponTypeOf(*characterOnCard) == SubItemType::Dagger) &&
         CountTo(daggerPerkAbilityUseCount_, 6);
}

bool CharacterCard::CanCritWithRedMagicPerk() {
  return characterOnCard->HasPerkEquipped(PerkId::kRedMagic5) && CountTo(redMagicPerkMagicAbilityUseCount_, 2);
}

bool CharacterCard::CanDodgeWithGhostlyRags() {
  // The first call returns false and the second true, and so on in turn, so asking twice about the
  // same ability would upset the pattern.
  return characterOnCard->HasUniqueLegendaryEffectEquipped(UniqueEffectId::kYouAlwaysDodgeSecondAbilities) &&
         CountTo(ghostlyRagsUniqueEffectCount_, 2);
}

bool CharacterCard::CritAfterDodging() const {
  // Reading the flag does not use it up; it stays set until SetDodgeCrit clears it or a new
  // character is initialized.
  return afterDodgeCrit_ && characterOnCard->HasPerkEquipped(PerkId::kImpkin2);
}

void CharacterCard::SetDodgeCrit(bool set) {
  if (characterOnCard->HasPerkEquipped(PerkId::kImpkin2)) afterDodgeCrit_ = set;
}

// The addition stops at the limit of the type instead of wrapping round to a negative count, which
// would make CanStealFrom true again.
void CharacterCard::StealFromCharacter(int amount) { itemsStolenFrom_ = SaturatingAdd(itemsStolenFrom_, amount); }

}  // namespace qm
