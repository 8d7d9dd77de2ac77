#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "characters/character.h"
#include "combat/battle/battle_manager.h"
#include "combat/cards/ability_card.h"
#include "combat/cards/character_card.h"
#include "support/rules_test.h"
#include "support/scripted_random.h"

namespace qm {

/// Real cards in a small world. Everybody has 1000 life, no barrier, no defence and no critical chance, and hits a
/// little more often than not; every ability has a power of 100 and a delay of 4 seconds.
class BattleFixture : public RulesTest {
 public:
  /// Words separated by blanks: a perk, `*UniqueEffect` (its amount is 50), `+status` or `+status:stacks`,
  /// `stat=amount`, `life=amount`, `barrier=amount`, `/ability` for the next slot, a weapon, `shield`, `boss`, `dead`.
  using Kit = std::string;

 protected:
  BattleFixture();

  /// Starts afresh with a battle between these.
  void Fight(const std::vector<Kit>& heroes, const std::vector<Kit>& monsters, BattleType type = BattleType::Normal);

  static BattleManager& Battle() { return *BattleManager::Instance; }
  static CharacterCard& HeroCard(int place = 0) { return *Battle().partyCards.at(place); }
  static CharacterCard& MonsterCard(int place = 0) { return *Battle().GetEnemyCharacterCards().at(place); }
  static Character& Hero(int place = 0) { return *HeroCard(place).characterOnCard; }
  static Character& Monster(int place = 0) { return *MonsterCard(place).characterOnCard; }
  static const AbilityInfo& Ability(std::string_view id);
  /// The life of everybody on those cards.
  static std::vector<int> Lives(const CardList& cards);
  static bool Achieved(std::string_view achievementID);
};

}  // namespace qm
