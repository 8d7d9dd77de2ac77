/*
 * Sets how often the guild has defeated a monster, opens the pages that depend on that count and
 * reads back the text on screen. Each test starts from the mid-game fixture with the bestiary menu
 * open. The counts live in GuildManager, so a test sets them first and then opens the page or menu
 * again before it looks at the result. The last test follows the same counts on to the achievement
 * for a full compendium.
 */
#include "characters/character_maker.h"
#include "characters/definitions/monster_info.h"
#include "characters/definitions/stat_info.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/utf8.h"
#include "engine/locale/localization.h"
#include "frame/menu_manager.h"
#include "guild/achievements/achievement_manager.h"
#include "guild/guild_manager.h"
#include "guild/ids/achievement_ids.h"
#include "screens/compendium/beastiary_menu.h"
#include "screens/description/description_menu.h"
#include "support/game_test.h"

namespace qm {
namespace {

class CompendiumTest : public GameTest {
 protected:
  CompendiumTest() { Play("fixture mid-game\nmenu BEASTIARY"); }

  // Reports a difference, because ReportMonsterDefeat adds to what is already counted: to get from
  // 10 to 30 it reports 20. Where the save already holds more than is wanted, the reported amount
  // is negative.
  static void SetDefeats(const MonsterInfo& monster, int defeats) {
    GuildManager& guild = *GuildManager::Instance;
    guild.ReportMonsterDefeat(monster.GetID(), defeats - guild.GetAmountOfMonsterDefeated(monster.GetID()));
  }
};

TEST_F(CompendiumTest, DefeatsUncoverAMonstersPageStepByStep) {
  const DungeonInfo& home = *DungeonManager::Instance->dungeonDatabase.back();
  const MonsterInfo& monster = *home.monsters.at(2);
  // Each text must be hidden below its knownFrom and shown from that count on.
  const struct {
    std::string text;
    int knownFrom;
  } facts[] = {
      {Utf8::Uppercased(monster.GetName()), 1},
      {Localize("StatMaximumLifeName"), 10},
      {home.GetName(), 10},
      {fmt::format("3 To {}", home.floors), 20},
      {Localize("StatMagicCritChanceName"), 30},
      {Localize("StatControlResistanceName"), 40},
      {Localize("StatThornsName"), 50},
  };
  // The counts sit on both sides of the thresholds, such as 9 and 10 or 49 and 50. 150 shows that
  // the counter is not capped at its goal: it reads 150/100.
  for (const int defeats : {0, 1, 9, 10, 19, 20, 30, 40, 49, 50, 150}) {
    SetDefeats(monster, defeats);
    MenuManager::Instance->beastiaryMenu->ViewMonster(monster);
    EXPECT_TRUE(ShowsText(fmt::format("{}/100", defeats)));
    for (const auto& [text, knownFrom] : facts) {
      // The page may name the stat of the defeat bonus from the first defeat on, which would look
      // like an early reveal of that fact. At 0 defeats it must still be hidden, so that case is
      // checked.
      if (defeats > 0 && text == monster.statDefeatBonus->GetName()) continue;
      EXPECT_EQ(ShowsText(text), defeats >= knownFrom) << text << " after " << defeats;
    }
  }
}

TEST_F(CompendiumTest, ABonusOfHalfAPercentIsNotRoundedAway) {
  const MonsterInfo& baron = *CharacterMaker::Instance->GetMonsterRace("cheesebaron");
  ASSERT_EQ(baron.statDefeatBonus->statDisplayType, StatDisplayType::Percent);
  ASSERT_FLOAT_EQ(baron.statPerDefeatBonus, 0.005f);
  // The bonus grows by one step of 0.005 for every ten defeats: 30 defeats give 3 × 0.005 = 1.5%.
  // A whole number drops its decimals, hence "+2%".
  for (const auto& [defeats, shown] : {std::pair{10, "+0.5% "}, {30, "+1.5% "}, {40, "+2% "}}) {
    SetDefeats(baron, defeats);
    MenuManager::Instance->beastiaryMenu->ViewMonster(baron);
    EXPECT_TRUE(ShowsText(shown + baron.statDefeatBonus->GetName())) << defeats;
  }
}

TEST_F(CompendiumTest, PagesWrapAndBackLeadsThroughTheIndex) {
  const size_t kinds = CharacterMaker::Instance->monsterRaceDatabase.size();
  // Going back from the first page must land on the last, where the page number equals the number
  // of kinds.
  Play("press compendium/monsterViewButtons[0]\npress compendium/previous");
  EXPECT_TRUE(ShowsText(fmt::format("{0} / {0}", kinds)));
  Play(R"(
    press compendium/turn
    expect text Favoured climate
    press compendium/back
    expect visible compendium/beastiaryIndexPanel
    press compendium/back
    expect menu HomeMenu)");
}

TEST_F(CompendiumTest, ThePanelsSecondSideSaysHowTheGuildLearnsAndLeavesTheNaturalHistoryToTheCompendium) {
  const MonsterInfo& monster = *CharacterMaker::Instance->monsterRaceDatabase.front();
  // With 100 defeats the facts are uncovered, so a missing diet text below is due to the panel and
  // not to a lack of knowledge.
  SetDefeats(monster, 100);
  MenuManager::Instance->descriptionMenu->DisplayMonsterDescription(monster);
  Play("press description/turn");
  EXPECT_TRUE(ShowsText(Localize("DescriptionMenuMonsterInfoLearningTitle")));
  EXPECT_FALSE(ShowsText(monster.GetMonsterDiet()));
  Play("press description/close\nmenu BEASTIARY\npress compendium/monsterViewButtons[0]\npress compendium/turn");
  EXPECT_TRUE(ShowsText(monster.GetMonsterDiet()));
  EXPECT_FALSE(ShowsText(Localize("DescriptionMenuMonsterInfoLearningTitle")));
}

TEST_F(CompendiumTest, OnlyAFullCompendiumEarnsItsAchievement) {
  const auto& kinds = CharacterMaker::Instance->monsterRaceDatabase;
  // One kind is a single defeat short while the others have far more than 100, so a surplus on one
  // kind must not make up for another.
  for (const MonsterInfo* kind : kinds) SetDefeats(*kind, kind == kinds.back() ? 99 : 500);
  Play("menu BEASTIARY");
  EXPECT_FALSE(AchievementManager::Instance->HasCompletedAchievement(AchievementId::kMonsterExpert));
  SetDefeats(*kinds.back(), 100);
  Play("menu BEASTIARY\nexpect text 100.0%");
  EXPECT_TRUE(AchievementManager::Instance->HasCompletedAchievement(AchievementId::kMonsterExpert));
}

}  // namespace
}  // namespace qm
