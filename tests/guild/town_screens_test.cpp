/*
 * Plays the town's screens as a player would and then compares what is displayed with the save and
 * the managers. Play runs a script with one command to a line, in which "fixture" prepares a state
 * of the game, "wait" lets time pass and "expect" checks the screen; Press is the short form for a
 * single button. Some tests call MenuManager, CameraController or OverviewPanel directly, either
 * to skip the buttons or to try a move the screen does not offer. Animations and camera moves take
 * game time, so a check made too early would see them halfway.
 */
#include <gmock/gmock.h>

#include "characters/character.h"
#include "engine/locale/localization.h"
#include "engine/scene/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"
#include "frame/menu_manager.h"
#include "guild/town/location_info.h"
#include "guild/town/town_manager.h"
#include "guild/town/ui/camera_controller.h"
#include "guild/town/ui/overview_panel.h"
#include "save/save_file.h"
#include "screens/story/tutorial_manager.h"
#include "support/game_test.h"

namespace qm {
namespace {

using testing::ElementsAre;

class TownScreensTest : public GameTest {
 protected:
  void FoundAGuild() { Play("include steps/start.pilot\ninclude steps/new-guild.pilot"); }
  // The first tutorial comes up a while after the guild is founded and holds the player until it
  // is gone, so the script waits for it before pressing skip. Skipping also keeps later tutorials
  // from interrupting the test.
  void FoundAGuildWithoutTutorials() {
    FoundAGuild();
    Play("until visible tutorial\npress tutorial/skip");
  }

