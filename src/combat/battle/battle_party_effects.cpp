/// What the living members of one side do to everybody's abilities.

#include <algorithm>

#include "characters/character.h"
#include "characters/ids/perk_ids.h"
#include "combat/battle/battle_manager.h"
#include "combat/cards/character_card.h"
#include "engine/core/saturate.h"
#include "items/ids/unique_effect_ids.h"

namespace qm {
namespace {

constexpr float kPackMentalityPerMember = 0.04f;
// However much the party collects, monsters keep at least a tenth of their accuracy as far as this
// reduction goes.
constexpr float kGreatestAccuracyReduction = 0.9f;

// Null cards, cards without a character and dead members add nothing, so an empty side sums to 0.
template <typename Amount>
float SumOverLiving(const std::vector<Ref<CharacterCard>>& cards, Amount amountOf) {
  float sum = 0;
  for (const Ref<CharacterCard>& card : cards) {
    if (card && card->characterOnCard && !card->characterOnCard->isDead) sum += amountOf(*card->characterOnCard);
  }
  return sum;
}

}  // namespace

int BattleManager::GetTotalPartyAscendencyLevels() const {
  int total = 0;
  for (const Ref<CharacterCard>& card : partyCards) {
    // Dead members count here too, unlike in the sums over the living, and the total stops at the
    // integer limit instead of wrapping.
    if (card && card->characterOnCard) total = SaturatingAdd(total, card->characterOnCard->GetAscendancyLevel());
  }
  return total;
}

float BattleManager::GetPackMentalityBonus(bool onplayers) const {
  return SumOverLiving(GetSide(onplayers), [](const Character& member) {
    // Three living members whose racial perk bonus is 1 give 0.12. No upper limit is applied here.
    return member.HasPerkEquipped(PerkId::kSqueakin1) ? kPackMentalityPerMember * member.GetRacialPerkBonus(true) : 0;
  });
}

float BattleManager::GetAccuracyReductionFromPlayerParty() const {
  const float reduction = SumOverLiving(GetPartyCharacterCards(), [](const Character& member) {
    return member.GetUniqueLegendaryEffectAmount(UniqueEffectId::kEnemiesHaveLessAccuracy) / 100;
  });
  // A sum of 1.2 comes back as 0.9, and a negative one as 0.
  return std::clamp(reduction, 0.0f, kGreatestAccuracyReduction);
}

}  // namespace qm
