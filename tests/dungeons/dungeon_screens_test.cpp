/*
 * Plays the dungeon screens as a player would, from the world map through preparation and the run
 * to the results and the expeditions list. Scripts given to Play press buttons, move time and
 * state what must be visible, and the tests then read labels, colours and pictures from the live
 * objects. The save and the manager singletons are the state behind the screens, so a test changes
 * them before it opens the menu that shows them. Where a screen is already open, it is often left
 * and opened again before it is read.
 */
#include "characters/character.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/expeditions/expedition.h"
#include "dungeons/run/dungeon_manager.h"
#include "dungeons/run/run_shorthands.h"
#include "dungeons/ui/preparation/dungeon_view_menu.h"
#include "dungeons/ui/preparation/dungeon_view_widgets.h"
#include "dungeons/ui/world_map/dungeon_select_menu.h"
#include "dungeons/ui/world_map/mist_gate.h"
#include "engine/core/strings.h"
#include "engine/render/text/rich_text.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/menu_manager.h"
#include "frame/tinted_text.h"
#include "frame/ui/button_color.h"
#include "frame/ui/text_color.h"
#include "guild/gods/god_info.h"
#include "guild/gods/gods_manager.h"
#include "support/game_test.h"

namespace qm {
namespace {

class DungeonScreensTest : public GameTest {
 protected:
  // The expeditions of the mid-game save are removed, so each party is at home unless a test sends
  // it out.
  DungeonScreensTest() {
    Play("fixture mid-game");
    Save().expeditions.clear();
  }

