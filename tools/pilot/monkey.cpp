/*
 * Plays the game with random inputs from several starting points and reports whether each game
 * came through. RunMonkeyFrom sets the game up with a script and hands it to a Monkey, whose Play
 * picks a weighted move, carries it out through Do, and now and then checks the saves or looks for
 * a way out of the menu. The choices come from a generator seeded from the options. Moves note
 * what they are about to do, so that an exception from a move or a check is printed with the
 * inputs that led to it.
 */
#include "pilot/monkey.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_inspector.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"
#include "engine/ui/widget_tree.h"
#include "frame/ids/menu_ids.h"
#include "pilot/commands.h"
#include "pilot/pilot.h"
#include "pilot/soundness.h"

namespace qm {
namespace {

constexpr size_t kRememberedInputs = 25;
// This interval and the next are counted in turns of Play; moves made by FindWayOut count as
// inputs but not as turns.
constexpr int kInputsBetweenSaveChecks = 100;
constexpr int kInputsBetweenWaysOut = 150;
constexpr int kTriesAtAWayOut = 400;
/// A slow device's frames, so that the game's time passes in fewer of them.
constexpr float kMonkeyFrameSeconds = 0.05f;

/// Buttons that lead deeper into the game, which an even chance would seldom press in a row.
constexpr std::string_view kOnwardButtons[] = {"open",     "confirm",     "yes",        "cutscene",     "titlePanel",
                                               "worldMap", "enterButton", "sendButton", "welcomeButton"};

struct StartingPoint {
  std::string_view name;
  std::string_view script;
};

constexpr StartingPoint kStartingPoints[] = {
    {"new", "until menu TitleMenu\npress title/titlePanel\npress title/slot[0]/open"},
    {"middle", "fixture mid-game\nfixture rich\nfixture save"},
    {"late", "fixture late-game\nfixture at-the-mists\nfixture devout\nfixture materials\nfixture rich\nfixture save"},
    {"delving", "fixture mid-game\nfixture devout\nfixture save\ndungeon dungeon5"},
};

class Monkey {
 public:
  explicit Monkey(uint64_t seed) : dice_(seed) {}

  void Play(Pilot& pilot, int inputs) {
    pilot_ = &pilot;
    pilot.platform.frameSeconds = kMonkeyFrameSeconds;
    // The limit is checked between turns, so a search for a way out can take the number of inputs
    // past it.
    for (int turn = 1; inputs_ < inputs; ++turn) {
      Do(PickMove());
      if (turn % kInputsBetweenSaveChecks == 0) CheckSaves();
      if (turn % kInputsBetweenWaysOut == 0) FindWayOut();
    }
    CheckSaves();
  }

  std::string Summary() const {
    return fmt::format("{} inputs, {} menus, {} kinds of button", inputs_, menus_.size(), presses_.size());
  }
  const std::deque<std::string>& LastInputs() const { return lastInputs_; }

 private:
  using Move = void (Monkey::*)();

  Move PickMove() {
    // The weights must add up to 1000, or the walk below could run off the end: it takes each
    // weight from the roll until the rest is negative. A roll of 650 leaves 50 after Press and -10
    // after Mash, so Mash is chosen.
    static constexpr std::pair<int, Move> kPerThousand[] = {
        {600, &Monkey::Press},      {60, &Monkey::Mash},   {60, &Monkey::Hover}, {30, &Monkey::Scroll},
        {150, &Monkey::TapControl}, {20, &Monkey::GoBack}, {30, &Monkey::Type},  {38, &Monkey::Wait},
        {10, &Monkey::JumpClock},   {2, &Monkey::Restart}};
    // A run needs time more than presses to come to its battles, its events and its end.
    if (pilot_->CurrentMenu() == MenuId::kDungeoning && OneIn(2)) return &Monkey::Wait;
    int roll = dice_.Range(0, 1000);
    const auto* entry = kPerThousand;
    while ((roll -= entry->first) >= 0) ++entry;
    return entry->second;
  }

  void Do(Move move) {
    // Counted before the move, so that the number in its note is its own.
    ++inputs_;
    (this->*move)();
    CheckBelongings();
    menus_.insert(pilot_->CurrentMenu());
  }

