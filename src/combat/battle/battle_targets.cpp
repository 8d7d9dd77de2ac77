/// Who gets hit, healed or raised.

#include <algorithm>

#include "characters/character.h"
#include "combat/abilities/ability_info.h"
#include "combat/battle/battle_manager.h"
#include "combat/cards/character_card.h"
#include "combat/ids/status_ids.h"
#include "frame/extensions.h"
#include "items/ids/unique_effect_ids.h"
#include "save/save_file.h"

namespace qm {
namespace {

// Chooses which card an ability lands on. The filters here and LivingCards narrow a row down to
// its candidates in row order, skipping cards without a character, and then one is drawn at random
// or the one with the least of some measure is taken. A null result means that nobody qualifies,
// and callers have to expect it. The lightning rod, paladin and guardian lookups are the same
// random draw, limited to living characters with a certain legendary effect or status, and
// AbilityCard uses them to redirect attacks.
template <typename Test>
std::vector<CharacterCard*> CardsWhere(const CardList& cards, Test qualifies) {
  std::vector<CharacterCard*> found;
  for (const Ref<CharacterCard>& card : cards) {
    if (card->characterOnCard && qualifies(*card->characterOnCard)) found.push_back(card.Get());
  }
  return found;
}

CharacterCard* AnyOf(const std::vector<CharacterCard*>& cards) {
  // A lone candidate is returned without spending a random draw.
  if (cards.size() > 1) return Extensions::GetRandomItem(cards);
  return cards.empty() ? nullptr : cards.front();
}

/// Of equals, the first.
template <typename Measure>
CharacterCard* LivingWithLeast(const CardList& cards, Measure measure) {
  const std::vector<CharacterCard*> living = LivingCards(cards);
  // std::ranges::min must not be given an empty range, so this has to come first.
  if (living.empty()) return nullptr;
  return std::ranges::min(living, {}, [&](const CharacterCard* card) { return measure(*card->characterOnCard); });
}

}  // namespace

CharacterCard* BattleManager::GetPlayerTarget(const AbilityInfo& ability) const {
  // The ability wants either the dead or the living, never a mix, so one that targets the dead
  // finds nobody while the whole party stands.
  const auto candidates =
      CardsWhere(partyCards, [&](const Character& member) { return member.isDead == ability.targetDeadCharacters; });
  // The last candidate holds one ticket, the one before it two, and so on to the front.
  int tickets = Count(candidates);
  // With three candidates there are 3 * 4 / 2 = 6 tickets, numbered 0 to 5. The front one wins on
  // 0 to 2, the second on 3 and 4, the last on 5. A draw of 4 is not below 3, so it drops to 1
  // while the tickets drop to 2, and the second card is returned.
  int drawn = Random::Range(0, tickets * (tickets + 1) / 2);
  for (CharacterCard* card : candidates) {
    if (drawn < tickets) return card;
    drawn -= tickets--;
  }
  // Reached when there are no candidates, as the loop then has nothing to walk through.
  return nullptr;
}

CharacterCard* BattleManager::GetPlayerTargetWithLowestLife() const {
  // Party members are compared by their share of life, not by points: 50 of 200 is worse off than
  // 30 of 60. The opponents' version below compares points.
  return LivingWithLeast(partyCards, [](const Character& member) { return member.GetLifeToMaxLifeRatio(); });
}

// Any option other than 1 to 3 gives null even while opponents are alive, so null here can also
// mean that the player has set no preference.
CharacterCard* BattleManager::GetOpponentTarget() const {
  switch (SaveFile::Instance->partyTargetAiOption) {
    case 1:
      return GetRandomOpponentTarget();
    case 2:
      return GetOpponentTargetWithLowestLife();
    case 3:
      return GetOpponentTargetWithHighestLife();
    default:
      return nullptr;
  }
}

CharacterCard* BattleManager::GetRandomOpponentTarget() const { return AnyOf(LivingCards(GetEnemyCharacterCards())); }

CharacterCard* BattleManager::GetOpponentTargetWithLowestLife() const {
  return LivingWithLeast(GetEnemyCharacterCards(), [](const Character& monster) { return monster.lifeCurrent; });
}

CharacterCard* BattleManager::GetOpponentTargetWithHighestLife() const {
  // Negating the life turns the search for the least into one for the most: of 900 and 400, -900
  // is the lesser, so the monster with 900 is chosen. Ties still go to the first in the row.
  return LivingWithLeast(GetEnemyCharacterCards(), [](const Character& monster) { return -monster.lifeCurrent; });
}

bool BattleManager::IsAnyAllyDead() const {
  // ExistsAndIsAlive is also false for a card without a character, so without the first test an
  // empty place in the party would pass for a dead ally.
  return std::ranges::any_of(partyCards,
                             [](const auto& card) { return card->DoesCharacterExist() && !card->ExistsAndIsAlive(); });
}

CharacterCard* BattleManager::GetRandomDeadAlly() const {
  return AnyOf(CardsWhere(partyCards, [](const Character& member) { return member.isDead; }));
}

CharacterCard* BattleManager::GetRandomCharacterWithUniqueLegendaryEffect(const CardList& cards,
                                                                          std::string_view effectID) {
  return AnyOf(CardsWhere(cards, [&](const Character& wearer) {
    // The dead do not count, so a fallen wearer stops drawing attacks. With several wearers, each
    // call draws anew and may name a different one.
    return !wearer.isDead && wearer.HasUniqueLegendaryEffectEquipped(effectID);
  }));
}

CharacterCard* BattleManager::GetRandomCharacterWithStatusEffect(const CardList& cards, std::string_view effectID) {
  return AnyOf(
      CardsWhere(cards, [&](const Character& holder) { return !holder.isDead && holder.HasStatusEffect(effectID); }));
}

CharacterCard* BattleManager::GetPlayerLightningRod() const {
  return GetRandomCharacterWithUniqueLegendaryEffect(partyCards, UniqueEffectId::kEnemyMagicAbilitiesAlwaysTargetYou);
}

CharacterCard* BattleManager::GetEnemyLightningRod() const {
  return GetRandomCharacterWithUniqueLegendaryEffect(GetEnemyCharacterCards(),
                                                     UniqueEffectId::kEnemyMagicAbilitiesAlwaysTargetYou);
}

CharacterCard* BattleManager::GetPlayerPaladin() const {
  return GetRandomCharacterWithStatusEffect(partyCards, StatusId::kPaladin);
}

CharacterCard* BattleManager::GetEnemyPaladin() const {
  return GetRandomCharacterWithStatusEffect(GetEnemyCharacterCards(), StatusId::kPaladin);
}

CharacterCard* BattleManager::GetPlayerGuardian() const {
  return GetRandomCharacterWithStatusEffect(partyCards, StatusId::kGuardian);
}

CharacterCard* BattleManager::GetEnemyGuardian() const {
  return GetRandomCharacterWithStatusEffect(GetEnemyCharacterCards(), StatusId::kGuardian);
}

}  // namespace qm
