#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "characters/character.h"
#include "characters/character_maker.h"
#include "combat/cards/character_card.h"
#include "support/rules_test.h"
#include "support/scripted_random.h"

namespace qm {

/// A small world for the tests of characters, and in it `hero`: a waykin of level 1 with 110 life, 40 barrier, 92
/// melee attack, 10 magic power and no defence.
class CharacterFixture : public RulesTest {
 protected:
  CharacterFixture();

  static CharacterPtr MakeHero(std::string_view raceID = "waykin");
  static CharacterPtr MakeMonster(std::string_view monsterID = "rat", int level = 0);
  static const StatusEffectInfo& Status(std::string_view id);
  static std::vector<std::string> StatusesOf(const Character& character);
  static EquipPtr Piece(std::string_view equipID);
  /// Each point of a guild upgrade is worth a tenth.
  static void SetGuildPoints(std::string_view upgradeID, int points);
  static int GodExp(std::string_view godID);
  static void EnterDungeon(std::string_view dungeonID);
  CharacterCard& PutOnCard(const CharacterPtr& character, bool opponent = false);

  CharacterPtr hero;

 private:
  std::list<CharacterCard> cards_;
};

}  // namespace qm
