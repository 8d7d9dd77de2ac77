/*
 * Plays the guild's screens through scripts that open menus and press widgets by path, then
 * compares what is shown with the save and the managers. The tests cover the upgrade board, the
 * quest tickets, the gods' shrines and the room that achievement pop-ups take. Many of them first
 * put a known state into the shared save, because the mid-game fixture may already hold points or
 * quests that would hide the effect. The pop-up tests share helpers that open a screen at a given
 * window size, announce an achievement and measure where the notice lies.
 */
#include <gmock/gmock.h>

#include <map>

#include "characters/character.h"
#include "characters/character_maker.h"
#include "characters/definitions/monster_info.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/expeditions/expedition_manager.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/lists.h"
#include "engine/locale/localization.h"
#include "engine/render/text/text_layout.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_inspector.h"
#include "frame/gameplay_manager.h"
#include "frame/menu_manager.h"
#include "frame/ui/text_color.h"
#include "guild/achievements/achievement_manager.h"
#include "guild/gods/god_info.h"
#include "guild/gods/gods_manager.h"
#include "guild/guild_manager.h"
#include "guild/quests/quest_info.h"
#include "guild/quests/quest_manager.h"
#include "items/ui/equipment/expedition_points_change_panel.h"
#include "save/save_file.h"
#include "screens/compendium/monster_knowledge.h"
#include "screens/description/description_texts.h"
#include "screens/story/text_cutscene_menu.h"
#include "support/game_test.h"

namespace qm {
namespace {

// Each test starts from the mid-game with a rich purse, so prices don't stand in the way unless a
// test sets the purse itself.
class HallScreensTest : public GameTest {
 protected:
  HallScreensTest() { Play("fixture mid-game\nfixture rich"); }
  static int64_t Purse() { return SaveFile::Instance->inventory.currencyAmount; }

  /// Opens the screen that `script` leads to at that size, and earns an achievement there so many times.
  void EarnAchievementsOver(std::string_view size, std::string_view script, int times) {
    // The long wait also has to outlast pop-ups from an earlier call, since the callers count
    // those on show and accept just the number they raised.
    Play(fmt::format("size {}\n{}\nwait 4", size, script));
    const AchievementInfo& achievement = *AchievementManager::Instance->achievementDatabase.at(0);
    // Raising the signal directly shows the same achievement as often as wanted, while
    // CompleteAchievement would announce it once.
    for (int time = 0; time < times; ++time) AchievementManager::Instance->achievementGained.Raise(achievement);
  }

