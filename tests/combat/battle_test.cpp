/*
 * Plays short battles between cards built from kits and checks who is hit or healed, when slots
 * fire, how a battle ends and how many floating numbers stay up. A test calls Fight for a new
 * battle, then uses a slot directly or lets game time pass with Advance, and reads the outcome
 * from the cards and the shared singletons. Where chance matters, a ScriptedRandom made after
 * Fight supplies the draws while it is in scope. Options on SaveFile are likewise set after Fight,
 * since that call starts afresh.
 */
#include "combat/battle_fixture.h"
#include "combat/effects/display_popup_number.h"
#include "combat/effects/effects_parent_manager.h"
#include "dungeons/run/dungeon_manager.h"
#include "save/save_file.h"

namespace qm {
namespace {

class Battles : public BattleFixture {
 protected:
  /// Which of the cards have been hurt, as in "-x-".
  static std::string Hurt(const CardList& cards) {
    std::string marks;
    // Full life is taken to be 1000, so a kit that starts lower counts as hurt from the outset,
    // and so does a body with 0.
    for (const int life : Lives(cards)) marks += life < 1000 ? 'x' : '-';
    return marks;
  }
};

// The whole numbers in picks are draws, not card places: among three plain heroes a 2 lands on the
// first, a 3 on the second and a 5 on the third. Rows without picks have their target settled by a
// perk, a status or an ability that hits everybody.
TEST_F(Battles, MonstersPickTheirTargets) {
  const struct {
    const char* ability;
    std::vector<Kit> party;
    std::vector<int> picks;
    const char* hurt;
  } cases[] = {
      {"/sure", {"", "", ""}, {2}, "x--"},
      {"/sure", {"", "", ""}, {3}, "-x-"},
      {"/sure", {"", "", ""}, {5}, "--x"},
      {"/sure", {"", "", "+guardian"}, {}, "--x"},
      {"/bolt", {"", "", "+guardian"}, {}, "x--"},
      {"/storm", {"", "", ""}, {}, "xxx"},
      {"/storm", {"", "*EnemyMagicAbilitiesAlwaysTargetYou", ""}, {}, "-x-"},
      {"/volley", {"", "", "", "", ""}, {4, 1}, "-x--x"},
  };
  for (const auto& each : cases) {
    Fight(each.party, {each.ability});
    const ScriptedRandom random(std::vector<float>(20, 0.5f), each.picks);
    MonsterCard().abilityCards[0]->UseAbility();
    EXPECT_EQ(Hurt(Battle().partyCards), each.hurt) << each.ability;
  }
}

// Option 2 picks the monster with 20 life, the earlier of two equals, and option 3 the one with
// 50. The heal goes by share of life: 900 of 4000 is worse off than 500 of 1000, and the dead hero
// is passed over.
TEST_F(Battles, ThePartyFollowsItsTargetingOptionAndHealsTheWorstOff) {
  Fight({"/mend life=500", "maximumlife=4000 life=900", "dead"}, {"life=50", "life=20", "life=20"});
  SaveFile::Instance->partyTargetAiOption = 2;
  EXPECT_EQ(Battle().GetOpponentTarget(), &MonsterCard(1));
  SaveFile::Instance->partyTargetAiOption = 3;
  EXPECT_EQ(Battle().GetOpponentTarget(), &MonsterCard(0));
  HeroCard().abilityCards[0]->UseAbility();
  EXPECT_EQ(Lives(Battle().partyCards), (std::vector{500, 1000, 0}));
}

TEST_F(Battles, SlotsFireWhenTheirDelayRunsOut) {
  const struct {
    const char* kit;
    BattleType type;
    DungeonState state;
    double seconds;
  } cases[] = {{"/sure", BattleType::Normal, DungeonState::Combat, 4},
               {"/sure", BattleType::Ambush, DungeonState::Combat, 3 + 4},
               {"/sure *AmbushesTakeLonger", BattleType::Ambush, DungeonState::Combat, 4 + 4},
               {"/sure", BattleType::Advantage, DungeonState::Combat, 4 / 1.25},
               {"/sure /unknown /mend", BattleType::Normal, DungeonState::Exploring, 8}};
  for (const auto& each : cases) {
    Fight({each.kit}, {""}, each.type);
    DungeonManager::Instance->currentDungeonState = each.state;
    // Each time is bracketed: with 4 seconds there must be no use at 3.9 and exactly one at 4.1.
    // An advantage shortens the 4 seconds to 3.2.
    Advance(each.seconds - 0.1);
    EXPECT_EQ(Hero().DataGetTotalAbilityUsesInt(), 0) << each.seconds;
    Advance(0.2);
    EXPECT_EQ(Hero().DataGetTotalAbilityUsesInt(), 1) << each.seconds;
  }
}

TEST_F(Battles, AFaekinsReturningBarrierHastensAnAbility) {
  Fight({"/sure faekin2 barrier=100"}, {""});
  Hero().SetBarrierToZero();
  // No time passes in between, so the 0.2 seconds missing from the delay of 4 come from the
  // barrier's return alone.
  Hero().RestoreBarrier(10, false);
  EXPECT_FLOAT_EQ(HeroCard().abilityCards[0]->delayCurrent, 3.8f);
}

// A use fails on a draw at most the band's chance, and a draw can be exactly 0: no band, no failure.
TEST_F(Battles, OnlyTheNormalityBandMakesAUseFailEvenOnADrawOfNothing) {
  for (const bool banded : {false, true}) {
    Fight({banded ? "/sure *ChanceForMagicAbilitiesToFail" : "/sure"}, {""});
    const ScriptedRandom dice(std::vector<float>(20, 0.0f));
    HeroCard().abilityCards[0]->UseAbility();
    EXPECT_EQ(Monster().lifeCurrent < 1000, !banded) << banded;
  }
}

TEST_F(Battles, AReadyRevivalWaitsForADeath) {
  Fight({"/revive", ""}, {""});
  // The slot is ready after 4 seconds and must hold its use. Had it been spent on nobody, the next
  // would come at 8 seconds, later than the 7.1 at which the hero has to be alive again.
  Advance(6);
  Hero(1).KillCharacter();
  Advance(1.1);
  EXPECT_FALSE(Hero(1).isDead);
}

TEST_F(Battles, PoisonPassesBarrierAndABurnDoesNot) {
  Fight({"barrier=500 magicpower=1500 +poison", "barrier=500 magicpower=1500 +burn"}, {""});
  Advance(1.1);
  EXPECT_EQ(Hurt(Battle().partyCards), "x-");
  EXPECT_EQ(Hero(0).barrierCurrent, 500);
  EXPECT_LT(Hero(1).barrierCurrent, 500);
}

TEST_F(Battles, TheLastDeathAnimationWinsTheBattleWithAnimationsOnOrOff) {
  for (const bool animated : {true, false}) {
    Fight({""}, {"dead", "dead"});
    SaveFile::Instance->characterDungeonAnimationsOption = animated;
    // Only the first body is told of its death here, so the battle must outlast that fall.
    MonsterCard(0).UpdateCard();
    Advance(2);
    EXPECT_TRUE(Battle().IsBattleHappening());
    // Further blows to the body must not start its fall again.
    for (int frame = 0; frame < 10; ++frame) {
      MonsterCard(1).UpdateCard();
      Advance(0.1);
    }
    EXPECT_TRUE(Battle().hasBattleEnded && !Battle().hasPlayerTeamLost);
    EXPECT_GT(Hero().GetSkillExp("dodge"), 0);
  }
}

TEST_F(Battles, AStalemateIsLostOnlyIfThePlayerAsksForThat) {
  Fight({""}, {""});
  // Passing the stalemate time is not enough: the option is off for the first 3 seconds, and
  // switching it on loses the battle at the next step.
  Battle().stalemateTime = 2;
  Advance(3);
  EXPECT_TRUE(Battle().IsBattleHappening());
  SaveFile::Instance->autoLoseStalematesOption = true;
  Advance();
  EXPECT_TRUE(Battle().hasPlayerTeamLost);
}

TEST_F(Battles, NumbersKeepToTheLimitAndAreUsedAgain) {
  Fight({""}, {""});
  SaveFile::Instance->totalEffectsOption = 2;
  const EffectsParentManager& effects = *EffectsParentManager::Instance;
  HeroCard().ShowNumber(0, DisplayNumberType::Damage);
  HeroCard().ShowNumber(0, DisplayNumberType::Fail);
  EXPECT_EQ(effects.GetTotalEffectCount(), 1);

  // Forty numbers are asked for in each round but 25 is the limit. The holder still has 25
  // children after both rounds, which shows that the second round took up the spent numbers of the
  // first.
  for (int round = 0; round < 2; ++round) {
    for (int number = 0; number < 40; ++number) HeroCard().ShowNumber(7, DisplayNumberType::Crit);
    EXPECT_EQ(effects.GetTotalEffectCount(), 25);
    Advance(1.5);
    EXPECT_EQ(effects.GetTotalEffectCount(), 0);
  }
  EXPECT_EQ(HeroCard().numbersHolder->Children().size(), 25);

  MonsterCard().ShowNumber(7, DisplayNumberType::Damage);
  Battle().EndFight();
  EXPECT_EQ(effects.GetTotalEffectCount(), 0);
}

// Amounts are cut, not rounded, so 12,399,999 gives 12.3M, and anything too long for the format
// stops at 999.9M.
TEST(FloatingNumbers, MillionsAreCutShort) {
  const std::pair<int, const char*> cases[] = {
      {999'999, "999999"}, {1'000'000, "1.0M"}, {12'399'999, "12.3M"}, {2'000'000'000, "999.9M"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(DisplayPopupNumber::ShortenAmount(amount, "M"), text);
}

}  // namespace
}  // namespace qm
