/*
 * Feeds made-up events to Input one frame at a time and checks the actions, the pointer and the
 * bindings that result. What is held lasts from frame to frame until its release arrives, so the
 * order of the frames matters within a test. Remapping is tested through the same path: while
 * Input listens, an event goes to the binding instead of to the game.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/data/data_value.h"

namespace qm {
namespace {

class InputTest : public testing::Test {
 protected:
  void Frame(std::vector<InputEvent> events = {}, float seconds = 0.1f) {
    input.BeginFrame(events, seconds, {800, 600}, typing);
  }

  /// The presses, releases and leavings of this frame, as "P", "R" and "L".
  std::string Clicks() const {
    std::string clicks;
    // The kind of a step picks its letter: 1, 2 and 3 give P, R and L, and 0 gives a blank that is
    // erased afterwards. This relies on the order of the enum.
    for (const auto& step : input.PointerSteps()) clicks += " PRL "[static_cast<int>(step.kind)];
    std::erase(clicks, ' ');
    return clicks;
  }

  bool typing = false;
  Input input{InputBindings(DataValue::Parse(R"(
    MenuConfirm = { keys = ["Enter"], pad = ["South"] }
    MenuBack = { keys = ["Escape"], pad = ["East"] }
    Left = { axis = "CursorHorizontal", direction = -1, keys = ["A"], pad = ["LeftStickLeft"] }
    CursorVertical = {}
    CursorScroll = {}
  )",
                                             "controls"))};
};

TEST_F(InputTest, ATapWithinOneFrameCountsOnceAndARepeatNotAtAll) {
  EXPECT_FALSE(input.LastActiveController());
  // Both events fall in one frame, yet the action must count as pressed and held for that frame.
  Frame({KeyEvent{Key::Escape, true}, KeyEvent{Key::Escape, false}});
  EXPECT_TRUE(input.ActionPressed("MenuBack") && input.ActionHeld("MenuBack") && input.AnyHeld());
  Frame({PadEvent{PadControl::East, 1}});
  // The second true marks a repeat. MenuBack is still held by the pad, so nothing is pressed anew,
  // and the repeat does not make the keyboard the active controller.
  Frame({KeyEvent{Key::Escape, true, true}});
  EXPECT_FALSE(input.ActionPressed("MenuBack"));
  EXPECT_TRUE(input.ActionHeld("MenuBack"));
  EXPECT_EQ(input.LastActiveController(), Controller::Pad);
  EXPECT_THROW(input.ActionHeld("Jump"), Error);
}

TEST_F(InputTest, ThePointerFollowsTheMouseIsSteeredFromThereAndStaysInTheWindow) {
  Frame({MouseMoveEvent{{400, 300}}});
  Frame({PadEvent{PadControl::LeftStickLeft, 1}, PadEvent{PadControl::South, 1}});
  EXPECT_LT(input.pointer.position.x, 400);
  EXPECT_GT(input.pointer.position.x, 300);
  EXPECT_EQ(Clicks(), "P");
  // No event has released the stick, so it steers on for five seconds and the pointer stops at the
  // left edge.
  Frame({PadEvent{PadControl::South, 0}}, 5);
  EXPECT_EQ(input.pointer.position, Vec2(0, 300));
  EXPECT_EQ(Clicks(), "R");
}

// A would steer left and Enter would click, but both go to the text. The pad's East still works as
// MenuBack.
TEST_F(InputTest, KeysBelongToTheTextFieldWhileTypingButThePadDoesNot) {
  typing = true;
  Frame(
      {MouseMoveEvent{{400, 300}}, KeyEvent{Key::A, true}, KeyEvent{Key::Enter, true}, PadEvent{PadControl::East, 1}});
  EXPECT_EQ(input.pointer.position, Vec2(400, 300));
  EXPECT_EQ(Clicks(), "");
  EXPECT_TRUE(input.ActionPressed("MenuBack"));
}

TEST_F(InputTest, OnlyTheFirstFingerWorksThePointer) {
  using enum TouchEvent::Phase;
  // The second finger comes and goes within the frame. It is listed among the touches but makes no
  // click.
  Frame({TouchEvent{7, Began, {10, 10}}, TouchEvent{8, Began, {90, 90}}, TouchEvent{8, Ended, {90, 90}}});
  EXPECT_EQ(Clicks(), "P");
  EXPECT_EQ(input.Touches().size(), 2u);
  Frame({TouchEvent{7, Ended, {12, 10}}});
  EXPECT_EQ(Clicks(), "RL");
  EXPECT_EQ(input.pointer.position, Vec2(12, 10));
  Frame();
  EXPECT_FALSE(input.AnyHeld());
}

// South belongs to MenuConfirm, so when MenuBack takes it, MenuConfirm gets East in exchange. The
// press that chose it triggers neither action.
TEST_F(InputTest, RemappingSwallowsThePressSwapsATakenControlAndSurvivesStorage) {
  input.ListenForBinding("MenuBack", Controller::Pad);
  Frame({PadEvent{PadControl::South, 1}});
  EXPECT_FALSE(input.IsListening() || input.ActionHeld("MenuBack") || input.ActionHeld("MenuConfirm"));

  StringTable stored = input.bindings.ToTable();
  // A name that is no key must not spoil the rest of the table: MenuBack keeps Escape, as the last
  // frame shows.
  stored["MenuBack.keys"] = "NoSuchKey";
  // Clears the remapping, so that the swap found below can only have come from the table.
  input.bindings.ResetToDefaults();
  input.bindings.FromTable(stored);
  Frame({PadEvent{PadControl::South, 0}, PadEvent{PadControl::East, 1}});
  EXPECT_TRUE(input.ActionPressed("MenuConfirm"));
  EXPECT_FALSE(input.ActionPressed("MenuBack"));
  Frame({KeyEvent{Key::Escape, true}});
  EXPECT_TRUE(input.ActionPressed("MenuBack"));
}

TEST_F(InputTest, ListeningIsCalledOffByAClickOrByWaiting) {
  input.ListenForBinding("MenuBack", Controller::Keyboard);
  Frame({MouseButtonEvent{MouseButton::Left, true}});
  EXPECT_FALSE(input.IsListening());
  // The click that called off the listening is used up and does not reach the game.
  EXPECT_EQ(Clicks(), "");
  input.ListenForBinding("MenuBack", Controller::Keyboard);
  Frame({}, 6);
  EXPECT_FALSE(input.IsListening());
  // An empty table means that nothing differs from the defaults.
  EXPECT_TRUE(input.bindings.ToTable().empty());
}

}  // namespace
}  // namespace qm
