/// Things that happen to every living member at once.

#include <algorithm>

#include "characters/character.h"
#include "characters/ids/stat_ids.h"
#include "combat/battle/battle_manager.h"
#include "combat/cards/character_card.h"
#include "dungeons/run/dungeoning_menu.h"
#include "dungeons/run/run_shorthands.h"
#include "dungeons/run/widgets/screen_effect_flash.h"
#include "frame/extensions.h"
#include "guild/ids/guild_upgrade_ids.h"

namespace qm {
namespace {

// Rounds first, so the numbers shown are exactly the amounts handed to the character. Life and
// barrier are set on the character itself, and the card is redrawn once at the end.
void RestoreWithNumbers(CharacterCard& card, float life, float barrier) {
  const int wholeLife = Extensions::ToRoundedCappedInt(life);
  const int wholeBarrier = Extensions::ToRoundedCappedInt(barrier);
  card.characterOnCard->RestoreLife(wholeLife, true);
  card.characterOnCard->RestoreBarrier(wholeBarrier, true);
  card.ShowNumber(wholeLife, DisplayNumberType::RestoreLife);
  card.ShowNumber(wholeBarrier, DisplayNumberType::RestoreBarrier);
  card.UpdateCard();
}

}  // namespace

// `amount` is a fraction of each member's own maximum. At 200 maximum life, 0.25 with a bonus of
// 0.2 restores 200 * 0.25 * 1.2 = 60 life; barrier is worked out the same way from its own
// maximum.
void DungeoningMenu::RestoreLifeAndBarrierToEntirePartyByPercent(float amount, float effectbonus) {
  for (CharacterCard* card : LivingCards(partyCards)) {
    const auto shareOf = [&](std::string_view statID) {
      return card->characterOnCard->GetTotalStatFloat(statID) * amount * (1 + effectbonus);
    };
    RestoreWithNumbers(*card, shareOf(StatId::kMaximumLife), shareOf(StatId::kMaximumBarrier));
  }
}

// Gives everyone the full amount of both: 50 with a bonus of 0.5 is 75 life and 75 barrier, not a
// split.
void DungeoningMenu::RestoreLifeAndBarrierToEntireParty(int amount, float effectBonus) {
  const float restored = static_cast<float>(amount) * (1 + effectBonus);
  for (CharacterCard* card : LivingCards(partyCards)) RestoreWithNumbers(*card, restored, restored);
}

// Goes through the card rather than RestoreWithNumbers, and takes no bonus.
void DungeoningMenu::RestoreLifeToEntireParty(int amount) {
  for (CharacterCard* card : LivingCards(partyCards)) card->RestoreLife(amount, true);
}

void DungeoningMenu::RestoreBarrierToEntireParty(int amount) {
  for (CharacterCard* card : LivingCards(partyCards)) card->RestoreBarrier(amount, true);
}

void DungeoningMenu::GivePartyShrineBuff(const StatusEffectInfo& statusEffect, float effectBonus) {
  GivePartyShrineBuff(statusEffect, effectBonus, shrineFlashColor);
}

void DungeoningMenu::GivePartyShrineBuff(const StatusEffectInfo& statusEffect, float effectBonus, Color flashColor) {
  screenEffectFlash->TurnOnFlash1(flashColor);
  // The bonuses are added up, not multiplied: 0.2 from the caller and 0.1 from the guild give a
  // strength of 1.3.
  const float bonus = effectBonus + 1 + GuildBonus(GuildUpgradeId::kPositiveEventEffects);
  for (CharacterCard* card : LivingCards(partyCards)) {
    card->characterOnCard->AddStatusEffect(statusEffect, bonus);
    card->UpdateCard();
  }
}

void DungeoningMenu::ResetPartyAbilities() {
  for (CharacterCard* card : LivingCards(partyCards)) card->ResetAllAbilities();
}

// Returns the first fallen member in card order, or null if nobody has fallen.
CharacterCard* DungeoningMenu::GetDeadPartyMember() const {
  for (const Ref<CharacterCard>& card : partyCards) {
    // The order of the tests matters: an empty card has no character to ask.
    if (card->DoesCharacterExist() && card->characterOnCard->isDead) return card.Get();
  }
  return nullptr;
}

// False when nobody is left alive, since fallen members do not count as injured here.
bool DungeoningMenu::IsSomeoneInPartyWithLessThanMaxLife() const {
  return std::ranges::any_of(LivingCards(partyCards),
                             [](const CharacterCard* card) { return card->characterOnCard->IsCharacterInjured(); });
}

float DungeoningMenu::GetAccuracyReductionFromPlayerParty() const {
  return BattleManager::Instance->GetAccuracyReductionFromPlayerParty();
}

}  // namespace qm
