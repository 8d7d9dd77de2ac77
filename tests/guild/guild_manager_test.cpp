/*
 * Checks the guild's bookkeeping in a new game: points, defeat counts, skill comparison, lifetime
 * totals and achievements. Several tests write odd values straight into the save, then call a
 * manager and read the result back. Save and managers are shared, so the order of calls within a
 * test matters.
 */
#include <functional>
#include <limits>

#include "characters/definitions/stat_info.h"
#include "frame/menu_manager.h"
#include "guild/guild_fixture.h"

namespace qm {
namespace {

using GuildRules = GuildFixture;

// The points spent are 4 + 6 = 10, so 6 left over means 16 earned. Lowering worldGuildPoints from
// 5 to 1 takes away 12, three for each unit, which leaves 4 earned and a balance of -6.
TEST_F(GuildRules, PointsComeFromRanksAndBigBossesAndMayBeOverspent) {
  Save().worldGuildPoints = 5;
  Save().guildQuestLevel = 2;
  Save().questsCompleted = {"rats", "ratking", "retired"};
  Save().guildUpgradePoints = {{"goldfind", 4}, {"vigour", 6}};
  EXPECT_EQ(Guild().GetUnspentGuildUpgradePoints(), 6);

  Save().worldGuildPoints = 1;
  EXPECT_EQ(Guild().GetUnspentGuildUpgradePoints(), -6);
  // Adding 6 to the largest int must not wrap round: a negative sum of spent points would turn the
  // balance positive.
  Save().guildUpgradePoints["goldfind"] = std::numeric_limits<int>::max();
  EXPECT_LT(Guild().GetUnspentGuildUpgradePoints(), 0);

  Guild().ResetAllGuildUpgradePoints();
  EXPECT_EQ(Guild().GetUnspentGuildUpgradePoints(), 4);
}

// An upgrade for a stat that an earlier one already covers changes nothing. The flat 2 from ten
// rats is added after the multiplier; added before it, it would have grown to 3.
TEST_F(GuildRules, OnlyTheFirstUpgradeOfAStatCountsAndDefeatsAddAfterIt) {
  const float life = Hero().GetTotalStatFloat("maximumlife");
  Guild().AllocateBuildUpgrade(*Guild().GetGuildUpgrade("vigourtoo"));
  EXPECT_EQ(Hero().GetTotalStatFloat("maximumlife"), life);

  Guild().ReportMonsterDefeat("rat", 10);
  Guild().AllocateBuildUpgrade(*Guild().GetGuildUpgrade("vigour"));
  EXPECT_EQ(Guild().GetStatBonusFromGuildUpgrades("maximumlife"), 1.5f);
  EXPECT_EQ(Hero().GetTotalStatFloat("maximumlife"), life * 1.5f + 2);
  EXPECT_EQ(Guild().GetStatBonusFromGuildUpgrades("agility"), 1);
}

TEST_F(GuildRules, DefeatsGiveTheirBonusInStepsUpToALimit) {
  struct Case {
    int rats, bats;
    float bonus;
  };
  // Ten kills make one step, worth 2 for rats and 3 for bats, and an unfinished step is dropped:
  // 19 rats and 20 bats give 2 + 6 = 8. The 25 steps of 250 rats are held at 20, and a negative
  // count takes nothing away.
  for (const Case& c : {Case{9, 0, 0}, Case{10, 0, 2}, Case{250, 0, 20}, Case{19, 20, 8}, Case{-50, 10, 3}}) {
    Save().totalMonsterKills = {{"rat", c.rats}, {"bat", c.bats}};
    Guild().UpdateDefeatedEnemyStatUpgrades();
    EXPECT_EQ(Guild().GetStatUpgradeFromDefeatedMonsters("maximumlife"), c.bonus) << c.rats << " and " << c.bats;
  }
  // A step size of 0 has to give no bonus, as it can't be divided by.
  Guild().monsterDefeatedBonusThreshold = 0;
  Guild().UpdateDefeatedEnemyStatUpgrades();
  EXPECT_EQ(Guild().GetStatUpgradeFromDefeatedMonsters("maximumlife"), 0);
}

TEST_F(GuildRules, DefeatsStopAtTheirCapAndTheHundredthMakesAFan) {
  Guild().ReportMonsterDefeat("rat", 99);
  EXPECT_FALSE(Achieved("MonsterFan"));
  Guild().ReportAllKnownMonstersDefeat();
  EXPECT_TRUE(Achieved("MonsterFan"));
  EXPECT_EQ(Guild().GetAmountOfMonsterDefeated("bat"), 0);

  Guild().ReportMonsterDefeat("rat", std::numeric_limits<int>::max());
  EXPECT_EQ(Guild().GetAmountOfMonsterDefeated("rat"), 99'999'999);
}

TEST_F(GuildRules, TheFavourOfDeathRaisesOnlyKindsThatWereBeaten) {
  struct Case {
    const char* name;
    std::function<void()> record;
    int rats, bats;
  };
  const Case cases[] = {
      {"a report of no defeats", [] { Guild().ReportMonsterDefeat("rat", 0); }, 0, 0},
      {"a save that holds an entry of 0",
       [] {
         // The entry exists but holds 0, so a check for the key alone would raise a kind that was
         // not beaten.
         Save().totalMonsterKills = {{"rat", 0}};
       },
       0, 0},
      {"a kind beaten once", [] { Guild().ReportMonsterDefeat("rat", 1); }, 2, 0},
      {"one beaten, one reported empty",
       [] { Guild().ReportMonsterDefeat("rat", 7), Guild().ReportMonsterDefeat("bat", 0); }, 8, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Save().totalMonsterKills.clear();
    c.record();
    Guild().ReportAllKnownMonstersDefeat();
    EXPECT_EQ(Guild().GetAmountOfMonsterDefeated("rat"), c.rats);
    EXPECT_EQ(Guild().GetAmountOfMonsterDefeated("bat"), c.bats);
  }
}

TEST_F(GuildRules, TheEarliestMemberWinsATieForSkillMaster) {
  const CharacterPtr second = Hire();
  const CharacterPtr third = Hire();
  EXPECT_TRUE(Guild().IsMainCharacterTheBestInSkill("dodge"));

  second->SetSkillLevel("dodge", 30);
  third->SetSkillLevel("dodge", 30);
  // The second and third members both have 30, so the place in the roster decides.
  EXPECT_EQ(Guild().GetSkillMasterInRoster("dodge"), second);
  EXPECT_FALSE(Guild().IsMainCharacterTheBestInSkill("dodge"));
}

TEST_F(GuildRules, LifetimeCountersStayInRangeWhateverWasLoaded) {
  constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max();
  Save().guildDataTotalCurrencyGained = kHuge;
  // The sum of the two values does not fit 64 bits, so the limit must apply without overflowing
  // first.
  Guild().DataAddCurrencyGained(kHuge);
  EXPECT_EQ(Save().guildDataTotalCurrencyGained, Guild().maxDataAmount);

  Guild().DataAddKills(5);
  Guild().DataAddKills(-9);
  EXPECT_EQ(Save().guildDataTotalKills, 0);

  Guild().DataAddLegendariesFound(0);
  EXPECT_FALSE(Achieved("LegendaryFind"));
  Guild().DataAddLegendariesFound(1234);
  EXPECT_TRUE(Achieved("LegendaryFind"));
  EXPECT_EQ(Guild().DataGetTotal(&LifetimeCounters::guildDataTotalLegendariesFound), "1,234");

  // The 125 seconds beyond the hours are 2 minutes and 5 seconds, written without leading zeros.
  Guild().DataAddDungeonTime(100 * 3600 + 125);
  EXPECT_EQ(Guild().DataGetTotal(&LifetimeCounters::guildDataTotalDungeonTime),
            "100<color=muted>:</color>2<color=muted>:</color>5");
}

TEST_F(GuildRules, AnAchievementIsAnnouncedOnceAndOnlyInAnOpenGame) {
  AchievementManager& achievements = *AchievementManager::Instance;
  int popUps = 0;
  achievements.achievementGained.Connect(achievements, [&](const AchievementInfo&) { ++popUps; });

  MenuManager::Instance->inASaveFile = false;
  achievements.CompleteAchievement("Builder");
  EXPECT_FALSE(Achieved("Builder"));

  MenuManager::Instance->inASaveFile = true;
  // The attempt refused above left no trace, so the first call here still counts. The repeat and
  // the unlisted id add no pop-up.
  for (const char* id : {"Builder", "Builder", "Unlisted"}) achievements.CompleteAchievement(id);
  EXPECT_EQ(popUps, 1);
  EXPECT_EQ(achievements.GetNumberOfCompletedAchievements(), 1);
  EXPECT_TRUE(achievements.HasClaimableAchievementsInCategory(AchievementCategory::PageTwo));
  EXPECT_FALSE(achievements.HasClaimableAchievementsInCategory(AchievementCategory::PageOne));

  Save().worldCurrencyRate = 1.5f;
  EXPECT_EQ(achievements.GetAchievement("Builder")->GetCurrencyReward(), 38);
  achievements.ClaimAchievement("Builder");
  EXPECT_EQ(achievements.GetNumberOfClaimableAchievements(), 0);
}

}  // namespace
}  // namespace qm
