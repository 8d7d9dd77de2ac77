/*
 * Tests the desktop layer against real pipes, processes, environment variables and SDL's event
 * queue, while notifications use a disk in memory and window placement is plain arithmetic. Data
 * folder tests point the environment at a temporary home before they open the folder in it. Event
 * tests put input into SDL, then read what the pump's polls hand on. A restart is played by
 * building a second object over the storage that the first one wrote. The environment and SDL's
 * queue belong to the whole process, so these tests cannot run side by side on threads.
 */
#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>

#include "engine/platform/desktop/desktop_notifications.h"
#include "engine/platform/desktop/event_pump.h"
#include "engine/platform/desktop/gl_window.h"
#include "engine/platform/desktop/user_data_folder.h"
#include "engine/platform/desktop/window_place.h"
#include "engine/storage/memory_file_system.h"
#include "support/captured_log.h"
#include "support/temporary_folder.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

/// The user's data folder is made in a temporary one while this lives.
class DataHome {
 public:
  DataHome() {
    // The old value is copied before setenv, which may invalidate the pointer that getenv gave.
    if (const char* before = std::getenv("XDG_DATA_HOME")) before_ = before;
    ::setenv("XDG_DATA_HOME", home_.path.c_str(), 1);
  }
  DataHome(const DataHome&) = delete;
  DataHome& operator=(const DataHome&) = delete;
  // This body runs before home_ is destroyed, so the variable no longer names the temporary folder
  // by the time that is removed.
  ~DataHome() {
    if (before_) {
      ::setenv("XDG_DATA_HOME", before_->c_str(), 1);
    } else {
      ::unsetenv("XDG_DATA_HOME");
    }
  }

  // The last part must match the name that the tests give to UserDataFolder.
  fs::path Folder() const { return home_.path / "quillmere"; }

 private:
  TemporaryFolder home_;
  // Empty when the variable was not set at all, which the destructor restores by unsetting it
  // rather than by setting an empty value.
  std::optional<std::string> before_;
};

TEST(UserDataFolder, OpensWithoutWaitingWhereItsLogIsAPipeAndLeavesThePipeAlone) {
  const DataHome home;
  // A directory under this name cannot be replaced by renaming the pipe onto it, so log.txt is
  // still a pipe when the log is opened. The call also makes the parent folder that mkfifo needs.
  fs::create_directories(home.Folder() / "log-previous.txt");
  ASSERT_EQ(::mkfifo((home.Folder() / "log.txt").c_str(), 0644), 0);
  {
    // Opening a pipe for writing normally waits for a reader, and none ever comes here, so a plain
    // open would hang the test instead of failing it.
    const UserDataFolder folder("quillmere");
    Log::Info("a line that the pipe never gets");
  }
  EXPECT_TRUE(fs::is_fifo(home.Folder() / "log.txt"));
  EXPECT_TRUE(fs::is_directory(home.Folder() / "log-previous.txt"));
}

TEST(UserDataFolder, AProcessForkedFromTheGameDoesNotKeepTheSavesLocked) {
  const DataHome home;
  // Held in an optional so that the folder can be let go while the child still lives.
  std::optional<UserDataFolder> game(std::in_place, "quillmere");
  int started[2];
  ASSERT_EQ(::pipe(started), 0);
  // The child inherits the open descriptors of its parent, and with them possibly a hold on the
  // lock.
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(started[0]);
    ::close(started[1]);
    ::pause();
    ::_exit(EXIT_SUCCESS);
  }
  ASSERT_GT(child, 0);
  // Once the child has closed its end, it runs code of its own.
  ::close(started[1]);
  char none = 0;
  // Gives 0, the end of the pipe, only once both processes have closed their writing ends; until
  // then it waits.
  EXPECT_EQ(::read(started[0], &none, 1), 0);
  ::close(started[0]);
  // The child is still paused here, so whatever it kept of the lock would show in the next line.
  game.reset();
  EXPECT_NO_THROW(UserDataFolder("quillmere")) << "the next launch is told that the game is running";
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
}

TEST(DesktopNotifications, ThoseDueWhileTheGameRunsAreShownOnceAlsoAfterARestart) {
  MemoryFileSystem disk;
  std::vector<std::string> shown;
  const auto at = [](int seconds) { return DateTime::FromUnixSeconds(2e9 + seconds); };
  const auto start = [&](int seconds) {
    return DesktopNotifications(disk, "/waiting", at(seconds), [&](const auto& due) { shown.push_back(due.title); });
  };

  DesktopNotifications first = start(0);
  // Due at 10, when nothing looks, and already past when the second object starts at 20, so it is
  // never shown.
  first.Schedule({"while closed", "", at(10), "", ""}, "");
  first.Schedule({"home", "", at(30), "", ""}, "");
  const int calledBack = first.Schedule({"called back", "", at(30), "", ""}, "");

  // The first object is still alive here, so Schedule must have written the list at once and not
  // left it to the destructor.
  DesktopNotifications second = start(20);
  // Numbers go on rising after a restart; if they began again, cancelling an old number could hit
  // a new notification.
  EXPECT_GT(second.Schedule({"later", "", at(99), "", ""}, ""), calledBack);
  second.Cancel(calledBack);
  // At 29 nothing is due, at 31 "home" (due at 30) is shown, and at 32 it must not be shown again.
  for (const int seconds : {29, 31, 32}) second.ShowThoseDue(at(seconds));
  EXPECT_THAT(shown, testing::ElementsAre("home"));
}