  static int LevelOf(std::string_view location) { return TownManager::Instance->GetLevelOfLocation(location); }
  static std::string CurrentLocation() { return MenuManager::Instance->GetCurrentLocation()->locationID; }
  static Vec3 CameraPosition() { return CameraController::Instance->Owner().WorldPosition(); }
};

TEST_F(TownScreensTest, APlotIsBuiltOnlyWhenItCanBePaidForAndThenOffersItsScreens) {
  FoundAGuildWithoutTutorials();
  // The number of houses depends on the scene, so the test remembers it and expects exactly one
  // more after the first level is built.
  const size_t houses = FindObjects("homeDistrict/house").size();
  Play("expect text Empty plot\nexpect hidden home/RosterMenu\nexpect hidden guildEmblemDisplay");

  Press("home/upgradeButton");
  EXPECT_EQ(LevelOf("guildhouse"), 1);
  EXPECT_EQ(FindObjects("homeDistrict/house").size(), houses + 1);
  Play("expect visible home/RosterMenu\nexpect hidden home/ExpeditionsMenu\nexpect visible home/guildEmblemDisplay");

  // The second level takes materials, which a new guild lacks however rich it is.
  Play("fixture rich\npress home/upgradeButton");
  EXPECT_EQ(LevelOf("guildhouse"), 1);
}

TEST_F(TownScreensTest, ATavernCandidateHasTheLevelOfItsTablesShareAndCostsByIt) {
  Play("fixture mid-game\nmenu TAVERN");
  SaveFile& save = *SaveFile::Instance;
  // Level 5 sets out the five tables that the loop below reads. Points in "hireprice" are removed
  // because the expected cost is the plain 100 for each level.
  save.townLocationLevels["tavern"] = 5;
  save.guildUpgradePoints.Remove("hireprice");
  // The whole roster is set to 52, so the strongest member has that level whoever it is. Shuffling
  // afterwards makes the tavern draw its candidates from the new figures.
  for (const CharacterPtr& member : save.characterRoster) member->SetSkillLevel("level", 52);
  Press("tavern/shuffle");
  const std::vector<Object*> tables = FindObjects("tavern/table");
  ASSERT_EQ(tables.size(), 5u);
  // The tables' shares are 0.5 to 0.9 of the strongest member's 52.
  const int levels[] = {26, 31, 36, 42, 47};
  for (int table = 0; table < 5; ++table) {
    const auto text = [&](std::string_view name) { return tables[table]->Find(name)->Require<Label>().VisibleText(); };
    EXPECT_EQ(text("levelText"), fmt::format("Lv {}", levels[table]));
    EXPECT_EQ(text("costText"), fmt::format("{} Vt", levels[table] * 100));
  }
}

TEST_F(TownScreensTest, OnlyAnEmptyPlotDescribesItselfInTheWindow) {
  FoundAGuildWithoutTutorials();
  Play("expect visible home/plotDescriptionText\npress home/upgradeButton\nexpect hidden home/plotDescriptionText");
  Play("fixture mid-game\npress home/otherDistrict\nwait 2\npress market/shopweapons");
  Play("expect visible market/SHOPPING\nexpect hidden market/plotDescriptionText");
}

TEST_F(TownScreensTest, AFinishedBuildingOffersNoUpgrade) {
  Play("fixture late-game\nexpect text Guildhouse Lv 5\nexpect hidden home/upgradeButton");
  EXPECT_TRUE(FindObjects("home/upgradeNotification").empty());
}

// Japanese names the building first and the verb second, the other three languages the reverse.
// The text therefore has to come from a pattern of the language and cannot be joined in a fixed
// order.
TEST_F(TownScreensTest, TheBuildButtonPutsItsVerbAndTheBuildingInTheOrderOfItsLanguage) {
  const std::pair<std::string_view, const char*> cases[] = {
      {Language::kEnglish, "Upgrade\nGuildhouse"},
      {Language::kJapanese, "ギルドハウスを\n増築"},
      {Language::kChineseTraditional, "升級\n公會會館"},
      {Language::kPortuguese, "Melhorar\nSede"},
  };
  Play("fixture mid-game");
  for (const auto& [language, text] : cases) {
    Localization::Current().SetLanguage(language);
    // Selecting the building again after the change of language makes sure the label read is the
    // one written for that language.
    Press("home/guildhouse");
    EXPECT_EQ(FindObjects("home/upgradeButtonText").at(0)->Require<Label>().Text(), text) << language;
  }
  Localization::Current().SetLanguage(Language::kEnglish);
}

TEST_F(TownScreensTest, EachDistrictKeepsItsOwnSelectionThroughAnUpgradeInTheOther) {
  Play("fixture mid-game\npress home/otherDistrict\nwait 2\npress market/shopmagic\npress market/otherDistrict");
  Play("wait 2\npress home/tavern\npress home/upgradeButton");
  // Had the upgrade been refused, the selections below would hold without being put to the test,
  // so the new level is asserted first.
  ASSERT_EQ(LevelOf("tavern"), 4);

  Press("home/otherDistrict");
  EXPECT_EQ(CurrentLocation(), "shopmagic");
  Press("market/otherDistrict");
  EXPECT_EQ(CurrentLocation(), "tavern");
}

TEST_F(TownScreensTest, TheOverviewLeadsToBuildingsAndToTheScreensTheyHaveOpened) {
  FoundAGuildWithoutTutorials();
  Press("home/upgradeButton");
  // GoToMenu is called on the panel itself because a closed panel or a locked screen has no button
  // to press. In both cases the call must leave the player where he is.
  OverviewPanel::Instance->GoToMenu("RosterMenu");
  EXPECT_EQ(CurrentMenu(), "HomeMenu") << "a shortcut worked with the panel closed";

  Play("press overview/mainButton\nexpect hidden overview/ExpeditionsMenu");
  OverviewPanel::Instance->GoToMenu("ExpeditionsMenu");
  EXPECT_EQ(CurrentMenu(), "HomeMenu") << "a locked shortcut worked";

  Play("press overview/shopmagic/building\nexpect menu ShoppingDistrictMenu\nexpect hidden overview/menuPanel");
  EXPECT_EQ(CurrentLocation(), "shopmagic");
  // A shortcut to a screen also selects the building the screen belongs to, so the location moves
  // from shopmagic to the tavern.
  Play("press overview/mainButton\npress overview/TAVERN\nexpect menu TAVERN");
  EXPECT_EQ(CurrentLocation(), "tavern");
}

TEST_F(TownScreensTest, TheOverviewsCountersLeadOnlyWhereSomethingWaits) {
  FoundAGuildWithoutTutorials();
  Play(R"(expect visible overview/overviewButtonNotificationImage
          press overview/mainButton
          expect hidden overview/expeditions/open
          press overview/take/open
          expect menu QUESTS)");
}

// The market lies at a greater x than home. After 0.2 seconds the camera must be more than one
// unit away from both ends, which a jump could not satisfy. With the option set, the position is
// compared at once, with no time allowed for a glide.
TEST_F(TownScreensTest, TheCameraGlidesUnlessThePlayerPrefersItToJump) {
  Play("fixture mid-game");
  const Vec3 home = CameraPosition();
  MenuManager::Instance->GoToMenu("ShoppingDistrictMenu");
  Wait(0.2);
  const Vec3 onTheWay = CameraPosition();
  Wait(3);
  EXPECT_GT(onTheWay.x, home.x + 1);
  EXPECT_LT(onTheWay.x, CameraPosition().x - 1);

  SaveFile::Instance->instantWorldCameraOption = true;
  MenuManager::Instance->GoToMenu("HomeMenu");
  EXPECT_LT(glm::distance(CameraPosition(), home), 0.01f);
}

TEST_F(TownScreensTest, LeavingTheShrinesPutsTheCameraStraightBackHome) {
  Play("fixture mid-game");
  const Vec3 home = CameraPosition();
  Play("press home/godShrinesButton\nwait 1");
  CameraController::Instance->ViewGodShrine(0);
  Wait(1);
  // Without this the last check would prove nothing, since a camera that had not turned towards
  // the shrine would have no rotation to lose.
  ASSERT_NE(CameraController::Instance->Owner().Rotation(), kNoRotation);

  MenuManager::Instance->GoToMenu("HomeMenu");
  // One step is enough for a jump and far too short for a glide, so position and rotation must
  // both be back immediately.
  Step();
  EXPECT_LT(glm::distance(CameraPosition(), home), 0.01f);
  EXPECT_EQ(CameraController::Instance->Owner().Rotation(), kNoRotation);
}

// The pairs cover the way down from the shrines to three different screens and, against them,
// moves between screens where the veil must stay still.
TEST_F(TownScreensTest, TheVeilFallsOnlyOnTheWayDownFromTheShrines) {
  struct Case {
    const char* from;
    const char* to;
    bool flashes;
  };
  const Case cases[] = {
      {"GodsShrineMenu", "DungeonSelectMenu", true},        {"HomeMenu", "DungeonSelectMenu", false},
      {"ShoppingDistrictMenu", "DungeonSelectMenu", false}, {"GodsShrineMenu", "HomeMenu", true},
      {"GodsShrineMenu", "ShoppingDistrictMenu", true},     {"TAVERN", "HomeMenu", false},
  };
  Play("fixture mid-game\nfixture devout");
  const Animator& veil = FindObject("transition").Require<Animator>();
  for (const Case& one : cases) {
    // The wait lets the flash of the case before run out. The fifth case ends with one, and the
    // sixth, from the tavern, would otherwise see it and fail.
    Play(fmt::format("menu {}\nwait 1", one.from));
    MenuManager::Instance->GoToMenu(one.to);
    Step();
    // The state alone is not enough, as an animator can still name its last state after the
    // animation has ended; it must be playing as well.
    EXPECT_EQ(veil.IsPlaying() && veil.CurrentState() == "flash", one.flashes) << one.from << " to " << one.to;
  }
}

// Three conditions are compared: half a minute without input draws nothing, a pointer over a
// building brings more than 30 pictures a second, and losing the focus stops them again although
// the pointer has not moved.
TEST_F(TownScreensTest, AnUnwatchedTownIsNotRedrawn) {
  Play("fixture mid-game\nfixture devout\nmenu GodsShrineMenu\nmenu HomeMenu\nwait 30");
  EXPECT_EQ(PicturesDrawnIn(6), 0) << "with nobody at the controls";

  Play("hover home/tavern\nwait 1");
  EXPECT_GT(PicturesDrawnIn(1), 30);

  platform.display.focused = false;
  Wait(1);
  EXPECT_EQ(PicturesDrawnIn(1), 0) << "behind another window";
}

TEST_F(TownScreensTest, EveryScreenComesToRest) {
  Play("fixture mid-game\nfixture devout");
  for (const char* menu :
       {"ShoppingDistrictMenu", "GodsShrineMenu", "DungeonSelectMenu", "RosterMenu", "InventoryMenu", "EquipmentMenu",
        "ItemUtilityEquipMenu", "UpgradeEquipmentMenu", "DismantlingMenu", "CharacterMenu", "AbilityMenu", "PerksMenu",
        "SKILLTRAINING", "TAVERN", "QUESTS", "ACHIEVEMENTS", "BEASTIARY", "GuildChessboardMenu", "TitleMenu"}) {
    // After 25 seconds an opening animation must have ended. A single picture in the next second
    // is tolerated, so an effect that repeats without end makes its screen fail.
    Play(fmt::format("menu {}\nwait 25", menu));
    EXPECT_LE(PicturesDrawnIn(1), 1) << menu;
  }
}

TEST_F(TownScreensTest, ATutorialHoldsThePlayerUntilItIsClosedAndIsShownOnce) {
  FoundAGuild();
  // The tutorial is due but not yet visible, and already the change of screen is refused: when it
  // appears, the player is still in HomeMenu.
  MenuManager::Instance->GoToMenu("ShoppingDistrictMenu");
  Play("expect hidden tutorial\nuntil visible tutorial\nexpect menu HomeMenu\npress tutorial/close");
  Play("press home/otherDistrict\npress market/otherDistrict\nwait 2\nexpect hidden tutorial");

  Play("press home/upgradeButton\nuntil visible tutorial");
  // Going back closes the tutorial and does not leave the screen, and the press that follows shows
  // that the player is free again.
  MenuManager::Instance->GoBack();
  Play("expect hidden tutorial\npress home/otherDistrict\nexpect menu ShoppingDistrictMenu");
  EXPECT_THAT(SaveFile::Instance->tutorialsSeen, ElementsAre("tut1buildguildhouse", "tut2buildstorehouse"));
}

TEST_F(TownScreensTest, ASkippedTutorialCountsAsSeenAndCanStillBeAskedFor) {
  FoundAGuildWithoutTutorials();
  Play("press home/upgradeButton\nwait 2\nexpect hidden tutorial");
  TutorialManager::Instance->ForceStartTutorial("tut2buildstorehouse");
  Play("expect visible tutorial");
  // The forced showing adds no second entry: ElementsAre demands exactly these two names in this
  // order.
  EXPECT_THAT(SaveFile::Instance->tutorialsSeen, ElementsAre("tut1buildguildhouse", "tut2buildstorehouse"));
}

TEST_F(TownScreensTest, AHiredRecruitsTableStaysInTheRoomUndimmedAndTakesNoPress) {
  Play(
      "fixture late-game\nmenu TAVERN\nwait 0.5\npress tavern/table[2]\npress description/sheet/bottomButton\nwait "
      "0.5");
  const std::vector<Object*> tables = FindObjects("tavern/table");
  ASSERT_EQ(tables.size(), 5u);
  for (std::size_t place = 0; place < tables.size(); ++place) {
    const Button& table = tables[place]->Require<Button>();
    // The hired recruit's table keeps its place in the list, so the other indices do not shift. It
    // refuses presses and yet must not take on the disabled look, which is why both are checked
    // separately.
    EXPECT_EQ(table.IsInteractable(), place != 2) << place;
    EXPECT_NE(table.CurrentLook(), Button::Look::Disabled) << place;
  }
  Play("expect hidden tavern/table[2]/buttonImage");
}

// A larger interface makes the location window taller, while the buildings and their plates keep to the town's scale.
class TownAtTheLargestInterface : public GameAtTheLargestInterface {};

TEST_F(TownAtTheLargestInterface, EveryBuildingsNameAndLevelStandClearOfTheLocationWindowAndTakePresses) {
  Play("fixture mid-game");
  const std::pair<const char*, const char*> districts[] = {{"HomeMenu", "home"}, {"ShoppingDistrictMenu", "market"}};
  // Each window at the largest interface it shows: x1.2 on the wide ones, x1 on the smallest.
  for (const char* window : {"1920x1080", "1280x720", "800x600"}) {
    for (const auto& [menu, district] : districts) {
      // The window gets its size before the menu is opened, and the wait lets the camera arrive,
      // since the plates move across the screen with the buildings. Rectangles from an earlier
      // pass would be out of date, so they are looked up anew in each one.
      Play(fmt::format("size {}\nmenu {}\nwait 3", window, menu));
      const Rect frame = FindObject(fmt::format("{}/locationWindowMenu", district)).Require<Widget>().ScreenRect();
      const std::vector<Object*> names = FindObjects(fmt::format("{}/plateText", district));
      ASSERT_EQ(names.size(), 5u) << district;
      for (Object* name : names) {
        // The label sits in a plate and the plate in its building, hence two steps up.
        Object& building = *name->Parent()->Parent();
        const Rect plate = name->Parent()->Require<Widget>().ScreenRect();
        EXPECT_TRUE(plate.Intersection(frame).IsEmpty()) << window << " " << building.Name();
        // Clear space around the plate does not prove that it can be pressed, as something else
        // could lie on top. The widget found at its centre must belong to the building or to a
        // part of it.
        const Widget* pressed = UiSystem::Current().Tree().WidgetAt(plate.Center());
        EXPECT_TRUE(pressed && pressed->Owner().IsInside(building)) << window << " " << building.Name();
      }
    }
  }
}

}  // namespace
}  // namespace qm