  /// Where a fresh achievement pop-up lies on the screen that `script` leads to.
  Rect PopUpOver(std::string_view size, std::string_view script) {
    EarnAchievementsOver(size, script, 1);
    Play("wait 0.3");
    const std::vector<Object*> shown = FindObjects("achievementNotifications");
    // Measuring needs exactly one pop-up; with none or several the rectangle would be missing or
    // could belong to an older notice.
    if (shown.size() != 1) throw Error("{} pop-ups show", shown.size());
    return shown[0]->Require<Widget>().ScreenRect();
  }
};

// A cell can be bought when it touches a bought one by a side, and the first purchase has to be
// cell 24, the middle of a board of 7 by 7. The reset takes 250 for each point, so four points
// cost 1000.
TEST_F(HallScreensTest, TheBoardOpensOutwardsAndAResetCostsByThePoint) {
  GuildManager& guild = *GuildManager::Instance;
  // Points that the fixture may have spent would make other cells reachable and shift the totals.
  guild.ResetAllGuildUpgradePoints();
  // Selects a cell, tries to buy it and returns the total spent, so a refused purchase shows as an
  // unchanged number.
  const auto buy = [&](int cell) {
    Play(fmt::format("press board/upgradeButtons[{}]\npress board/upgradeButton", cell));
    return guild.GetSpentGuildUpgradePoints();
  };
  Play("menu GuildChessboardMenu");
  EXPECT_EQ(buy(25), 0);
  EXPECT_EQ(buy(24), 1);
  // Cell 32 is 24 + 8, one row down and one column across.
  EXPECT_EQ(buy(32), 1) << "a diagonal is no neighbour";
  EXPECT_EQ(buy(25) + buy(26) + buy(27), 2 + 3 + 4);
  // Cell 27 is 3 * 7 + 6, the end of its row, and 28 starts the next. Their numbers are neighbours
  // but the cells are not, so the total stays at 4.
  EXPECT_EQ(buy(28), 4) << "a row does not run on into the next";

  const int64_t before = Purse();
  Press("board/resetButtonImage");
  EXPECT_EQ(guild.GetSpentGuildUpgradePoints(), 0);
  EXPECT_EQ(before - Purse(), 1000);
}

TEST_F(HallScreensTest, ARepeatShowsWhatItPaysAndPaysEveryRepeatAtOnce) {
  QuestManager& quests = *QuestManager::Instance;
  const QuestInfo& rats = *quests.GetQuestInfo("CellarRat");
  SaveFile::Instance->guildUpgradePoints = {{"triplerewardchance", 10}};
  // This is enough progress for three payments, which the presses further down collect.
  quests.IncrementProgress(rats.questID, 3 * rats.GetTargetAmount());
  Play("menu QUESTS\npress quests/rankLetterDisplays[0]");
  // A high chance of a triple reward is set, so a screen that rolled it while drawing would sooner
  // or later show another sum. Eight redraws must all show the plain half.
  for (int redraw = 0; redraw < 8; ++redraw) {
    Press("quests/state[2]");
    EXPECT_TRUE(ShowsText(fmt::format("{} Vt", rats.currencyReward / 2)));
  }

  // Without the upgrade the payment no longer depends on chance and can be compared exactly.
  SaveFile::Instance->guildUpgradePoints.clear();
  const int64_t before = Purse();
  Press("quests/CellarRat");
  Press("quests/CellarRat");
  // Three repeats wait, and two presses must bring three payments: one payment a press would give
  // two, and paying again on the second press would give more. The half is rounded down before it
  // is multiplied, so a reward of 25 would give 3 * 12 = 36, not 37.
  EXPECT_EQ(Purse() - before, 3 * (rats.currencyReward / 2));
}

TEST_F(HallScreensTest, AKillQuestNamesItsMonsterAsASentenceHoldsIt) {
  QuestManager& quests = *QuestManager::Instance;
  // The quest has to be open and accepted to be listed under the pressed state, whatever the
  // fixture left; the check below avoids accepting it twice.
  std::erase(SaveFile::Instance->questsCompleted, "CheeseBaron");
  if (!quests.HasQuestBeenAccepted(*quests.GetQuestInfo("CheeseBaron"))) {
    quests.AcceptQuest(*quests.GetQuestInfo("CheeseBaron"));
  }
  Play("menu QUESTS\npress quests/rankLetterDisplays[0]\npress quests/state[1]");
  EXPECT_TRUE(ShowsText("Defeat the Cheese Baron "));
  EXPECT_FALSE(ShowsText("Defeat The"));
}

// Accepting a ticket changes the drawing order of its cell but not the layout. Siblings are drawn
// in order, so the last one lies in front.
TEST_F(HallScreensTest, APulledTicketComesInFrontOfTheOthersAndNoTicketMoves) {
  SaveFile::Instance->guildQuestLevel = 6;
  Play("menu QUESTS\npress quests/rankLetterDisplays[6]");
  Object& cell = *FindObjects("quests/SnowOwl").at(0)->Parent();
  // Maps each cell to its rectangle. The object is the key, so the comparison at the end also
  // fails if cells were replaced by new ones.
  const auto places = [&] {
    std::map<Object*, Rect> cells;
    for (Object* each : cell.Parent()->LiveChildren()) cells[each] = each->Require<Widget>().ScreenRect();
    return cells;
  };
  const std::map<Object*, Rect> before = places();
  ASSERT_GT(before.size(), 2u);
  // If the cell were already last, the test would pass without anything having moved.
  ASSERT_LT(cell.SiblingIndex(), Count(before) - 1);

  Press("quests/SnowOwl");
  ASSERT_TRUE(QuestManager::Instance->HasQuestBeenAccepted(*QuestManager::Instance->GetQuestInfo("SnowOwl")));
  EXPECT_EQ(cell.SiblingIndex(), Count(before) - 1) << "drawn after every other ticket";
  EXPECT_EQ(places(), before);
}

TEST_F(HallScreensTest, AStoryQuestIsPaidAtOnceWhenScenesAreOff) {
  GameplayManager::Instance->playTextCutscenes = false;
  // A completion left in the save would satisfy the check at the end without the quest being paid.
  std::erase(SaveFile::Instance->questsCompleted, "CheeseBaron");
  Play(
      "fixture cellars-swept\nmenu QUESTS\npress quests/rankLetterDisplays[0]\npress quests/state[1]\npress "
      "quests/CheeseBaron");
  EXPECT_TRUE(QuestManager::Instance->HasQuestBeenCompleted("CheeseBaron"));
}

// A player who clicks on and on to hurry a story takes nothing from the screen that it leaves behind, until a pause.
TEST_F(HallScreensTest, ThePressesThatHurryAStoryToItsEndFallOnNothingBeneathIt) {
  // Both quests must be free to take: one to start the story, the other as the ticket that a stray
  // press would accept.
  for (const char* quest : {"RafterBat", "CheeseBaron"}) {
    std::erase(SaveFile::Instance->questsAccepted, quest);
    std::erase(SaveFile::Instance->questsCompleted, quest);
  }
  // The hover comes last and leaves the pointer on the other ticket, so the clicks below would
  // take it as soon as the story stops catching them.
  Play("menu QUESTS\npress quests/rankLetterDisplays[0]\npress quests/CheeseBaron\nhover quests/RafterBat");
  const auto& story = MenuManager::Instance->textCutsceneMenu;
  ASSERT_TRUE(story->IsShown());
  // Sends the button down and up in separate frames at the pointer's place, without looking up a
  // widget, as a player's blind click would.
  const auto click = [&](double pause) {
    for (const bool down : {true, false}) {
      platform.Send(MouseButtonEvent{MouseButton::Left, down});
      Step();
    }
    Wait(pause);
  };
  while (story->IsShown()) click(0.3);
  // The list is copied when the story closes, so later clicks can be measured against it.
  const std::vector<std::string> taken = SaveFile::Instance->questsAccepted;
  ASSERT_THAT(taken, testing::Contains("CheeseBaron"));
  // These clicks come 0.6 seconds apart and stretch over more than two seconds, yet none may
  // count. Each has to renew the wait: a fixed delay from the end of the story, as short as the
  // pause that suffices below, would let the last ones through.
  for (int press = 0; press < 5; ++press) click(0.6);
  EXPECT_EQ(SaveFile::Instance->questsAccepted, taken) << "a press of the hurry took a ticket";
  // Together with the 0.6 seconds after the last click this makes a pause of about 1.6 seconds,
  // after which a press must work again.
  Wait(1);
  click(0.3);
  EXPECT_THAT(SaveFile::Instance->questsAccepted, testing::Contains("RafterBat")) << "a press after a pause was lost";
}

// The two buttons together add a single point to the 245 already placed. The reset then costs 246
// * 250 = 61,500, and the purse on the screen must follow both payments without the menu being
// opened again.
TEST_F(HallScreensTest, ShrinePointsStopAtTheLimitAndEveryPaymentShowsInThePurse) {
  GodsManager& gods = *GodsManager::Instance;
  gods.ResetUpgradePoints("godwarfare");
  gods.AddGodLevel("godwarfare", 300);
  gods.PutPointsIntoStatUpgrade("godwarfare", "meleeattack", 245);
  Play("menu GodsShrineMenu\npress upgradeBars[0]/upgradeButtonImage2\npress upgradeBars[0]/upgradeButtonImage1");
  EXPECT_EQ(gods.GetTotalPointsSpentOnUpgrades("godwarfare"), 246);

  const int64_t before = Purse();
  Press("shrines/resetPointsButton");
  EXPECT_TRUE(ShowsText(std::to_string(before - 246 * 250)));
  const int plus = gods.GetGodPlusUpgrade("godwarfare");
  Press("shrines/plusUpgradeButtonImage");
  EXPECT_EQ(gods.GetGodPlusUpgrade("godwarfare"), plus + 1);
  EXPECT_TRUE(ShowsText(std::to_string(Purse())));
}

TEST_F(HallScreensTest, ThePlusUpgradesPriceIsInTheCurrencysColourWhenThePurseHoldsItAndRedWhenNot) {
  // The screen opens on the first god of the list.
  const GodInfo& first = *GodsManager::Instance->godDatabaseList.at(0);
  const int64_t price = first.GetCurrentPlusUpgradeCost()->currencyCost;
  struct Case {
    int64_t purse;
    Color expected;
  };
  // The exact price is enough and one less is not. The last case follows the red one to show that
  // the colour also changes back.
  for (const Case& c : {Case{price, MenuManager::Instance->currencyColor}, Case{price - 1, TextColor::Red()},
                        Case{5'000'000, MenuManager::Instance->currencyColor}}) {
    SaveFile::Instance->inventory.currencyAmount = c.purse;
    // The menu is opened again for each case so that it shows the new purse.
    Play("menu GodsShrineMenu");
    Label& text = FindObject("shrines/plusUpgradeButton/currencyText").Require<Label>();
    EXPECT_EQ(text.Text(), std::to_string(price));
    EXPECT_EQ(text.GetColor(), c.expected) << c.purse << " for " << price;
  }
}

// The test does not ask for the stats to be rebuilt, so the presses themselves must bring the
// members up to date, both when points are placed and when they are taken back.
TEST_F(HallScreensTest, ShrinePointsCountForTheMembersAtOnceAndTheSmallestBlessingIsLegible) {
  GodsManager& gods = *GodsManager::Instance;
  gods.ResetUpgradePoints("godwarfare");
  gods.AddGodLevel("godwarfare", 20);
  const Character& founder = *SaveFile::Instance->characterRoster.at(0);
  Play("menu CharacterMenu\nmenu GodsShrineMenu");
  // Read after the points were reset, this is the value to which the last check must return
  // exactly.
  const int unblessed = founder.GetTotalStatInt("meleeattack");

  Play("press upgradeBars[0]/upgradeButtonImage2\npress upgradeBars[2]/upgradeButtonImage1");
  EXPECT_GT(founder.GetTotalStatInt("meleeattack"), unblessed);
  const std::string tooltip = DescriptionTexts::GetGodDescription(*gods.GetGodInfo("godwarfare"));
  // A blessing of a hundredth must not be rounded away to nothing in the text.
  EXPECT_NE(tooltip.find("+0.01"), std::string::npos) << tooltip;

  Press("shrines/resetPointsButton");
  EXPECT_EQ(founder.GetTotalStatInt("meleeattack"), unblessed);
}

TEST_F(HallScreensTest, TheAscensionPageListsWhatEachPointSpentGivesPerAscension) {
  GodsManager& gods = *GodsManager::Instance;
  gods.ResetUpgradePoints("godwarfare");
  gods.AddGodLevel("godwarfare", 20);
  // Looks the label up on each call, so the text is current even if the page was rebuilt after a
  // press.
  const auto listed = [this] { return FindObjects("ascendancyStatBonusesText").at(0)->Require<Label>().VisibleText(); };
  // The page must be visible first, or an empty list could just mean that it is not shown.
  Play("menu GodsShrineMenu\nexpect visible shrines/ascendancy");
  EXPECT_EQ(listed(), "");
  Press("upgradeBars[0]/upgradeButtonImage1");
  EXPECT_NE(listed(), "");
}

TEST_F(HallScreensTest, TheShrinesOpenOnTheFirstMemberWhomAFavourWouldChange) {
  const std::vector<CharacterPtr>& roster = SaveFile::Instance->characterRoster;
  ASSERT_GE(roster.size(), 2u);
  // Starting from the second member makes the move to the first one visible.
  MenuManager::Instance->SetCurrentCharacter(roster.at(1));
  Play("menu GodsShrineMenu\npress shrines/mainGodFavorButtonImage");
  EXPECT_EQ(MenuManager::Instance->currentCharacter, roster.at(0));
  EXPECT_EQ(FindObjects("shrines/characterNameText").at(0)->Require<Label>().VisibleText(),
            roster.at(0)->characterName);
}

// The favour raises the strength from 4 to 5 and then to 10, so the steps are not equal. Before
// the god is high enough the press must leave the value alone.
TEST_F(HallScreensTest, TheFavourOfWarOnlyEverMakesMonstersStronger) {
  // A reference into the save, read again after each press and after the second fixture.
  float& strength = SaveFile::Instance->worldMonsterStrength;
  strength = 4;
  Play("menu GodsShrineMenu\npress shrines/mainGodFavorButtonImage\npress shrines/favorButtons[0]");
  EXPECT_EQ(strength, 4) << "the god is not yet high enough";
  Play("fixture devout\npress shrines/favorButtons[0]");
  EXPECT_EQ(strength, 5);
  Press("shrines/favorButtons[0]");
  EXPECT_EQ(strength, 10);
  EXPECT_FALSE(ShowsText("every monster in the world"));
}

TEST_F(HallScreensTest, TheFavourOfDeathBeatsNoKindThatAnExpeditionCalledHomeAtOnceNeverFought) {
  SaveFile& save = *SaveFile::Instance;
  GuildManager& guild = *GuildManager::Instance;
  const auto& dungeons = DungeonManager::Instance->dungeonDatabase;
  const auto unvisited = std::ranges::find_if(dungeons, [&](const DungeonInfo* dungeon) {
    // The check for an empty list is needed because all_of is true for a dungeon without monsters.
    return !dungeon->monsters.empty() && std::ranges::all_of(dungeon->monsters, [&](const MonsterInfo* monster) {
      return guild.GetAmountOfMonsterDefeated(monster->GetID()) == 0;
    });
  });
  ASSERT_NE(unvisited, dungeons.end()) << "the mid-game has met every dungeon's monsters";
  const DungeonInfo& dungeon = **unvisited;
  // What the compendium's completion adds up, and how many kinds it names.
  const auto known = [] {
    std::pair<double, int> sum;
    for (const MonsterInfo* kind : CharacterMaker::Instance->monsterRaceDatabase) {
      const MonsterKnowledge knowledge = MonsterKnowledge::Of(*kind);
      sum.first += knowledge.progress;
      sum.second += knowledge.HasMet();
    }
    return sum;
  };
  const auto before = known();

  save.StartExpedition(1, dungeon.dungeonID, 3600);
  // The expedition is turned into results right after its start, so it has met no monster when the
  // results screen opens.
  ExpeditionManager::Instance->ConvertExpeditionToDungeonData(save.expeditions.back());
  Play("until menu DungeonResultsMenu");
  for (const MonsterInfo* monster : dungeon.monsters) ASSERT_EQ(guild.GetAmountOfMonsterDefeated(monster->GetID()), 0);
  // The sums can be compared exactly, since the same values are added in the same order. An
  // expedition without fights must not make a kind known either.
  ASSERT_EQ(known(), before);
  const int rats = guild.GetAmountOfMonsterDefeated("cellarrat");
  ASSERT_GE(rats, guild.monsterDefeatedBonusMax) << "the beaten kinds are complete, so only new ones could add";

  Play("fixture devout\nmenu GodsShrineMenu\npress shrines/mainGodFavorButtonImage\npress shrines/favorButtons[1]");
  EXPECT_EQ(guild.GetAmountOfMonsterDefeated("cellarrat"), rats + 1) << "a kind that was beaten is raised";
  for (const MonsterInfo* monster : dungeon.monsters) {
    EXPECT_EQ(guild.GetAmountOfMonsterDefeated(monster->GetID()), 0) << monster->GetID();
  }
  EXPECT_EQ(known(), before);
}

/// Where the letters of a one-line label lie, in window pixels.
Rect DrawnLine(Label& label) {
  // The width of the line is in the label's own units. Converting two points and subtracting them
  // applies the scale and drops the position: 200 units at a scale of 1.5 become 300 pixels. The
  // rectangle starts at the left edge of the label and keeps its full height.
  const Rect box = label.ScreenRect();
  const float width = label.Fitted().Lines().at(0).width;
  return {box.min, {box.min.x + (label.LocalToScreen(Vec2(width, 0)) - label.LocalToScreen(Vec2(0))).x, box.max.y}};
}

bool Overlap(const Rect& one, const Rect& other) { return !one.Intersection(other).IsEmpty(); }

constexpr const char* kSizes[] = {"800x600", "1280x720"};

TEST_F(HallScreensTest, AnAchievementPopUpCoversNoScreenTitle) {
  struct Case {
    const char* menu;
    const char* title;
  };
  const Case cases[] = {
      {"SKILLTRAINING", "training/title"},        {"EquipmentMenu", "equipment/title"},
      {"ItemUtilityEquipMenu", "packs/title"},    {"UpgradeEquipmentMenu", "forge/title"},
      {"GuildChessboardMenu", "board/title"},     {"GodsShrineMenu", "shrines/title"},
      {"ACHIEVEMENTS", "achievements/titleText"}, {"ExpeditionsMenu", "expeditionsMenu/titleText"},
  };
  // The titles differ in length from language to language, so each is measured at both sizes.
  for (const auto& [language, folder] : kLanguages) {
    Localization::Current().SetLanguage(language);
    for (const char* size : kSizes) {
      for (const Case& one : cases) {
        SCOPED_TRACE(testing::Message() << one.menu << " at " << size << " in " << language);
        // This call opens the screen, so the title must be looked up after it.
        const Rect popUp = PopUpOver(size, fmt::format("menu {}", one.menu));
        Label& title = FindObject(one.title).Require<Label>();
        EXPECT_FALSE(Overlap(popUp, DrawnLine(title))) << "covers \"" << title.VisibleText() << '"';
      }
    }
  }
}

// Buttons beside the purse must stay pressable while a pop-up shows over it.
TEST_F(HallScreensTest, AnAchievementPopUpLeavesTheHeadersButtonsFree) {
  struct Case {
    const char* script;
    std::vector<const char*> buttons;
  };
  const Case cases[] = {
      {"press overview/mainButton\npress overview/shopweapons/SHOPPING",
       {"shop/filterInventoryButtonImage", "shop/viewMaterialsButtonImage", "shop/displayMode"}},
      {"menu BEASTIARY", {"compendium/pager/previous", "compendium/pager/next"}},
  };
  for (const auto& [language, folder] : kLanguages) {
    Localization::Current().SetLanguage(language);
    for (const char* size : kSizes) {
      for (const Case& one : cases) {
        SCOPED_TRACE(testing::Message() << one.script << " at " << size << " in " << language);
        const Rect popUp = PopUpOver(size, one.script);
        for (const char* button : one.buttons) {
          EXPECT_FALSE(Overlap(popUp, FindObject(button).Require<Widget>().ScreenRect())) << "covers " << button;
        }
        // The first script begins with a press instead of a menu command, so the next round has to
        // find the home screen open.
        Play("menu HomeMenu");
      }
    }
  }
}

// The screens where players found a pop-up in the way, each with the controls it covered.
TEST_F(HallScreensTest, PopUpsLeaveFreeWhatCanBePressed) {
  struct Case {
    const char* script;
    std::vector<const char*> controls;
  };
  const Case cases[] = {
      {"menu DungeonSelectMenu\npress vale\npress dungeonSelectButtons[2]",
       {"preparation/filterTab", "preparation/monstersTab"}},
      {"menu EquipmentMenu", {"equipment/filterInventoryButtonImage"}},
      {"menu AbilityMenu\npress abilities/sort", {"sortAbilitiesPanel/close"}},
      {"fixture live-run", {"dungeoning/speedButtonImages[0]"}},
  };
  for (const char* size : {"800x600", "1280x720", "1920x1080"}) {
    for (const Case& one : cases) {
      SCOPED_TRACE(testing::Message() << one.script << " at " << size);
      EarnAchievementsOver(size, one.script, 2);
      // The panel for changed points shows together with both pop-ups, which is the most crowded
      // state tested here.
      MenuManager::Instance->epChangePanel->Display(1000, 1250);
      Play("wait 0.5");
      ASSERT_EQ(FindObjects("achievementNotifications").size(), 2u);
      // An empty answer means that nothing keeps the control from being pressed; otherwise the
      // text gives the reason.
      for (const char* control : one.controls) EXPECT_EQ(WhyNotPressable(FindObject(control)), "") << control;
      EXPECT_NO_THROW(Audit());
    }
    // The last case leaves a run going, so the next size needs a fresh game to reach the first
    // menu.
    Play("restart\nfixture mid-game");
  }
}

// A pop-up often comes with a change of money, and on the results with what the members brought home: both stay in
// view while two pop-ups show.
TEST_F(HallScreensTest, TwoAchievementPopUpsLeaveThePurseAndTheMembersOfTheResultsInView) {
  struct Case {
    const char* script;
    std::vector<const char*> kept;
  };
  const Case cases[] = {
      {"menu HomeMenu\npress home/guildhouse", {"currency/playerPanel"}},
      {"menu TAVERN", {"currency/playerPanel"}},
      {"menu QUESTS", {"currency/playerPanel"}},
      {"menu DungeonSelectMenu\npress vale\npress dungeonSelectButtons[2]\nwait 0.5\npress sendButton\n"
       "press farewell\nmenu ExpeditionsMenu\npress ongoing\nclock 700\nwait 2.5\npress welcomeButton\n"
       "until menu DungeonResultsMenu",
       {"currency/playerPanel", "results/who", "results/gains"}},
  };
  for (const char* size : {"800x600", "1280x720", "1920x1080"}) {
    for (const Case& one : cases) {
      SCOPED_TRACE(testing::Message() << one.script << " at " << size);
      EarnAchievementsOver(size, one.script, 2);
      Play("wait 0.5");
      const std::vector<Object*> popUps = FindObjects("achievementNotifications");
      ASSERT_EQ(popUps.size(), 2u);
      for (const char* path : one.kept) {
        const std::vector<Object*> kept = FindObjects(path);
        // Without this check a path that matches nothing would skip the comparisons and pass.
        ASSERT_FALSE(kept.empty()) << path;
        for (Object* popUp : popUps) {
          for (Object* widget : kept) {
            EXPECT_FALSE(Overlap(popUp->Require<Widget>().ScreenRect(), widget->Require<Widget>().ScreenRect()))
                << "covers " << widget->Path();
          }
        }
      }
      EXPECT_NO_THROW(Audit());
    }
    // The last case sends a party away and moves the clock, so the state from the constructor is
    // rebuilt for the next size.
    Play("restart\nfixture mid-game\nfixture rich");
  }
}

}  // namespace
}  // namespace qm