TEST(DesktopNotifications, AFileLargerThanAnyTheGameKeepsIsNotRead) {
  MemoryFileSystem disk;
  const DateTime now = DateTime::FromUnixSeconds(2e9);
  std::vector<std::string> shown;
  const auto start = [&] {
    return DesktopNotifications(disk, "/waiting", now, [&](const auto& due) { shown.push_back(due.title); });
  };
  // The text alone is 1 MiB, so the file with its other fields is larger still. The temporary
  // object is gone before the next one reads the file.
  start().Schedule({"home", std::string(std::size_t{1} << 20, 'x'), now.AddSeconds(10), "", ""}, "");
  const CapturedLog log;
  start().ShowThoseDue(now.AddSeconds(20));
  EXPECT_THAT(shown, testing::IsEmpty());
  EXPECT_EQ(log.Count("the waiting notifications are lost: cannot read /waiting: it is larger"), 1);
}

TEST(EventPump, APadPluggedInLaterIsHeardAndLetsGoWhenUnplugged) {
  // The offscreen window may never have the focus, without which SDL drops joystick events.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  const GlWindow window("Test", GlWindow::Mode::Offscreen);
  EventPump pump(window);
  std::map<PadControl, float> amounts;
  const auto poll = [&] {
    for (const InputEvent& event : pump.Poll().input) {
      // Keeps the last amount of each control, so a control stays at 1 until an event lowers it. A
      // control never heard of reads as 0.
      if (const auto* pad = std::get_if<PadEvent>(&event)) amounts[pad->control] = pad->amount;
    }
  };

  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                               SDL_CONTROLLER_BUTTON_MAX, 0);
  poll();
  poll();
  // SDL finds a joystick by its instance only while it is open, so a result here shows that the
  // pump opened the pad.
  SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  ASSERT_TRUE(pad);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_B, 1);
  // SDL's vertical axis is negative upwards, so its minimum is the stick pushed fully up.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
  // 3000 of 32767 is about 9 percent of the way to the right.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 3000);
  poll();
  EXPECT_EQ(amounts[PadControl::East], 1);
  EXPECT_EQ(amounts[PadControl::LeftStickUp], 1);
  EXPECT_EQ(amounts[PadControl::LeftStickRight], 0) << "drift within the dead zone";

  SDL_JoystickDetachVirtual(device);
  poll();
  // Both were 1, so the pump itself must have sent their release when the pad went.
  EXPECT_EQ(amounts[PadControl::East] + amounts[PadControl::LeftStickUp], 0);
}

// In the first case the window with its frame is 1282 by 745. Half the spare width is 159, plus
// the left edge gives 160; half the spare height is 77, plus the title bar gives 97. In the last
// case the room is 475 high, so the height is raised to 480 and the window starts at 20, letting
// the bottom run over instead of the title bar.
TEST(WindowPlace, TheWholeWindowLiesInTheWorkAreaAndCentredThere) {
  constexpr WindowFrame kTitleBarAndEdges{.top = 20, .left = 1, .bottom = 5, .right = 1};
  constexpr Resolution kSmallest{640, 480};
  struct Case {
    const char* what;
    Resolution wanted;
    WindowRect workArea;
    WindowFrame frame;
    WindowRect inside;
  };
  const Case cases[] = {
      {"fits", {1280, 720}, {0, 0, 1600, 900}, kTitleBarAndEdges, {160, 97, 1280, 720}},
      {"the desktop's own size", {1600, 900}, {0, 0, 1600, 900}, kTitleBarAndEdges, {1, 20, 1598, 875}},
      {"below a panel", {1600, 900}, {0, 30, 1600, 870}, kTitleBarAndEdges, {1, 50, 1598, 845}},
      {"beside a dock on a second screen",
       {1920, 1080},
       {1648, 0, 1872, 1080},
       kTitleBarAndEdges,
       {1649, 20, 1870, 1055}},
      {"no frame without a window manager", {1600, 900}, {0, 0, 1600, 900}, {}, {0, 0, 1600, 900}},
      {"the smallest is larger than the room", {1280, 720}, {0, 0, 800, 500}, kTitleBarAndEdges, {1, 20, 798, 480}},
  };
  for (const Case& one : cases) {
    EXPECT_EQ(PlaceInWorkArea(one.wanted, one.workArea, one.frame, kSmallest), one.inside) << one.what;
  }
}

TEST(EventPump, EachKeyTellsTheControlAndShiftKeysHeldAtIt) {
  const GlWindow window("Test", GlWindow::Mode::Offscreen);
  EventPump pump(window);
  // Either side's key counts, both may be held at once, and Caps Lock counts as neither.
  const std::pair<SDL_Keymod, std::pair<bool, bool>> cases[] = {
      {KMOD_NONE, {false, false}},  {KMOD_LCTRL, {true, false}},
      {KMOD_RSHIFT, {false, true}}, {static_cast<SDL_Keymod>(KMOD_RCTRL | KMOD_LSHIFT), {true, true}},
      {KMOD_CAPS, {false, false}},
  };
  for (const auto& [held, expected] : cases) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym = {SDL_SCANCODE_A, SDLK_a, static_cast<Uint16>(held), 0};
    SDL_PushEvent(&event);
    const std::vector<InputEvent> input = pump.Poll().input;
    // The pump must add no input of its own, and a failure here stops before input[0] is read.
    ASSERT_EQ(input.size(), 1u);
    const KeyEvent& key = std::get<KeyEvent>(input[0]);
    EXPECT_EQ(key.key, Key::A);
    EXPECT_EQ(std::pair(key.control, key.shift), expected) << held;
  }
}

}  // namespace
}  // namespace qm
