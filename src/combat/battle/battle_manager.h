#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "frame/singleton.h"

namespace qm {

class CharacterCard;

/// Runs one battle at a time inside a dungeon run, and answers what other rules ask about it.
class BattleManager : public Singleton<BattleManager> {
 public:
  bool DoesEncounterHaveAnElite() const { return fightHasElite; }
  const std::vector<Ref<CharacterCard>>& GetPartyCharacterCards() const { return partyCards; }
  int GetTotalPartyAscendencyLevels() const;

  bool fightHasElite = false;
  std::vector<Ref<CharacterCard>> partyCards;
  /// Every amount of damage that an adventurer deals, for the running total of a god's ability.
  Signal<int> partyDealtDamage;
};

}  // namespace qm
