#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>

#include "engine/ui/ui_inspector.h"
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

}  // namespace
}  // namespace qm
