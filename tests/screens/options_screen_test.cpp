#include <gmock/gmock.h>

#include "engine/locale/localization.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "save/save_file.h"
#include "screens/options/chooser_panels.h"
#include "support/game_test.h"

namespace qm {
namespace {

PilotOptions WithWindow(Resolution window) {
  PilotOptions options;
  options.size = window;
  return options;
}

class InterfaceSize : public GameTest {
 protected:
  explicit InterfaceSize(Resolution window) : GameTest(WithWindow(window)) {
    Play("fixture mid-game\npress overview/mainButton\npress overview/openOptions\npress options/interfaceTab");
  }

  /// The options' title, in pixels.
  float TitleHeight() { return FindObject("options/title").Require<Widget>().ScreenRect().Size().y; }
  /// Steps larger as often as the window lets it, and gives the sizes of the title on the way.
  std::vector<float> StepLarger() {
    std::vector<float> heights{TitleHeight()};
    for (int press = 0; press < 6; ++press) {
      Press("options/uiScale/more");
      if (TitleHeight() != heights.back()) heights.push_back(TitleHeight());
    }
    return heights;
  }
};

struct InterfaceSizeOnAWideWindow : InterfaceSize {
  InterfaceSizeOnAWideWindow() : InterfaceSize({1920, 1080}) {}
};
struct InterfaceSizeOnASquareWindow : InterfaceSize {
  InterfaceSizeOnASquareWindow() : InterfaceSize({800, 600}) {}
};

TEST_F(InterfaceSizeOnAWideWindow, EachStepShowsUntilTheWindowHasNoRoomAndTheLabelSaysWhatShows) {
  const std::vector<float> heights = StepLarger();
  // x1, x1.1 and x1.2 draw the interface 1, 1/0.9 and 1/0.8 times as large; x1.3 would be cut to the window's width.
  ASSERT_EQ(heights.size(), 3u);
  EXPECT_NEAR(heights[1] / heights[0], 1 / 0.9, 0.01);
  EXPECT_NEAR(heights[2] / heights[0], 1 / 0.8, 0.01);
  EXPECT_TRUE(ShowsText("x1.2"));
  EXPECT_EQ(SaveFile::Instance->uiScaleOption, -2);

  for (int press = 0; press < 3; ++press) Press("options/uiScale/less");
  EXPECT_TRUE(ShowsText("x0.9"));
  EXPECT_NEAR(TitleHeight() / heights[0], 1 / 1.1, 0.01);
}

TEST_F(InterfaceSizeOnASquareWindow, ANarrowWindowShowsNoLargerStepAndClaimsNone) {
  EXPECT_THAT(StepLarger(), testing::SizeIs(1));
  EXPECT_TRUE(ShowsText("x1"));
  EXPECT_FALSE(ShowsText("x1."));
  EXPECT_EQ(SaveFile::Instance->uiScaleOption, 0);
}

TEST_F(InterfaceSizeOnAWideWindow, AWindowMadeTooSmallForTheChosenStepShowsTheSizeItDraws) {
  StepLarger();
  Play("size 800x600\npress options/uiScale/less");
  EXPECT_TRUE(ShowsText("x1"));
  EXPECT_FALSE(ShowsText("x1."));
  // The choice is kept for a larger window.
  EXPECT_EQ(SaveFile::Instance->uiScaleOption, -1);
}

TEST_F(InterfaceSizeOnAWideWindow, TheTownGrowsWithItAndThePurseStaysAsLargeAsTheScreenBeneathIt) {
  const auto height = [](std::string_view path) { return FindObject(path).Require<Widget>().ScreenRect().Size().y; };
  const float townAtOne = height("home/worldMap");
  StepLarger();
  Play("press options/back\nmenu HomeMenu");
  EXPECT_NEAR(height("home/worldMap") / townAtOne, 1 / 0.8, 0.01);
  EXPECT_NEAR(height("currency"), height("home/worldMap"), 1);
  EXPECT_NEAR(height("overview/mainButton"), height("home/worldMap"), 1);
  // The equipment screen needs all of its height, so it shows as at x1, and the purse and the button beside it too.
  Play("menu EquipmentMenu");
  EXPECT_NEAR(height("equipment/back") / townAtOne, 1, 0.01);
  EXPECT_NEAR(height("currency"), height("equipment/back"), 1);
  EXPECT_NEAR(height("overview/mainButton"), height("equipment/back"), 1);
}

TEST(ResolutionRates, AreGivenToTwoDecimalsWithHalvesToEven) {
  const std::pair<RefreshRate, const char*> cases[] = {
      {{60, 1}, "60"},          {{144, 1}, "144"},        {{60000, 1001}, "59.94"}, {{120000, 1001}, "119.88"},
      {{59945, 1000}, "59.94"}, {{59955, 1000}, "59.96"}, {{301, 10}, "30.1"},      {{0, 1}, "0"},
  };
  for (const auto& [rate, text] : cases) {
    EXPECT_EQ(ResolutionChooserPanel::RateText(rate), text) << rate.numerator << "/" << rate.denominator;
  }
  Localization texts("");
  texts.SetLanguage(Language::kPortuguese);
  EXPECT_EQ(ResolutionChooserPanel::RateText({60000, 1001}), "59,94");
}

class ResolutionChoice : public GameTest {
 protected:
  ResolutionChoice() {
    platform.display.resolutions = {{{1024, 576}, {60, 1}}, {{1280, 720}, {60000, 1001}}, {{1280, 720}, {144, 1}}};
    Play("fixture mid-game\npress overview/mainButton\npress overview/openOptions\npress options/displayTab");
  }
};

TEST_F(ResolutionChoice, EachModeShowsItsOwnRateAndChoosingItSetsThatRate) {
  SaveFile::Instance->fullscreenModeOption = true;
  Press("options/resolution");
  EXPECT_TRUE(ShowsText("1024x576\n60 Hz"));
  EXPECT_TRUE(ShowsText("1280x720\n59.94 Hz"));
  EXPECT_TRUE(ShowsText("1280x720\n144 Hz"));
  Press("resolutions/resolutionChooseButtons[2]");
  EXPECT_EQ(platform.display.windowSize, (Resolution{1280, 720}));
  EXPECT_TRUE(platform.display.fullScreen);
  EXPECT_EQ(platform.display.refreshRate, (RefreshRate{144, 1}));
  Press("resolutions/resolutionChooseButtons[1]");
  EXPECT_EQ(platform.display.refreshRate, (RefreshRate{60000, 1001}));
}

// A window made smaller than the size chosen, to fit beside the desktop's panels, is named by the size chosen, as the
// chooser marks it.
TEST_F(ResolutionChoice, TheButtonNamesTheSizeChosenThoughTheWindowWasFittedToTheDesktop) {
  SaveFile::Instance->fullscreenModeOption = false;
  Press("options/resolution");
  Press("resolutions/resolutionChooseButtons[0]");
  platform.display.windowSize = {1022, 551};
  Press("resolutions/close");
  EXPECT_TRUE(ShowsText("1024x576"));
  EXPECT_FALSE(ShowsText("1022x551"));
}

// The pointer's options share the interface tab.
// At x1.2 a wide window has no room for all the options of the display, and its list of motion scrolls instead.
class LongCategory : public GameAtTheLargestInterface {
 protected:
  LongCategory() {
    Play("fixture mid-game\npress overview/mainButton\npress overview/openOptions\npress options/displayTab");
  }

