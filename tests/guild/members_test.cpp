/*
 * Checks how members are placed in parties, reordered and trained, by pressing through the screens
 * and reading the save back. The training costs are also tested on their own, without a game.
 */
#include "characters/character.h"
#include "characters/definitions/skill_database.h"
#include "frame/menu_manager.h"
#include "guild/training_costs.h"
#include "save/save_file.h"
#include "support/game_test.h"

namespace qm {
namespace {

class MemberScreensTest : public GameTest {
 protected:
  MemberScreensTest() { Play("fixture mid-game"); }

  static std::vector<CharacterPtr>& Roster() { return SaveFile::Instance->characterRoster; }
  // Returns a reference into the save, so a test can set the party before the screen opens and see
  // each press afterwards.
  static std::array<int, 3>& FirstParty() { return SaveFile::Instance->partyLoadouts[1].characterIDs; }
};

TEST_F(MemberScreensTest, AMemberHoldsOnePlaceInAParty) {
  // The number 777 belongs to no member: its place is shown as free, but the value stays. Member 3
  // moves from the last place to the first and leaves a 0 behind.
  FirstParty() = {1, 777, 3};
  Play("menu RosterMenu\nexpect text Free place\npress roster/slot[0]\npress roster/member[2]");
  EXPECT_EQ(FirstParty(), (std::array{3, 777, 0}));
  Play("press roster/slot[2]\npress roster/slot[0]");
  EXPECT_EQ(FirstParty()[0], 0);
  // Going back from the first party wraps round to the tenth. The cleared party ends up with
  // member 1 in it, not empty.
  Play(
      "press roster/clear\npress roster/previousParty\nexpect text Party 10/10\npress roster/back\nexpect menu "
      "HomeMenu");
  EXPECT_EQ(FirstParty(), (std::array{1, 0, 0}));
}

TEST_F(MemberScreensTest, ReorderingSwapsTwoMembersButNeverTheFirst) {
  std::vector<CharacterPtr> expected = Roster();
  std::swap(expected[2], expected[4]);
  // The press on member 0 is ignored and member 2 stays picked, so the last press swaps 2 with 4.
  Play("menu RosterMenu\npress roster/reorder\npress roster/member[2]\npress roster/member[0]\npress roster/member[4]");
  EXPECT_EQ(Roster(), expected);
}

TEST_F(MemberScreensTest, TrainingGoesToThePickedMemberAndRaisesItsStats) {
  const CharacterPtr member = Roster()[3];
  const SkillInfo& skill = *SkillDatabase::Instance->trainableSkills[0];
  member->SetSkillLevel(skill.skillID, 10);
  Play(R"(
    fixture rich
    menu SKILLTRAINING
    press training/changeMember
    press picker/rosterButtons[3]
    press training/skill[0])");
  const int64_t purse = SaveFile::Instance->inventory.currencyAmount;
  Press("training/offer[1]/buy");

  EXPECT_GE(member->GetSkillLevel(skill.skillID), 15);
  // Five levels from 10 cost 11 + 12 + 13 + 14 + 15 thousand, which is 65,000.
  EXPECT_EQ(SaveFile::Instance->inventory.currencyAmount, purse - 65'000);
  const int points = member->totalExpeditionPoints;
  member->UpdateStats();
  // Rebuilding the stats changes nothing, so the training had already done it.
  EXPECT_EQ(member->totalExpeditionPoints, points);
}

// Each level costs its own number in thousands. From 50 on, the second figure grows by the level
// divided by 50, rounded down: levels 50 to 55 give 6. From 500 on the third figure replaces it,
// and buying stops at 999 even if the limit is 2000.
TEST(TrainingCostTest, FollowsTheLevelsBoughtAndStopsAtTheSkillsLimit) {
  using Cost = TrainingSkillUpgradeCost;
  EXPECT_EQ(GetTrainingCostsInRange(10, 10, 999), (Cost{155'000, 0, 0, 10}));
  EXPECT_EQ(GetTrainingCostsInRange(45, 10, 999), (Cost{505'000, 6, 0, 10}));
  EXPECT_EQ(GetTrainingCostsInRange(498, 2, 999), (Cost{999'000, 9, 1, 2}));
  EXPECT_EQ(GetTrainingCostsInRange(995, 10, 2000), (Cost{3'990'000, 0, 20, 4}));
  EXPECT_EQ(GetTrainingCostsInRange(99, 10, 100), (Cost{100'000, 2, 0, 1}));
  EXPECT_EQ(GetTrainingCostsInRange(999, 1, 999), Cost{});
}

}  // namespace
}  // namespace qm
