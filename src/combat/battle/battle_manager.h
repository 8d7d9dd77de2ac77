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
  const std::vector<Ref<CharacterCard>>& GetEnemyCharacterCards() const { return opponentCards; }
  int GetTotalPartyAscendencyLevels() const;
  /// The share that the living squeakin of one side take off that side's delays.
  float GetPackMentalityBonus(bool onplayers) const;
  /// The share of their accuracy that the party's legendaries take from monsters.
  float GetAccuracyReductionFromPlayerParty() const;

  bool fightHasElite = false;
  std::vector<Ref<CharacterCard>> partyCards;
  std::vector<Ref<CharacterCard>> opponentCards;
  /// Every amount of damage that an adventurer deals, for the running total of a god's ability.
  Signal<int> partyDealtDamage;
};

}  // namespace qm
