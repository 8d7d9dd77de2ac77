#include "combat/battle/battle_manager.h"

#include "characters/character.h"
#include "combat/cards/character_card.h"
#include "engine/core/saturate.h"

namespace qm {

int BattleManager::GetTotalPartyAscendencyLevels() const {
  int total = 0;
  for (const Ref<CharacterCard>& card : GetPartyCharacterCards()) {
    if (card && card->characterOnCard) total = SaturatingAdd(total, card->characterOnCard->GetAscendancyLevel());
  }
  return total;
}

}  // namespace qm
