/*
 * Runs pilot scripts, one command per line. Each line is matched against a table of commands, and
 * the rest of it becomes the arguments that the command's function reads in turn. An include runs
 * another script through the same path, one level deeper, before the next line is taken. Any
 * failure is thrown as an error, which gains the file and line on its way out and ends the script.
 * The help text is made from the same table.
 */
#include "pilot/commands.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/ui/ui_inspector.h"
#include "frame/menu_manager.h"
#include "pilot/fixture.h"
#include "pilot/object_path.h"
#include "pilot/pilot.h"
#include "support/live_run.h"

namespace qm {
namespace {

constexpr int kUntilSeconds = 600;
constexpr int kDeepestInclude = 16;

// What one line of a script works with; a new one is made for each line, so nothing read from one
// line carries over to the next.
struct Call {
  Pilot& pilot;
  Arguments arguments;
  /// Where the script is; the files it reads are named from there.
  std::filesystem::path folder;
  // Zero for the script that was started, and one more for each include around the current one.
  int includeDepth;
};

// The name is matched against the line, while the other two texts serve the help and the error
// about surplus arguments. Since run is a plain function pointer, lambdas in the table can't
// capture anything.
struct Command {
  std::string_view name;
  std::string_view takes;
  std::string_view does;
  void (*run)(Call&);
};

// Declared ahead because an include calls it from within a command, while it reaches the commands
// through the table.
void RunLines(Pilot& pilot, const Script& script, int includeDepth);

/// Reads names joined by "+".
template <auto Parse>
std::vector<Control> ControlsFrom(Arguments& arguments) {
  std::vector<Control> controls;
  for (const std::string_view name : Split(arguments.Word(), "+")) {
    const auto control = Parse(name);
    // An unknown name throws before any control is touched, so a misspelt combination is not half
    // pressed.
    if (!control) throw Error("no control is called '{}'; see src/engine/input/keys.h", name);
    controls.push_back(*control);
  }
  return controls;
}

template <auto Parse>
void TapControls(Call& call) {
  // Read in a statement of its own because C++ doesn't fix the order in which the arguments of one
  // call are evaluated, and the names stand before the seconds in the script.
  const std::vector<Control> controls = ControlsFrom<Parse>(call.arguments);
  call.pilot.hands.Tap(controls, call.arguments.NumberOr(0));
}

template <int kAmount>
void SetKeys(Call& call) {
  // All keys are set before the single step, so the game sees the combination change within one
  // frame.
  for (const Control key : ControlsFrom<ParseKey>(call.arguments)) call.pilot.hands.Set(key, kAmount);
  call.pilot.Step();
}

void HoldWidget(Call& call) {
  const std::string_view path = call.arguments.Word();
  call.pilot.hands.Press(path, call.arguments.Number());
}

void ScrollWidget(Call& call) {
  const std::string_view path = call.arguments.Word();
  call.pilot.hands.Scroll(path, static_cast<float>(call.arguments.Number()));
}

void ChooseDevice(Call& call) {
  const std::string_view name = call.arguments.Word();
  // Only these three names get past here, so the choice below can take whatever is neither mouse
  // nor touch to be the pad.
  if (name != "mouse" && name != "touch" && name != "pad") throw Error("no device is called '{}'", name);
  call.pilot.hands.device = name == "mouse" ? Controller::Mouse : name == "touch" ? Controller::Touch : Controller::Pad;
}

// Each check serves both `expect`, which looks once, and `until`, which waits for it.
template <int kSeconds>
void CheckMenu(Call& call) {
  const std::string_view menu = call.arguments.Word();
  // With zero seconds this is the check of `expect`. The error below reads the menu again, so it
  // names the one open when the waiting ended.
  if (call.pilot.Await([&] { return call.pilot.CurrentMenu() == menu; }, kSeconds)) return;
  throw Error("the menu is '{}'", call.pilot.CurrentMenu());
}

template <int kSeconds, bool kShown>
void CheckText(Call& call) {
  const std::string_view text = call.arguments.Text();
  if (call.pilot.Await([&] { return call.pilot.ShowsText(text) == kShown; }, kSeconds)) return;
  throw Error("the screen shows:\n{}", DumpWidgets());
}

template <int kSeconds, bool kShown>
void CheckVisible(Call& call) {
  const std::string_view path = call.arguments.Word();
  // Comparing emptiness with the flag covers both directions: when the object should be shown, a
  // non-empty result passes; when it should be hidden, an empty one does.
  if (call.pilot.Await([&] { return FindObjects(path).empty() != kShown; }, kSeconds)) return;
  throw Error("it is {}", kShown ? "not visible" : "visible");
}

void CheckSound(Call& call) {
  if (call.pilot.platform.speakers.TimesPlayed(call.arguments.Text()) == 0) throw Error("it has not played");
}

void MoveClock(Call& call) {
  call.pilot.platform.now = call.pilot.platform.now.AddSeconds(call.arguments.Number());
  // The step lets a frame run at the new time before the next line of the script looks at the
  // screen.
  call.pilot.Step();
}

void ChangeZone(Call& call) {
  const double hours = call.arguments.Number();
  // Negative hours lie behind UTC and fractions are allowed: 5.5 becomes 19800 seconds.
  if (std::abs(hours) > 14) throw Error("no zone is so far from UTC");
  // The hours are captured by value because the function outlives this call. It ignores the date
  // it is given, so the zone has no daylight saving.
  call.pilot.platform.timeZone = [hours](DateTime) { return static_cast<int>(hours * 3600); };
}

void ResizeWindow(Call& call) {
  call.pilot.Resize(ParseSize(call.arguments.Word()));
  call.pilot.Step();
}

void FillClipboard(Call& call) {
  call.pilot.platform.clipboard = DiskFileSystem().Read(call.folder / call.arguments.Text());
}

void IncludeScript(Call& call) {
  // The script at depth 16 still runs but may not include another, which turns a cycle of includes
  // into an error instead of a stack overflow.
  if (call.includeDepth == kDeepestInclude) throw Error("scripts include each other without end");
  // The included script's own folder applies to the files that it names, not the folder of the
  // script that includes it.
  RunLines(call.pilot, Script::Load(call.folder / call.arguments.Text()), call.includeDepth + 1);
}

// clang-format off
constexpr Command kCommands[] = {
    {"press", "PATH", "press a widget", [](Call& c) { c.pilot.hands.Press(c.arguments.Word()); }},
    {"hold", "PATH SECONDS", "press it and hold", HoldWidget},
    {"hover", "PATH", "rest the pointer on it", [](Call& c) { c.pilot.hands.Hover(c.arguments.Word()); }},
    {"scroll", "PATH NOTCHES", "scroll it; positive is down", ScrollWidget},
    {"type", "TEXT", "type into the focused field", [](Call& c) { c.pilot.hands.Type(c.arguments.Text()); }},
    {"key down", "NAME", "put a key down and leave it there", SetKeys<1>},
    {"key up", "NAME", "let it go", SetKeys<0>},
    {"key", "NAME[+NAME] [SECONDS]", "tap or hold keys", TapControls<ParseKey>},
    {"pad", "NAME[+NAME] [SECONDS]", "tap or hold pad controls", TapControls<ParsePadControl>},
    {"input", "mouse|touch|pad", "choose what presses are made with", ChooseDevice},

    {"wait", "SECONDS", "let frames pass", [](Call& c) { c.pilot.Wait(c.arguments.Number()); }},
    {"until menu", "ID", "wait, up to ten minutes, for a menu", CheckMenu<kUntilSeconds>},
    {"until text", "TEXT", "... for a text", CheckText<kUntilSeconds, true>},
    {"until no text", "TEXT", "... for a text to go", CheckText<kUntilSeconds, false>},
    {"until visible", "PATH", "... for an object", CheckVisible<kUntilSeconds, true>},
    {"until hidden", "PATH", "... for an object to go", CheckVisible<kUntilSeconds, false>},
    {"clock", "SECONDS", "move the wall clock", MoveClock},
    {"zone", "HOURS", "move to a time zone ahead of UTC", ChangeZone},
    {"restart", "[SECONDS]", "close the game and start it so much later", [](Call& c) { c.pilot.Restart(c.arguments.NumberOr(0)); }},
    {"kill", "[SECONDS]", "the same after a crash", [](Call& c) { c.pilot.Kill(c.arguments.NumberOr(0)); }},

    {"expect menu", "ID", "fail unless this menu is open", CheckMenu<0>},
    {"expect text", "TEXT", "... this is part of a text on the screen", CheckText<0, true>},
    {"expect no text", "TEXT", "... it is not", CheckText<0, false>},
    {"expect visible", "PATH", "... this object is visible", CheckVisible<0, true>},
    {"expect hidden", "PATH", "... it is not", CheckVisible<0, false>},
    {"expect sound", "CLIP", "... this sound or song has played", CheckSound},
    {"audit", "", "fail on overflowing, unfilled or unprintable text, or a pop-up over a control", [](Call& c) { c.pilot.Audit(); }},
    {"allow", "TEXT", "let log lines with this text pass", [](Call& c) { c.pilot.Allow(c.arguments.Text()); }},

    {"clipboard", "FILE", "put a file's text on the clipboard", FillClipboard},
    {"include", "SCRIPT", "run another script", IncludeScript},
    {"fixture", "NAME", "run a set-up from tools/pilot/fixtures", [](Call& c) { Fixture::Apply(c.arguments.Word(), c.pilot); }},
    {"menu", "ID", "open a menu without pressing the way there", [](Call& c) { MenuManager::Instance->GoToMenu(c.arguments.Word()); }},
    {"dungeon", "ID", "take the open game's first parties straight in", [](Call& c) { StartLiveRun(c.arguments.Word()); }},
    {"event", "ID", "start the floor again with that event just ahead", [](Call& c) { PlaceEventAhead(c.arguments.Word()); }},
    {"size", "WxH", "resize the window", ResizeWindow},
    {"shot", "FILE.png", "take a picture", [](Call& c) { c.pilot.Shot(c.arguments.Text()); }},
    {"dump", "", "print the visible widgets' paths and texts", [](Call&) { fmt::print("{}", DumpWidgets()); }},
};
// clang-format on

void RunLine(Pilot& pilot, std::string_view line, const std::filesystem::path& folder, int includeDepth) {
  // The first match wins, so a longer name must stand before a shorter one that begins it: "key
  // down" would otherwise be taken by "key", with "down" as its argument. The added space keeps a
  // word that merely starts with a command's name from matching.
  const auto command = std::ranges::find_if(
      kCommands, [line](const Command& one) { return line == one.name || line.starts_with(Concat(one.name, " ")); });
  if (command == std::end(kCommands)) throw Error("there is no such command");
  Call call{pilot, Arguments(Trimmed(line.substr(command->name.size()))), folder, includeDepth};
  command->run(call);
  // Checked after the command has run, since only its function knows how much it reads. A line
  // with surplus words has therefore already had its effect when it fails.
  if (!call.arguments.AtEnd()) throw Error("it takes only: {} {}", command->name, command->takes);
}

void RunLines(Pilot& pilot, const Script& script, int includeDepth) {
  for (const Script::Line& line : script.lines) {
    try {
      RunLine(pilot, line.text, script.file.parent_path(), includeDepth);
    } catch (const std::exception& error) {
      // Each level of include adds its own place in front, so the message leads from the outermost
      // script down to the line that failed.
      throw Error("{}:{}: {}: {}", script.file.string(), line.number, line.text, error.what());
    }
  }
}

}  // namespace

void RunScript(Pilot& pilot, const Script& script) { RunLines(pilot, script, 0); }

std::string DescribeCommands() {
  std::string text;
  // Name and arguments are padded to 28 columns so that the descriptions line up; a longer entry
  // pushes its description to the right.
  for (const Command& one : kCommands) text += fmt::format("  {:28}{}\n", Concat(one.name, " ", one.takes), one.does);
  return text;
}

}  // namespace qm