  /// The back command first, then whatever can be pressed, until the menu is another.
  void FindWayOut() {
    const std::string menu = pilot_->CurrentMenu();
    for (int tries = 0; pilot_->CurrentMenu() == menu; ++tries) {
      if (tries == kTriesAtAWayOut) throw Error("found no way out of {}:\n{}", menu, DumpWidgets());
      // Of each ten tries the first two go back, the next seven press and the last waits, in case
      // the menu only needs time.
      Do(tries % 10 < 2 ? &Monkey::GoBack : tries % 10 == 9 ? &Monkey::Wait : &Monkey::Press);
    }
  }

  void Press() {
    Object* target = PickTarget();
    if (!target) return Wait();
    ++presses_[KindOf(*target)];
    const bool byTouch = pilot_->hands.device == Controller::Touch || OneIn(10);
    const double heldSeconds = OneIn(15) ? 1 : 0;
    Note(fmt::format("{} {} for {} s", byTouch ? "touch" : "click", target->Path(), heldSeconds));
    // Taken once, so the release lands where the press did even if the widget has moved meanwhile.
    const Vec2 point = PressPoint(*target);
    if (!byTouch) Send(MouseMoveEvent{point});
    for (const bool down : {true, false}) {
      if (byTouch) {
        Send(TouchEvent{0, down ? TouchEvent::Phase::Began : TouchEvent::Phase::Ended, point});
      } else {
        Send(MouseButtonEvent{MouseButton::Left, down});
      }
      if (down) pilot_->Wait(heldSeconds);
      // The other hand may change the screen under a button that is still down.
      if (down && OneIn(12)) TapControl();
    }
  }

  void Hover() {
    Object* target = PickTarget();
    if (!target) return Wait();
    Note("hover " + target->Path());
    Send(MouseMoveEvent{PressPoint(*target)});
    pilot_->Wait(0.3);
  }

  void Scroll() {
    const int notches = dice_.Range(-20, 21);
    Note(fmt::format("scroll {}", notches));
    Send(WheelEvent{{0, -notches}});
  }

  void TapControl() { TapOneOf(Any(Input::Current().bindings.Rows())); }

  /// Two controls and a click, all in one frame.
  void Mash() {
    std::vector<Control> controls;
    std::string names;
    for (int hand = 0; hand < 2; ++hand) {
      const InputBindings::Row& row = Any(Input::Current().bindings.Rows());
      if (row.controls.empty()) continue;
      controls.push_back(Any(row.controls));
      names += " " + row.id;
    }
    if (Object* target = PickTarget()) {
      names += " " + target->Path();
      // Sent without a Step, so that the click falls into the same frame as the controls, which
      // Tap puts down before its first Step.
      pilot_->platform.Send(MouseMoveEvent{PressPoint(*target)});
      for (const bool down : {true, false}) pilot_->platform.Send(MouseButtonEvent{MouseButton::Left, down});
    }
    Note("mash" + names);
    pilot_->hands.Tap(controls);
  }

  // Counts on the bindings having a row with the id MenuBack.
  void GoBack() { TapOneOf(*std::ranges::find(Input::Current().bindings.Rows(), "MenuBack", &InputBindings::Row::id)); }

  void TapOneOf(const InputBindings::Row& row) {
    if (row.controls.empty()) return Wait();
    const Control control = Any(row.controls);
    Note(fmt::format("tap {} ({})", ControlName(control), row.id));
    pilot_->hands.Tap({&control, 1}, OneIn(5) ? 0.5 : 0);
  }

  void Type() {
    // Texts that are hard on a field: a blank, a negative number, one too large for 32 bits,
    // markup, braces and letters beyond ASCII.
    static constexpr std::string_view kTexts[] = {"Pip", " ", "-7", "99999999999", "<b>&\"", "{x1}", "ねこ", "../é"};
    if (!pilot_->platform.typing) return Press();
    const std::string_view text = Any(kTexts);
    Note(fmt::format("type {}", text));
    pilot_->hands.Type(text);
  }

  void Wait() {
    const double seconds = OneIn(8) ? 10 : 1;
    Note(fmt::format("wait {}", seconds));
    pilot_->Wait(seconds);
  }

  void JumpClock() {
    const double seconds = AnyLeap();
    Note(fmt::format("clock {}", seconds));
    pilot_->platform.now = pilot_->platform.now.AddSeconds(seconds);
    pilot_->Step();
  }

  void Restart() {
    const bool crash = OneIn(3);
    const double seconds = AnyLeap();
    Note(fmt::format("{} {}", crash ? "kill" : "restart", seconds));
    crash ? pilot_->Kill(seconds) : pilot_->Restart(seconds);
    pilot_->Await([this] { return pilot_->CurrentMenu() == MenuId::kTitleMenu; }, 30);
    CheckSaves();
  }

