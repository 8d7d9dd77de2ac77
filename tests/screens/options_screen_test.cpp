#include <gmock/gmock.h>

#include "engine/ui/widget.h"
#include "save/save_file.h"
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

}  // namespace
}  // namespace qm
