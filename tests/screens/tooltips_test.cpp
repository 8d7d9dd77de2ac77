/*
 * Plays the real game by pilot scripts and direct calls to the tooltip menu, then checks which
 * panels stand below `tooltips/holder`. The scripts load a fixture first, because the helpers and
 * the tests read the roster, the current dungeon and the guild from the game's shared instances.
 * Most tests put a tooltip up, change what it depends on and look again, some after a short wait
 * so that the game can react.
 */
#include "characters/character.h"
#include "characters/character_maker.h"
#include "characters/definitions/skill_database.h"
#include "combat/status/current_status_effect.h"
#include "combat/status/status_effect_database.h"
#include "combat/status/status_effect_info.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/ids/dungeon_upgrade_ids.h"
#include "dungeons/mastery/dungeon_save_data.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "frame/menu_manager.h"
#include "guild/guild_manager.h"
#include "save/save_file.h"
#include "screens/description/description_menu.h"
#include "screens/tooltips/tooltip_menu.h"
#include "support/game_test.h"

namespace qm {
namespace {

class TooltipTest : public GameTest {
 protected:
  using GameTest::GameTest;

  // Counts matches instead of fetching the panel, so an absent one simply gives false.
  static bool IsUp(std::string_view panel) { return !FindObjects(Concat("tooltips/holder/", panel)).empty(); }
  // Needs a fixture played beforehand: `at(0)` throws on an empty roster.
  static CharacterPtr Member() { return SaveFile::Instance->characterRoster.at(0); }
};

TEST_F(TooltipTest, StandsAwayFromThePointerAndGoesWhenItLeaves) {
  Play(
      "fixture mid-game\nmenu BEASTIARY\npress compendium/monsterViewButtons[11]\nhover "
      "compendium/monsterAbilityButtons[1]");
  ASSERT_TRUE(IsUp("general"));
  // Looks the panel up on each call, since it goes away and comes back between the two
  // measurements.
  const auto centre = [] { return FindObject("tooltips/holder/general").Get<Widget>()->ScreenRect().Center().x; };
  EXPECT_LT(centre(), 640);
  Play("hover compendium/back");
  EXPECT_FALSE(IsUp("general"));
  TooltipMenu::Instance->DisplayAscendancyInfoTooltip(*Member());
  EXPECT_GT(centre(), 640);
  Play("menu HomeMenu");
  EXPECT_FALSE(IsUp("general"));

  // The panel is already down here, so the last check shows that the call itself puts nothing up.
  SaveFile::Instance->showTooltipsOption = false;
  TooltipMenu::Instance->DisplayAscendancyInfoTooltip(*Member());
  EXPECT_FALSE(IsUp("general"));
}

TEST_F(TooltipTest, GoesWhenADescriptionCoversWhatItWasAbout) {
  Play("fixture mid-game");
  TooltipMenu::Instance->DisplayAscendancyInfoTooltip(*Member());
  // Without this, the check after the description opens would also pass if no tooltip had ever
  // shown.
  ASSERT_TRUE(IsUp("general"));
  MenuManager::Instance->descriptionMenu->DisplaySkillDescription(*SkillDatabase::Instance->skillDatabaseList.at(1));
  EXPECT_FALSE(IsUp("general"));
}

TEST_F(TooltipTest, GoesWhenItsEffectRunsOutOrIsCuredOrItsBearerFalls) {
  Play("fixture mid-game");
  const StatusEffectInfo& status = StatusEffectDatabase::Instance->GetRandomPositiveStatusEffect();
  Member()->AddStatusEffect(status);
  const auto effect = Member()->GetCurrentStatusEffect(status.effectID);
  const struct {
    float duration;
    bool noDuration, isDead, isCured, stays;
  } cases[] = {{5, false, false, false, true},
               {0, false, false, false, false},
               {0, true, false, false, true},
               {5, false, true, false, false},
               {5, false, false, true, false}};
  // The tooltip goes up before the fields change, so it has to notice the change by itself. A
  // duration of 0 takes it down unless `noDuration` is set. The cured case must stay last, because
  // it removes the effect that all the cases share and nothing adds it again.
  for (const auto& [duration, noDuration, isDead, isCured, stays] : cases) {
    TooltipMenu::Instance->DisplayCurrentStatusEffectTooltip(effect, Member());
    effect->currentDuration = duration;
    effect->noDuration = noDuration;
    Member()->isDead = isDead;
    if (isCured) Member()->RemoveStatusEffect(status.effectID, false);
    Wait(0.6);
    EXPECT_EQ(IsUp("general"), stays) << duration << " " << noDuration << " " << isDead << " " << isCured;
  }
}

TEST_F(TooltipTest, FollowsAMemberAndShowsTheirNameAsTyped) {
  Play("fixture mid-game");
  Member()->characterName = "<size=999>Bo";
  TooltipMenu::Instance->DisplayAdventurerTooltip(Member());
  // Set after the tooltip is up, so the text must be refreshed while it shows. 25,999 reads 25K,
  // cut down and not rounded to 26K.
  Member()->totalExpeditionPoints = 25'999;
  Wait(0.6);
  EXPECT_TRUE(ShowsText("25K"));
  EXPECT_TRUE(ShowsText("<size=999>Bo"));
}

TEST_F(TooltipTest, TheSampleOfAMonsterIsNeverAnElite) {
  Play("fixture live-run");
  DungeonManager& run = *DungeonManager::Instance;
  run.GetDungeonSaveData(run.currentDungeon->dungeonID).SpendUpgradePoint(DungeonUpgradeId::kEliteSpawnRate, 1000);
  const MonsterInfo& kind = *run.currentDungeon->monsters.front();
  // Proves that the points spent do make elites of this kind; otherwise an ordinary sample would
  // show nothing.
  ASSERT_TRUE(CharacterMaker::Instance->CreateMonster(kind)->isElite);
  EXPECT_FALSE(CharacterMaker::Instance->CreateSampleMonster(kind)->isElite);
}

TEST_F(TooltipTest, AKindNeverBeatenIsBlackedOutOnItsPageButNotOverItsOwnCard) {
  Play("fixture live-run");
  const MonsterInfo& kind = *DungeonManager::Instance->currentDungeon->monsters.front();
  GuildManager& guild = *GuildManager::Instance;
  // Reports minus the present count to bring it back to none: after 7 defeats it reports -7.
  guild.ReportMonsterDefeat(kind.GetID(), -guild.GetAmountOfMonsterDefeated(kind.GetID()));
  const auto tint = [](std::string_view path) { return FindObject(path).Require<Image>().GetColor(); };

  MenuManager::Instance->descriptionMenu->DisplayMonsterDescription(kind);
  // Opaque black leaves only the outline of the picture, while the white expected on the card
  // leaves its colours as they are.
  EXPECT_EQ(tint("description/monsterImageIcon"), (Color{0, 0, 0, 1}));
  MenuManager::Instance->descriptionMenu->ButtonCloseMenu();
  TooltipMenu::Instance->DisplayMonsterTooltip(nullptr, kind);
  EXPECT_EQ(tint("tooltips/holder/monsterDescriptionPanel/monsterImageIcon"), (Color{1, 1, 1, 1}));
  EXPECT_TRUE(ShowsText("??????????")) << "the name stays unknown";
}

}  // namespace
}  // namespace qm