  ScrollView& List() { return *FindObject("options/instantWorldCameraOption").Parent()->Get<ScrollView>(); }
  bool LastRowShows() {
    return FindObject("options/instantWorldCameraOption").Require<Widget>().ScreenRect().max.y <=
           List().ScreenRect().max.y + 0.5f;
  }
};

TEST_F(LongCategory, ItsLastRowComesIntoViewByWheelKeysAndPadAtThePointer) {
  const char* const ways[] = {"scroll options/flashingEffectsOption 3", "key PageDown 1", "pad RightStickDown 1"};
  for (const char* way : ways) {
    List().ScrollToTop();
    Play("hover options/flashingEffectsOption\nwait 0.1");
    ASSERT_FALSE(LastRowShows());
    Play(way);
    EXPECT_TRUE(LastRowShows()) << way;
  }
  // Elsewhere the keys and the stick leave it be.
  List().ScrollToTop();
  Play("hover options/fpsOption\nkey PageDown 1\npad RightStickDown 1");
  EXPECT_FALSE(LastRowShows());
}

using PointerOptions = InterfaceSizeOnAWideWindow;

TEST_F(PointerOptions, AChosenCursorIsKeptAtOnceThoughTheGameIsKilledBeforeAnotherChange) {
  Play("press options/cursor\npress cursors/choice[2]\nkill\nuntil menu TitleMenu");
  EXPECT_EQ(SaveFile::Instance->cursorChoiceOption, 2);
}

}  // namespace
}  // namespace qm
