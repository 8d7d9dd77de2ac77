#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <map>

#include "engine/data/definitions.h"
#include "engine/ui/ui_inspector.h"
#include "frame/input/button_mapping.h"
#include "frame/input/button_mapping_manager.h"
#include "frame/menu_info.h"
#include "frame/menu_manager.h"
#include "support/game_test.h"

namespace qm {
namespace {

class LanguageTest : public GameTest {
 protected:
  LanguageTest() { Play("fixture mid-game"); }

  /// What shows on the screen that `script` leads to, with the overview open over it.
  std::vector<std::string> TextsOf(std::string_view script) {
    Play(fmt::format("{}\nwait 1\npress overview/mainButton\nwait 1", script));
    return VisibleTexts();
  }
};

// A language chosen over a screen changes all that it and the overview show, as if it had been opened in it.
TEST_F(LanguageTest, AScreenReadsAsIfOpenedInTheLanguageChosenOverIt) {
  for (const char* menu : {"EquipmentMenu", "HomeMenu", "TAVERN", "QUESTS", "SKILLTRAINING"}) {
    SCOPED_TRACE(menu);
    Play(
        "menu HomeMenu\npress overview/mainButton\npress overview/openOptions\npress options/chooseLanguage\n"
        "press language/languageButtons[0]\npress language/close\npress options/back");
    TextsOf(fmt::format("menu {}", menu));
    Play(
        "wait 4\npress overview/openOptions\npress options/chooseLanguage\npress language/languageButtons[2]\n"
        "press language/close\npress options/back\nwait 1");
    std::vector<std::string> changed = VisibleTexts();
    std::vector<std::string> opened = TextsOf(fmt::format("menu {}", menu));
    std::ranges::sort(changed);
    std::ranges::sort(opened);
    std::vector<std::string> stale;
    std::ranges::set_difference(changed, opened, std::back_inserter(stale));
    EXPECT_THAT(stale, testing::IsEmpty()) << "shows what a fresh screen would not";
    std::vector<std::string> missing;
    std::ranges::set_difference(opened, changed, std::back_inserter(missing));
    EXPECT_THAT(missing, testing::IsEmpty()) << "lacks what a fresh screen shows";
  }
}

/// A player of the keyboard or the pad, who chooses a language over each screen that the options open over and then
/// steps back out with the back command.
class BackAfterALanguage : public GameTest {
 protected:
  explicit BackAfterALanguage(bool pad) : GameTest(WithPad(pad)), back_(pad ? "pad East" : "key Escape") {}

  /// Chooses the language already shown from the options over the screen in front, and steps back out of the
  /// language panel, the options and the overview with the back command alone.
  void ChooseALanguageAndStepBack(std::string_view openOptions) {
    const Ref<ButtonMapping> screen = ButtonMappingManager::Instance->CurrentMapping;
    ASSERT_TRUE(screen);
    Play(fmt::format("{}\npress options/chooseLanguage\npress language/languageButtons[0]", openOptions));
    Play(fmt::format("{}\nwait 0.5\nexpect hidden overlays/language\nexpect visible overlays/options", back_));
    Play(fmt::format("{}\nwait 0.5\nexpect hidden overlays/options", back_));
    if (MenuManager::Instance->IsOnTitleScreen()) {
      EXPECT_EQ(ButtonMappingManager::Instance->CurrentMapping, screen);
      return;
    }
    Play(fmt::format("expect visible overview/menuPanel\n{}\nwait 0.5\nexpect hidden overview/menuPanel", back_));
    EXPECT_EQ(ButtonMappingManager::Instance->CurrentMapping, screen) << "the screen beneath has the pad again";
  }

  /// The presses that open a screen from the town, for those that need a place or a run to show.
  static std::string WayTo(std::string_view menuID) {
    const std::map<std::string_view, std::string_view> ways = {
        {"SHOPPING", "press overview/mainButton\npress overview/shopweapons/SHOPPING"},
        {"SHOPPINGTOWN", "press overview/mainButton\npress overview/tavern/SHOPPINGTOWN"},
        {"DungeonViewMenu", "menu DungeonSelectMenu\npress dungeonSelectButtons[2]"},
        {"DungeonResultsMenu",
         "menu DungeonSelectMenu\npress dungeonSelectButtons[2]\npress enterButton\n"
         "until menu DungeonResultsMenu"},
    };
    const auto way = ways.find(menuID);
    return way == ways.end() ? fmt::format("menu {}", menuID) : std::string(way->second);
  }

  void OverEveryScreen() {
    Play("include steps/start.pilot");
    ChooseALanguageAndStepBack("press title/options");
    Play("fixture late-game\nfixture rich\nfixture devout");
    int screens = 0;
    for (const MenuInfo* menu : Definitions::Current().All<MenuInfo>()) {
      if (!menu->viewCurrencyAmount) continue;
      ++screens;
      SCOPED_TRACE(menu->menuID);
      Play(fmt::format("menu HomeMenu\n{}\nwait 1\nexpect menu {}", WayTo(menu->menuID), menu->menuID));
      ChooseALanguageAndStepBack("press overview/mainButton\npress overview/openOptions");
      Play(fmt::format("expect menu {}", menu->menuID));
    }
    EXPECT_GT(screens, 20);
  }

 private:
  static PilotOptions WithPad(bool pad) {
    PilotOptions options;
    options.pad = pad;
    return options;
  }

  std::string back_;
};

struct BackAfterALanguageByKey : BackAfterALanguage {
  BackAfterALanguageByKey() : BackAfterALanguage(false) {}
};
struct BackAfterALanguageByPad : BackAfterALanguage {
  BackAfterALanguageByPad() : BackAfterALanguage(true) {}
};

// Choosing a language writes the screen beneath anew, as if it had just opened, but leaves the pad and the keyboard
// with the panels in front of it, so that the back command closes them one by one and then serves the screen again.
TEST_F(BackAfterALanguageByKey, ClosesThePanelsInFrontOneByOneOverEveryScreen) { OverEveryScreen(); }
TEST_F(BackAfterALanguageByPad, ClosesThePanelsInFrontOneByOneOverEveryScreen) { OverEveryScreen(); }

}  // namespace
}  // namespace qm
