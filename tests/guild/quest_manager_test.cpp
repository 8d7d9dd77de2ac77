/*
 * Follows quests from acceptance to payment and repeat, and checks how ranks, buildings and
 * upgrades bear on them. Progress comes from reported kills or from the state of the save, and the
 * tests drive both directly.
 */
#include "guild/quests/quest_manager.h"

#include <limits>

#include "guild/guild_fixture.h"
#include "screens/story/text_cutscene_info.h"

namespace qm {
namespace {

class Quests : public GuildFixture {
 protected:
  static QuestManager& Book() { return *QuestManager::Instance; }
  static const QuestInfo& Quest(std::string_view id) { return *Book().GetQuestInfo(id); }
};

// The twelve early rats count once the quest is accepted. A repeat needs 50 kills, so 120 give two
// and leave 20. The first payment is 101 and half of it is rounded down to 50, which makes 101 + 2
// * 50 = 201.
TEST_F(Quests, EarlierDefeatsCountOnceAndRepeatsTakeFiveTimesAsManyForHalfThePay) {
  const QuestInfo& rats = Quest("rats");
  Save().inventory.ClearCurrency();
  Guild().ReportMonsterDefeat("rat", 12);
  EXPECT_EQ(Book().GetAmountOfClaimableQuests(), 0);
  Book().AcceptQuest(rats);
  EXPECT_EQ(Book().GetAmountOfClaimableQuests(), 1);

  EXPECT_TRUE(Book().TurnInQuest(rats, 1));
  EXPECT_EQ(Save().inventory.currencyAmount, 101);
  EXPECT_EQ(Book().GetAmountOfClaimableRepeatableQuests(), 0);

  Book().IncrementQuest(rats.monsterToDispatch, 120);
  EXPECT_EQ(Book().GetAmountOfClaimableRepeatableQuestsInRank(0), 1);
  EXPECT_EQ(Book().GetAmountOfClaimableRepeatableQuestsInRank(1), 0);
  ASSERT_EQ(Book().CheckHowManyTimesCanCompleteQuest(rats), 2);
  EXPECT_FALSE(Book().TurnInQuest(rats, 2));
  EXPECT_EQ(Save().inventory.currencyAmount, 201);
  EXPECT_EQ(Book().GetProgressOfQuest("rats"), 20);
  EXPECT_EQ(Save().guildQuestLevel, 2);
  EXPECT_EQ(Save().guildQuestExp, 0);
}

// A quarter off ten rats is 7.5, rounded to 8, while a target of 1 stays 1 and the floor to reach
// does not change.
TEST_F(Quests, BoardUpgradesChangeTargetsAndRewards) {
  SetBonus("needlessquestobjective", 0.25f);
  EXPECT_EQ(Quest("rats").GetTargetAmount(), 8);
  EXPECT_EQ(Quest("ratking").GetTargetAmount(), 1);
  EXPECT_EQ(Quest("delve").GetTargetAmount(), 20);

  SetBonus("questgoldrewards", 0.5f);
  SetBonus("triplerewardchance", 1);
  Save().worldCurrencyRate = 2;
  Book().CompleteQuest("rats");
  // The full 101 grows by half to 151.5, is rounded to 152 and doubled to 304. The repeat's 50
  // becomes 75, then 150, and tripled 450.
  EXPECT_EQ(Quest("rats").GetCurrencyReward(true), 304);
  EXPECT_EQ(Quest("rats").GetCurrencyReward(false), 450);
}

TEST_F(Quests, ADoubledKillStaysDoubledAndRetiredQuestsAreSkipped) {
  Save().questsAccepted = {"rats", "retired", "ratking", "morerats"};
  SetBonus("extraslay", 1);
  Book().IncrementQuest(Quest("rats").monsterToDispatch, 1);
  EXPECT_EQ(Book().GetProgressOfQuest("rats"), 2);
  // The doubled amount is passed on to the next matching quest and doubled again: 1 becomes 2 for
  // the first and 4 here. The quest for another monster does not double it.
  EXPECT_EQ(Book().GetProgressOfQuest("morerats"), 4);
  EXPECT_EQ(Book().GetProgressOfQuest("ratking"), 0);

  Book().IncrementQuest(Quest("rats").monsterToDispatch, std::numeric_limits<int>::max());
  EXPECT_EQ(Book().GetProgressOfQuest("morerats"), QuestInfo::kMaxProgress);
}

// These goals are read from the save, which still meets them after payment, so a repeat would be
// ready at once for no effort.
TEST_F(Quests, StandingObjectivesAreMetByTheGameButNeverOfferAnEmptyRepeat) {
  for (const char* id : {"nimble", "build", "delve"}) Book().AcceptQuest(Quest(id));
  Hire()->SetSkillLevel("dodge", 9);
  Save().townLocationLevels["storehouse"] = 1;
  Save().highestEndlessDungeonFloor = 19;
  EXPECT_EQ(Book().GetAmountOfClaimableQuests(), 0);

  Hire()->SetSkillLevel("dodge", 50);
  Save().townLocationLevels["storehouse"] = 2;
  Save().highestEndlessDungeonFloor = 20;
  EXPECT_EQ(Book().GetAmountOfClaimableQuests(), 3);

  for (const char* id : {"nimble", "build", "delve"}) Book().TurnInQuest(Quest(id), 1);
  EXPECT_EQ(Book().GetAmountOfClaimableRepeatableQuests(), 0);
}

TEST_F(Quests, TheClosingSceneNamesTheSkillMaster) {
  EXPECT_EQ(Quest("nimble").GetCompletedCutscene(), nullptr);

  const CharacterPtr master = Hire();
  master->characterName = "<b>Pip";
  master->SetSkillLevel("dodge", 50);
  SetText("Praise", "“That’s {CharacterName}!”");
  // The bracket in the name is escaped so that it is drawn as text and not read as markup, and the
  // curly quotes become straight ones.
  EXPECT_EQ(Quest("nimble").GetCompletedCutscene()->GetCutsceneText(0), "\"That's <lt>b>Pip!\"");
}

TEST_F(Quests, ABoardNeedsBothTheRankAndTheBuilding) {
  EXPECT_EQ(Book().GetAmountOfAcceptableQuestsInRank(1), 0);
  Save().guildQuestLevel = std::numeric_limits<int>::max();
  EXPECT_EQ(Book().GetPlayerQuestRankDisplay().rank, QuestRank::EPlus);
  // At the largest level further experience must be refused, as one more step would overflow.
  EXPECT_FALSE(Book().GainGuildQuestExp(1000));
  EXPECT_EQ(Book().GetAmountOfAcceptableQuestsInRank(1), 0);

  Save().townLocationLevels["adventurerguild"] = 2;
  EXPECT_EQ(Book().GetAmountOfAcceptableQuestsInRank(1), 1);
}

TEST_F(Quests, TheRankIsRebuiltFromTheQuestsThatStillExist) {
  Save().guildQuestLevel = 9;
  Book().RecalculateGuildQuestExp();
  // With no completed quests to count, the saved level is kept; below, it is rebuilt from the two
  // known quests and falls from 9 to 2.
  EXPECT_EQ(Save().guildQuestLevel, 9);

  Save().questsCompleted = {"retired", "rats", "ratking"};
  Book().RecalculateGuildQuestExp();
  EXPECT_EQ(Save().guildQuestLevel, 2);
  EXPECT_EQ(Save().guildQuestExp, 50);
}

}  // namespace
}  // namespace qm
