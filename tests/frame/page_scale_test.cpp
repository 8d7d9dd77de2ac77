#include <gmock/gmock.h>

#include "engine/ui/widget.h"
#include "support/game_test.h"

namespace qm {
namespace {

// A screen shrinks from the larger interface only as far as its content needs; the content of one tab is all of a
// screen's tabs. On a wide window the options show every tab at the size chosen, their longer lists scrolling, and on a
// narrow one, which has room for no larger size, at x1.
class TabsAtTheLargestInterface : public GameAtTheLargestInterface {};

TEST_F(TabsAtTheLargestInterface, EveryTabOfAScreenShowsItsBackButtonAtOneSize) {
  struct Case {
    const char* script;
    const char* back;
    std::vector<const char*> tabs;
  };
  const Case cases[] = {
      {"menu DungeonSelectMenu\npress vale\npress dungeonSelectButtons[2]\nwait 0.5\npress enterButton\n"
       "until menu DungeonResultsMenu\nwait 1",
       "results/back",
       {"partyTab", "lootTab", "monstersTab", "dungeonLogButton"}},
      {"menu ExpeditionsMenu", "expeditionsMenu/back", {"places", "ongoing"}},
      {"menu ACHIEVEMENTS", "achievements/back", {"tab[0]", "tab[1]", "tab[2]"}},
      {"menu HomeMenu\npress overview/mainButton\npress overview/openOptions",
       "options/back",
       {"playTab", "displayTab", "soundTab", "interfaceTab", "controlsTab"}},
  };
  const char* const windows[] = {"1920x1080", "1280x720", "800x600"};
  Play("fixture mid-game");
  for (const Case& one : cases) {
    Play(one.script);
    for (const char* window : windows) {
      Play(fmt::format("size {}", window));
      std::vector<std::string> sizes;
      for (const char* tab : one.tabs) {
        Play(fmt::format("press {}", tab));
        const Rect back = FindObject(one.back).Require<Widget>().ScreenRect();
        sizes.push_back(fmt::format("{}: {:.0f}x{:.0f}", tab, back.Size().x, back.Size().y));
      }
      const std::string first = sizes.front().substr(sizes.front().find(':'));
      for (const std::string& size : sizes) EXPECT_THAT(size, testing::EndsWith(first)) << one.back << " on " << window;
    }
  }
}

}  // namespace
}  // namespace qm