  static SaveFile& Save() { return *SaveFile::Instance; }
  static DungeonManager& Dungeons() { return *DungeonManager::Instance; }
  static DungeonViewMenu& Preparation() { return *MenuManager::Instance->dungeonViewMenu; }
  // Opens the preparation page by the same call that a choice on the map makes, without going
  // through the map.
  static void Prepare(std::string_view dungeonID) {
    DungeonSelectMenu::SelectDungeon(*Dungeons().GetDungeon(dungeonID));
  }
};

// Slot 0 of the chosen parties alone decides for an ordinary dungeon, while a lair looks at the
// first two. An empty slot and a party number that does not exist both count as nobody.
TEST_F(DungeonScreensTest, OnlyASoundPartyMayLeave) {
  struct Case {
    const char* dungeon;
    std::vector<int> parties;
    int secondPack;
    std::string_view warning;
  };
  // Party 3 is sent out beforehand, which gives the "is away" case its reason.
  Save().StartExpedition(3, "dungeon1", 600);
  // The last case repeats party 1, includes the absent party 3 and shares a pack, yet may leave,
  // because an ordinary dungeon ignores the further slots. It is the only case that enters a
  // dungeon, so it has to come last.
  const Case cases[] = {
      {"dungeon1", {0, 1, 0}, 1, "Somebody has to go"},
      {"dungeon1", {99}, 1, "Somebody has to go"},
      {"dungeon1", {3, 0, 0}, 1, "is away"},
      {"bossDungeon1", {1, 2, 1}, 1, "in two parties"},
      {"bossDungeon1", {1, 2, 0}, 0, "different packs"},
      {"dungeon1", {1, 3, 1}, 0, ""},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.warning);
    Save().currentPartyIndices = one.parties;
    MenuManager::Instance->SetSecondUtilityLoadout(one.secondPack);
    Prepare(one.dungeon);
    EXPECT_TRUE(ShowsText(one.warning));
    Press("enterButton");
    // The button must refuse for as long as a warning stands.
    EXPECT_EQ(Dungeons().IsInADungeon(), one.warning.empty());
  }
  EXPECT_EQ(Dungeons().GetCurrentPartySize(), 3) << "the parties chosen for a lair stay at home";
}

TEST_F(DungeonScreensTest, BackClosesOnePanelAtATime) {
  Prepare("dungeon1");
  for (const char* tab : {"dropsTab", "upgradesTab", "monstersTab", "filterTab"}) {
    Press(tab);
    // The first Escape closes whatever the tab opened and returns to the overview, and the page
    // itself stays open. Only an Escape on the bare overview leaves for the map.
    Play("key Escape\nexpect menu DungeonViewMenu\nexpect visible dungeonOverviewPanel\nexpect hidden monstersPanel");
  }
  Play("key Escape\nexpect menu DungeonSelectMenu");
}

TEST_F(DungeonScreensTest, TheFilterTabClearsThePageAndEveryChangeShowsOnTheTabAtOnce) {
  // Looks the picture up afresh at each call and returns its opacity: 1 while the first rarity is
  // let through, less when it is filtered.
  const auto commonShown = [] { return FindObjects("lootFilterRarityImages").at(0)->Require<Image>().GetColor().a; };
  // The filter is reset first, so that the first press below switches the rarity off and not on.
  Save().lootFilterOptions.Initialize();
  Prepare("dungeon1");
  Play("press dropsTab\npress filterTab\nexpect visible lootFilterMenu\nexpect hidden itemDropsPanel");
  Play("expect hidden dungeonOverviewPanel\nexpect hidden partyArea");
  EXPECT_EQ(FindObject("filterTab").Require<Image>().GetColor(), ButtonColor::Green());
  EXPECT_EQ(FindObject("dropsTab").Require<Image>().GetColor(), ButtonColor::Blue());

  EXPECT_EQ(commonShown(), 1);
  Press("lootFilterMenu/filterButtonImages[0]");
  // The tab has to follow the change while the editor is still open.
  EXPECT_LT(commonShown(), 1) << "before the editor closes";
  Press("lootFilterMenu/filterButtonImages[0]");
  EXPECT_EQ(commonShown(), 1);
  Play("key Escape\nexpect visible dungeonOverviewPanel");
  EXPECT_EQ(FindObject("overviewTab").Require<Image>().GetColor(), ButtonColor::Green());
}

TEST_F(DungeonScreensTest, TheAbyssButtonShowsItsStartByTextColourAndPicture) {
  Save().highestAbyssFloor = 37;
  Prepare("abyss");
  const Image& icon = FindObject("abyssFloorButton/abyssFloorIcon").Require<Image>();
  Label& text = FindObject("abyssFloorButton/abyssFloorText").Require<Label>();
  Label& start = FindObject("successChance/successChanceNumberText").Require<Label>();
  // The picture is kept by value, so later ones can be compared with it after the icon has
  // changed.
  const Sprite highest = icon.GetSprite();
  EXPECT_EQ(start.Text(), "37");
  EXPECT_EQ(text.GetColor(), TextColor::Yellow());
  // Each press switches between the highest floor reached and floor 1. Number, text colour and
  // picture all have to change together, and a second press restores the first picture.
  Press("abyssFloorButton");
  EXPECT_EQ(start.Text(), "1");
  EXPECT_EQ(text.GetColor(), TextColor::White());
  EXPECT_NE(icon.GetSprite(), highest);
  Press("abyssFloorButton");
  EXPECT_EQ(icon.GetSprite(), highest);
}

TEST_F(DungeonScreensTest, TheChanceOfSuccessAndItsTitleShareTheChancesColour) {
  Prepare("dungeon1");
  DungeonSuccessChanceDisplay& display = FindObject("successChance").Require<DungeonSuccessChanceDisplay>();
  Label& title = FindObject("successChance/successChanceText").Require<Label>();
  Label& number = FindObject("successChance/successChanceNumberText").Require<Label>();
  // The colour runs from red at 0 to green at 1 and stops there, while the number goes on: 1.5
  // reads 150.00% in plain green.
  const std::tuple<float, std::string, Color> cases[] = {
      {0, "0.00%", TextColor::Red()},
      {0.25f, "25.00%", Lerp(TextColor::Red(), TextColor::Green(), 0.25f)},
      {1.5f, "150.00%", TextColor::Green()},
  };
  for (const auto& [chance, shown, color] : cases) {
    display.UpdateDisplay(chance);
    EXPECT_EQ(number.Text(), shown);
    EXPECT_EQ(number.GetColor(), color) << shown;
    EXPECT_EQ(title.GetColor(), color) << shown;
  }
  // A floor number is no chance, so here the title goes back to white instead of sharing the
  // number's colour.
  display.UpdateCurrentFloorDisplay(40);
  EXPECT_EQ(number.GetColor(), TextColor::LightBlue());
  EXPECT_EQ(title.GetColor(), TextColor::White());
}

TEST_F(DungeonScreensTest, TheSecondPackOfALairIsChosenByItself) {
  Prepare("bossDungeon1");
  // Indices count from 0, so pack[4] is shown as pack 5. The first pack must still read 1
  // afterwards.
  Play("press changePack[1]\npress pack[4]\nexpect text Pack 5 / 10\nexpect text Pack 1 / 10");
}

TEST_F(DungeonScreensTest, UpgradePointsAreSpentAndBoughtBack) {
  Dungeons().AddDungeonLevel("dungeon9", 7);
  Prepare("dungeon9");
  // Seven levels give seven points. The first press spends five, the second finds only two left
  // and spends none, and the last spends one, which leaves one.
  Play("press upgradesTab\npress plusFiveButton[0]\npress plusFiveButton[0]\npress plusOneButton[1]");
  EXPECT_EQ(Dungeons().GetUpgradePointsOfDungeon("dungeon9"), 1);
  // The reset costs 600. With 599 neither points nor purse change; with 600 all seven points
  // return and the purse is empty. The short purse comes first because a successful reset would
  // leave nothing to buy back.
  for (const auto& [purse, pointsAfter, purseAfter] : {std::tuple{599, 1, 599}, {600, 7, 0}}) {
    Save().inventory.currencyAmount = purse;
    Press("resetButton");
    EXPECT_EQ(Dungeons().GetUpgradePointsOfDungeon("dungeon9"), pointsAfter);
    EXPECT_EQ(Save().inventory.currencyAmount, purseAfter);
  }
}

TEST_F(DungeonScreensTest, AnEndlessRunStartsOnAFloorThatWasReached) {
  Save().highestEndlessDungeonFloor = 37;
  Prepare("endless");
  // The floor offered at first is the highest one reached, brought down to a step of ten: 37 gives
  // 30.
  EXPECT_EQ(Preparation().currentFloorChosen, 30);
  // The monsters page stands where the floors open, so it gives way to them.
  Play("press monstersTab\npress endlessFloorButton\nexpect hidden monstersPanel");
  // The run has to start on the floor of the second press, 20, whatever the first press did.
  Play("press endlessDungeonFloorButtons[4]\npress endlessDungeonFloorButtons[2]");
  Press("enterButton");
  EXPECT_EQ(Dungeons().GetCurrentDungeonFloor(), 20);
}

TEST_F(DungeonScreensTest, AFullStorehouseKeepsThePartyAtHome) {
  // Room for a single item makes the storehouse of the mid-game save count as full. The press must
  // then keep the map open and say why.
  Save().inventory.inventoryMax = 1;
  Play(
      "menu DungeonSelectMenu\npress dungeonSelectButtons[0]\nexpect menu DungeonSelectMenu\nexpect text full to the "
      "rafters");
}

TEST_F(DungeonScreensTest, TheCaravanWaitsAtTheDungeonLastChosen) {
  Play("menu DungeonSelectMenu\nexpect hidden caravan");
  // Before any choice the caravan shows only at the dungeon under the pointer. After dungeon3 is
  // chosen it stands at the third button, index 2, and it is still there when the player returns
  // from another page.
  Play("hover dungeonSelectButtons[1]\nexpect visible dungeonSelectButtons[1]/caravan");
  Prepare("dungeon3");
  Play("press back\nexpect visible dungeonSelectButtons[2]/caravan");
  Play("press bosses\nexpect hidden caravan\npress vale\nexpect visible dungeonSelectButtons[2]/caravan");
}

TEST_F(DungeonScreensTest, NightFallsOnTheLairsAndThenTheMapRests) {
  // The red channel serves as the measure of brightness, since the ground is dimmed by its colour.
  const auto brightness = [] { return FindObjects("land/litGround").at(0)->Require<Image>().GetColor().r; };
  Play("menu DungeonSelectMenu\nwait 2");
  // Nothing may be redrawn while the map stands still. The check is made by day and again at
  // night, each time after a wait that lets the movement end.
  EXPECT_EQ(PicturesDrawnIn(1), 0) << "by day";
  Play("press bosses\nwait 11");
  EXPECT_LT(brightness(), 0.6f);
  EXPECT_EQ(PicturesDrawnIn(1), 0) << "at night";
  Play("press vale\nwait 11");
  EXPECT_GT(brightness(), 0.95f);
}

TEST_F(DungeonScreensTest, EachGodsRowShowsTheGodsLongPicture) {
  Play("dungeon dungeon1\nwait 1");
  const std::vector<const GodInfo*>& gods = GodsManager::Instance->godDatabaseList;
  const std::vector<Object*> rows = FindObjects("godExpStatuses");
  // The rows are compared by index with the list of gods, so the counts have to agree first.
  ASSERT_EQ(rows.size(), gods.size());
  for (size_t row = 0; row < rows.size(); ++row) {
    EXPECT_EQ(rows[row]->Find("iconImage")->Require<Image>().GetSprite(), gods[row]->iconLong) << gods[row]->godID;
  }
}

TEST_F(DungeonScreensTest, TheMistsPartOnlyForAllFiveGods) {
  // The press must do nothing yet, as not every god has the required level.
  Play("fixture at-the-mists\nmenu DungeonSelectMenu\npress beyond\npress clearMistsButton\nwait 3");
  EXPECT_FALSE(Save().clearedTheMists);
  for (const GodInfo* god : GodsManager::Instance->godDatabaseList) {
    // Levels are added one at a time, so the loop relies on each call raising the god by at least
    // one.
    while (GodsManager::Instance->GetGodPlusUpgrade(god->godID) < 5)
      GodsManager::Instance->AddGodPlusUpgrade(god->godID);
  }
  Play("press clearMistsButton\nwait 3\nexpect hidden mistPanel\nexpect text Blightbriar");
  EXPECT_TRUE(Save().clearedTheMists);
}

TEST_F(DungeonScreensTest, TheMistsTopCrystalsStandForDeathThenLifeThenBothTogether) {
  constexpr int kTopCrystals = 7;
  GodsManager& gods = *GodsManager::Instance;
  // Turns the top seven crystals into letters, G for met and R for unmet, so a whole row can be
  // compared at a glance. A question mark shows a colour that is neither.
  const auto topRow = [] {
    const std::vector<Object*> crystals = FindObjects("mistPanel/mistPanelCrystals");
    std::string row;
    for (int crystal = 0; crystal < kTopCrystals; ++crystal) {
      const Color& color = crystals.at(crystal)->Find("crystal")->Require<Image>().GetColor();
      row += color == TextColor::Green() ? 'G' : color == TextColor::Red() ? 'R' : '?';
    }
    return row;
  };
  Play("fixture at-the-mists\nmenu DungeonSelectMenu");
  // This is a reference into the live map object, so writing to it changes the requirement that
  // the panel is measured against.
  int& required = FindObject("worldMap").Require<MistGate>().godPlusUpgradeRequiredForMists;
  // Sets the requirement and reads the row from a freshly opened panel. The panel is closed again
  // so that the next call can open it anew.
  const auto rowWhenMet = [&](int level) {
    required = level;
    Play("press beyond");
    const std::string row = topRow();
    Play("press mistPanel/close");
    return row;
  };
  while (gods.GetGodPlusUpgrade("godlife") <= gods.GetGodPlusUpgrade("goddeath")) gods.AddGodPlusUpgrade("godlife");
  const int life = gods.GetGodPlusUpgrade("godlife");
  // The first crystal stands for death, the second for life, and the other five need both. Life
  // alone reaches the requirement here, so only the second turns green.
  EXPECT_EQ(rowWhenMet(life), "RGRRRRR") << "life alone";
  // This holds because death is exactly one level behind life. Lowering the requirement by one
  // lets both gods meet it.
  EXPECT_EQ(rowWhenMet(life - 1), "GGGGGGG");
  EXPECT_EQ(rowWhenMet(life + 1), "RRRRRRR");
  while (gods.GetGodPlusUpgrade("goddeath") <= life) gods.AddGodPlusUpgrade("goddeath");
  EXPECT_EQ(rowWhenMet(life + 1), "GRRRRRR") << "death alone";
}

TEST_F(DungeonScreensTest, TheMistsShowEachGodMetAndOnlyThose) {
  GodsManager& gods = *GodsManager::Instance;
  Play("fixture at-the-mists\nmenu DungeonSelectMenu");
  const auto highestOfTheOthers = [&] {
    int highest = 0;
    for (const GodInfo* god : gods.godDatabaseList)
      if (god->godID != "goddeath") highest = std::max(highest, gods.GetGodPlusUpgrade(god->godID));
    return highest;
  };
  while (gods.GetGodPlusUpgrade("goddeath") <= highestOfTheOthers()) gods.AddGodPlusUpgrade("goddeath");
  // The requirement equals the level of goddeath, which the loop above has raised beyond all the
  // others, so just one god meets it.
  FindObject("worldMap").Require<MistGate>().godPlusUpgradeRequiredForMists = gods.GetGodPlusUpgrade("goddeath");
  // Leaving the page and returning shows the map's button again after the requirement has changed.
  Play("press bosses\npress vale");

  std::string button;
  for (Object* crystal : FindObjects("beyond/mistButtonCrystals"))
    button += crystal->Find("crystal")->IsActive() ? 'G' : '-';
  // The button lists the gods in another order than the panel below, so the same god is last here
  // and first there.
  EXPECT_EQ(button, "----G") << "warfare, knowledge, protection, life, death";

  Play("press beyond");
  const std::vector<Object*> crystals = FindObjects("mistPanel/mistPanelCrystals");
  std::string icons, texts;
  for (Object* crystal : crystals) {
    Object* icon = crystal->Find("godIcon");
    // Crystals without a god's icon belong to no single god and are passed over, which leaves one
    // letter for each god.
    if (!icon) continue;
    const auto letter = [](const Color& color) {
      return color == TextColor::Green() ? 'G' : color == TextColor::Red() ? 'R' : '?';
    };
    icons += letter(icon->Require<Image>().GetColor());
    texts += letter(crystal->Find("godPlusText")->Require<Label>().GetColor());
    EXPECT_LT(crystal->Find("crystal")->Require<Image>().GetColor().a, 1) << "the big crystals are seen through";
  }
  EXPECT_EQ(icons, "GRRRR") << "death, life, warfare, protection, knowledge";
  EXPECT_EQ(texts, icons);
}

TEST_F(DungeonScreensTest, ResultsCountOnceAndLeadToTheCreditsOnce) {
  Achieve("Vantorel");
  // The first victory leads to the credits and the second straight to the map. The order of this
  // list is therefore the order of the two runs.
  for (const char* next : {"CreditsMenu", "DungeonSelectMenu"}) {
    const int64_t runsBefore = Save().guildDataTotalDungeonRuns;
    Prepare("bossDungeon10");
    Preparation().ButtonGoToDungeon();
    Dungeons().EndDungeon(false, false);
    // The results are left for another menu and opened again, yet the run total may grow by only
    // one.
    Play("menu RosterMenu\nmenu DungeonResultsMenu\nwait 0.5\nkey Escape");
    EXPECT_EQ(Save().guildDataTotalDungeonRuns, runsBefore + 1);
    EXPECT_EQ(CurrentMenu(), next);
  }
}

TEST_F(DungeonScreensTest, ResultsShowEachTotalBesideItsName) {
  Prepare("dungeon1");
  Preparation().ButtonGoToDungeon();
  Dungeons().EndDungeon(false, false);
  // The figures are written after the run has ended and before the menu opens, so the screen shows
  // these and not those of the short run.
  ExpeditionData& report = RunReport();
  report.successes = 3;
  report.fails = 2;
  report.dungeonMasteryGained = 716;
  report.currencyGained = 1127;
  // 403 seconds are 6 minutes and 43 seconds.
  report.totalSeconds = 403;
  Play("menu DungeonResultsMenu");
  const std::pair<const char*, std::string> rows[] = {
      {"successesText", "3"},   {"failuresText", "2"},
      {"masteryText", "716"},   {"monstersText", std::to_string(report.GetTotalMonstersKilled())},
      {"valtsText", "1127"},    {"itemsText", std::to_string(report.itemsGained.size())},
      {"timeText", "00:06:43"},
  };
  for (const auto& [name, figure] : rows) {
    EXPECT_EQ(StripRichText(FindObject(Concat("results/", name)).Require<Label>().Text()), figure) << name;
  }

  // Nothing reads in grey, whatever the colour of the total.
  report.fails = 0;
  // The menu is opened again to show the changed report. A total of 0 is muted, while the 3
  // successes keep the colour of a gain.
  Play("menu DungeonResultsMenu");
  EXPECT_EQ(FindObject("results/failuresText").Require<Label>().Text(), Tinted(TextColorId::kMuted, "0"));
  EXPECT_EQ(FindObject("results/successesText").Require<Label>().Text(), Tinted(TextColorId::kGain, "3"));
}

TEST_F(DungeonScreensTest, AnAwayPartyNamesEachMemberInFullAndNineOfThemByTheirFirstSixLetters) {
  const std::vector<CharacterPtr>& roster = Save().characterRoster;
  // Names of up to six letters stay whole; longer ones are cut to six and get two dots, so even
  // "Marigol" with seven is cut. Letters are counted, not bytes: "Åsbjør" is six letters but eight
  // bytes in UTF-8.
  const std::pair<const char*, const char*> names[] = {
      {"Wendeline", "Wendel.."}, {"Ottoli", "Ottoli"}, {"Marigol", "Marigo.."}, {"Åsbjørnæ", "Åsbjør.."}};
  for (size_t member = 0; member < std::size(names); ++member) roster.at(member)->characterName = names[member].first;
  Save().StartBigExpedition(1, 2, 3, "bossDungeon1", 600);
  // The members are written straight into the expedition, so the four renamed characters fill the
  // first places and the other five stay empty.
  Save().expeditions.at(0)->partyCharacterIDs = {
      roster[0]->characterID, roster[1]->characterID, roster[2]->characterID, roster[3]->characterID, 0, 0, 0, 0, 0};
  Save().StartExpedition(1, "dungeon1", 600);
  Save().expeditions.at(1)->partyCharacterIDs = {roster[0]->characterID, 0, 0};
  Play("menu ExpeditionsMenu\npress ongoing");

  const auto shown = [](std::string_view path) {
    return StripRichText(FindObjects(path).at(0)->Require<Label>().Text());
  };
  for (size_t member = 0; member < std::size(names); ++member) {
    const std::string text = StripRichText(FindObjects("characterInfoTextsBoss").at(member)->Require<Label>().Text());
    EXPECT_EQ(text, fmt::format("Lv\u00A0{}\n{}", roster[member]->GetOverallLevel(), names[member].second));
  }
  // A single party has room for the points and the full name, so the same character reads
  // "Wendeline" here and "Wendel.." above.
  EXPECT_EQ(shown("characterInfoTexts"), fmt::format("Lv\u00A0{}\n{}\u00A0EP\nWendeline", roster[0]->GetOverallLevel(),
                                                     roster[0]->totalExpeditionPoints));
  EXPECT_EQ(shown("titleText"), "Expeditions\n1/1");
  Press("places");
  EXPECT_EQ(shown("titleText"), "Expedition Dungeons");
}

TEST_F(DungeonScreensTest, AFinishThatASetBackClockPutsYearsAheadReadsNoMoreThanTheExpeditionsLength) {
  Save().StartExpedition(1, "dungeon1", 3600);
  // The clock goes back by more than three years, yet the display must stop at the expedition's
  // length of one hour.
  Play("clock -107932248\nmenu ExpeditionsMenu\npress ongoing");
  const auto left = [] { return StripRichText(FindObjects("returnsInText").at(0)->Require<Label>().Text()); };
  EXPECT_EQ(left(), "Home in\n01:00:00");
  Play("wait 3");
  EXPECT_TRUE(left().starts_with("Home in\n00:59:5")) << left() << ": it counts down from there";
  // Three seconds have been waited already, so 3597 more complete the hour. The further wait lets
  // the periodic check notice the arrival.
  Play("clock 3597\nwait 2.5\nexpect visible welcomeButton");
}

TEST_F(DungeonScreensTest, EveryExpeditionCanBeReachedHoweverManyThereAre) {
  // The same party is sent twelve times; starting an expedition this way does not ask whether the
  // party is at home.
  for (int count = 0; count < 12; ++count) Save().StartExpedition(1, "dungeon1", 600);
  Play("menu ExpeditionsMenu\npress ongoing\npress pager/previous\npress cancelButtonObject[1]");
  // The question about cancelling is still open when the clock passes the 600 seconds, and it has
  // to close by itself once the party is back.
  Play(
      "clock 601\nwait 2.5\nexpect hidden cancelExpeditionPanel\npress welcomeButton[1]\nuntil menu "
      "DungeonResultsMenu");
  // Just the welcomed expedition is removed, and the eleven that remain still need three pages.
  EXPECT_EQ(Save().expeditions.size(), 11u);
  Play("key Escape\nexpect menu ExpeditionsMenu\npress ongoing");
  EXPECT_EQ(StripRichText(FindObject("expeditionsMenu/titleText").Require<Label>().Text()), "Expeditions\n1/3");
  Press("pager/next");
  EXPECT_EQ(StripRichText(FindObject("expeditionsMenu/titleText").Require<Label>().Text()), "Expeditions\n2/3");
}

}  // namespace
}  // namespace qm