  /// Favours the kinds of button pressed least, or a grid of items would take nearly every press.
  Object* PickTarget() {
    // One candidate stands for each kind, so a hundred item slots get no more turns than one lone
    // button. The candidates are tried in the order of their draw and the first that can be
    // pressed is taken; null means that none can.
    std::map<std::string, std::vector<Object*>> byKind;
    for (const WidgetTree::Placed& placed : UiSystem::Current().Tree().PlacedWidgets()) {
      Object& object = placed.widget->Owner();
      if (object.Get<Button>() || object.Get<TextField>()) byKind[KindOf(object)].push_back(&object);
    }
    const bool pressOn = OneIn(5);
    std::multimap<float, Object*> byTurn;
    for (const auto& [kind, objects] : byKind) {
      const auto pressed = presses_.find(kind);
      const float wear = pressed == presses_.end() ? 1 : 1 + static_cast<float>(pressed->second);
      const bool comesFirst = pressOn && std::ranges::count(kOnwardButtons, objects.front()->Name()) > 0;
      // A kind already pressed 9 times has its draw multiplied by 10, so a fresh kind usually
      // comes before it. Zero puts an onward button at the front.
      const float turn = comesFirst ? 0 : dice_.Value() * wear;
      // The first of a list is often the only one that is unlocked or filled.
      byTurn.emplace(turn, OneIn(3) ? objects.front() : Any(objects));
    }
    for (const auto& [turn, object] : byTurn) {
      if (WhyNotPressable(*object).empty()) return object;
    }
    return nullptr;
  }

  // Dropping the digits turns title/slot[0]/open and title/slot[2]/open both into
  // title/slot[]/open, so they share one count.
  static std::string KindOf(const Object& object) {
    std::string path = object.Path();
    std::erase_if(path, [](char letter) { return letter >= '0' && letter <= '9'; });
    return path;
  }

  // Seconds from a day back to 400 days ahead, so the clock can also stand still or go backwards.
  double AnyLeap() {
    static constexpr double kSeconds[] = {-86400, -60, 0, 60, 3600, 86400, 400 * 86400};
    return Any(kSeconds);
  }

  // The list must not be empty, and it must outlive the result, which refers to an element inside
  // it.
  template <class List>
  const std::ranges::range_value_t<List>& Any(const List& list) {
    return list[dice_.Range(0, static_cast<int>(std::size(list)))];
  }
  bool OneIn(int count) { return dice_.Range(0, count) == 0; }

  void Send(const auto& event) {
    pilot_->platform.Send(event);
    pilot_->Step();
  }

  // Called before the input is sent, so that the one that broke the game is the last in the list.
  // The oldest note leaves once there are more than 25.
  void Note(std::string_view input) {
    lastInputs_.push_back(fmt::format("{} in {}: {}", inputs_, pilot_->CurrentMenu(), input));
    if (lastInputs_.size() > kRememberedInputs) lastInputs_.pop_front();
  }

  /// The monkey's own, so that its choices do not disturb the game's luck.
  SeededRandom dice_;
  // Borrowed by Play and of use only while that runs; Summary and LastInputs do without it.
  Pilot* pilot_ = nullptr;
  int inputs_ = 0;
  std::deque<std::string> lastInputs_;
  std::set<std::string> menus_;
  std::map<std::string, int> presses_;
};

bool RunMonkeyFrom(const StartingPoint& start, const PilotOptions& options, int inputs) {
  // Made outside the try, so that its last inputs are still there for the report when the game has
  // thrown.
  Monkey monkey(options.seed);
  try {
    Pilot pilot(options);
    RunScript(pilot, Script::Parse(start.script));
    monkey.Play(pilot, inputs);
  } catch (const std::exception& error) {
    fmt::print(stderr, "seed {}, {} game: FAILED after\n  {}\n{}\n", options.seed, start.name,
               fmt::join(monkey.LastInputs(), "\n  "), error.what());
    return false;
  }
  fmt::print("seed {}, {} game: clean after {}\n", options.seed, start.name, monkey.Summary());
  std::fflush(stdout);
  return true;
}

}  // namespace

bool RunMonkey(const PilotOptions& options, int inputs) {
  bool clean = true;
  // The &= does not stop at the first failure, so every starting point is played.
  for (const StartingPoint& start : kStartingPoints) clean &= RunMonkeyFrom(start, options, inputs);
  return clean;
}

}  // namespace qm
