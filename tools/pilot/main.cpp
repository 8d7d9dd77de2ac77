/*
 * Reads the command line into a Request and hands it to one way of playing: random inputs, kills
 * while saving, the save loop, a long play, a campaign or its strength, or else scripts. The bool
 * that a mode returns becomes the exit code. Errors in the options or from a mode reach main as
 * exceptions, are printed and fail the process, while Play catches those of a single script so
 * that the rest still run.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <span>

#include "engine/core/strings.h"
#include "engine/data/data_value.h"
#include "engine/locale/localization.h"
#include "engine/platform/content_folders.h"
#include "pilot/campaign/campaign.h"
#include "pilot/commands.h"
#include "pilot/long_play.h"
#include "pilot/monkey.h"
#include "pilot/pilot.h"
#include "pilot/save_endurance.h"
#include "save/player_options.h"

namespace qm {
namespace {

// DescribeCommands is printed straight after this text, so it has to end with the heading for the
// commands.
constexpr std::string_view kUsage = R"(usage: quillmere-pilot [OPTION...] SCRIPT|-
       quillmere-pilot [OPTION...] --gallery DIR [SCRIPT...]
       quillmere-pilot [OPTION...] --monkey N
       quillmere-pilot [OPTION...] --campaign [--race ID] [--until DUNGEON]
       quillmere-pilot [OPTION...] --strength [--visits N]
       quillmere-pilot [OPTION...] --kill-while-saving N
       quillmere-pilot [OPTION...] --long-play HOURS

Plays the game from a script. With --gallery it plays each script (by default those of tests/gallery) in a fresh game,
audits every picture and puts it in DIR. With --monkey it gives N random inputs each to games at four stages.
With --campaign it plays a new game through the credits and beyond and prints the pacing. With --strength it plays
the campaign of three seeds and prints how often parties at a dungeon's recommended points, and at a third of them,
win it. With --kill-while-saving it kills a game N times as it saves to a real folder (--data, or a new one), and
checks that the slot opens after each. With --long-play it plays a mid-game for that many hours of game time and fails
if memory or the count of anything alive keeps growing.

options: --seed N  --data DIR  --cache DIR  --size WxH  --mobile  --pad  --language NAME  --interface STEP

A PATH lists visible objects' names from the outside in, and may leave some out: title/slot[0]/open

commands:
)";

// Everything the command line asks for. A count of zero means that its mode was not asked for,
// which is why the parser refuses counts below one.
struct Request {
  PilotOptions options;
  bool gallery = false;
  bool campaign = false;
  bool strength = false;
  CampaignOptions campaignOptions;
  int monkeyInputs = 0;
  int kills = 0;
  double longPlayHours = 0;
  /// The game that --kill-while-saving kills, in a process of its own.
  bool saveLoop = false;
  std::vector<std::filesystem::path> scripts;
};

SystemLanguage SystemLanguageFor(std::string_view name) {
  // One entry for each of kLanguages, in the same order, since the index found in one is used in
  // the other. A language added there needs its entry here; without it the array would be filled
  // up with a zero value and still compile.
  constexpr SystemLanguage kSpokenWhere[kLanguages.size()] = {
      SystemLanguage::English, SystemLanguage::Japanese, SystemLanguage::ChineseSimplified,
      SystemLanguage::ChineseTraditional, SystemLanguage::Portuguese};
  for (size_t i = 0; i < kLanguages.size(); ++i) {
    if (name == kLanguages[i].name || name == kLanguages[i].folder) return kSpokenWhere[i];
  }
  throw Error("no language '{}'; the names are those of the folders in content/text", name);
}

Request ParseRequest(std::span<char*> words) {
  Request request;
  PilotOptions& options = request.options;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string_view word = words[i];
    // Steps i on to the next word, so that the loop does not read the value as an option: in
    // "--seed 7 a.pilot" it moves from word 0 to word 1, and the loop goes on with word 2. A value
    // that starts with dashes is taken as it is.
    const auto value = [&]() -> std::string_view {
      if (++i == words.size()) throw Error("{} needs a value", word);
      return words[i];
    };
    if (word == "--seed") {
      options.seed = static_cast<uint64_t>(std::llround(Arguments(value()).Number()));
    } else if (word == "--data") {
      options.dataFolder = std::filesystem::absolute(value());
    } else if (word == "--cache") {
      options.cacheFolder = std::filesystem::absolute(value());
    } else if (word == "--size") {
      options.size = ParseSize(value());
    } else if (word == "--mobile") {
      options.mobile = true;
    } else if (word == "--pad") {
      options.pad = true;
    } else if (word == "--language") {
      options.language = SystemLanguageFor(value());
    } else if (word == "--interface") {
      const double step = Arguments(value()).Number();
      // Written as the negation of what is allowed, so that NaN, for which these comparisons are
      // false, is refused too. The other ranges below take the same form.
      if (!(step >= PlayerOptions::kLowestUIScale && step <= PlayerOptions::kHighestUIScale &&
            step == std::round(step))) {
        throw Error("--interface takes a whole step from {} to {}", PlayerOptions::kLowestUIScale,
                    PlayerOptions::kHighestUIScale);
      }
      options.interfaceStep = static_cast<int>(step);
    } else if (word == "--campaign") {
      request.campaign = true;
    } else if (word == "--strength") {
      request.strength = true;
    } else if (word == "--visits") {
      const double visits = Arguments(value()).Number();
      if (!(visits >= 1 && visits <= 1e6)) throw Error("--visits takes from one to a million");
      // The range check comes first because converting a double that does not fit an int is
      // undefined. A fraction is cut off: 2.9 visits become 2.
      request.campaignOptions.visits = static_cast<int>(visits);
    } else if (word == "--race") {
      request.campaignOptions.race = value();
    } else if (word == "--until") {
      request.campaignOptions.until = value();
    } else if (word == "--gallery") {
      options.shotFolder = value();
      options.auditShots = request.gallery = true;
    } else if (word == "--monkey") {
      const double inputs = Arguments(value()).Number();
      if (!(inputs >= 1 && inputs <= 1e9)) throw Error("--monkey takes from one to a thousand million inputs");
      request.monkeyInputs = static_cast<int>(inputs);
    } else if (word == "--kill-while-saving") {
      const double kills = Arguments(value()).Number();
      if (!(kills >= 1 && kills <= 1e6)) throw Error("--kill-while-saving takes from one to a million kills");
      request.kills = static_cast<int>(kills);
    } else if (word == "--long-play") {
      request.longPlayHours = Arguments(value()).Number();
      if (!(request.longPlayHours >= 1 && request.longPlayHours <= 1000)) {
        throw Error("--long-play takes from one to a thousand hours");
      }
    } else if (word == "--save-loop") {
      request.saveLoop = true;
    } else if (word.starts_with("--")) {
      // Comes after the known options, so only unknown ones get here. A single dash does not match
      // and becomes a script, which Play reads from standard input.
      throw Error("no option {}; run without arguments for help", word);
    } else {
      request.scripts.emplace_back(word);
    }
  }
  if (request.gallery && request.scripts.empty()) {
    const std::filesystem::path folder = ContentFolder().parent_path() / "tests/gallery";
    request.scripts = ContentFiles(folder, ".pilot");
    // Keeps only the scripts that lie directly in the folder, not those in folders below it.
    std::erase_if(request.scripts, [&folder](const auto& file) { return file.parent_path() != folder; });
  }
  return request;
}

// Prints the error and returns false instead of throwing. The script is read before the Pilot is
// made, so one that cannot be read fails before a game starts. Each call makes a Pilot of its own.
bool Play(const std::filesystem::path& file, const PilotOptions& options) {
  try {
    const Script script =
        file == "-" ? Script::Parse(std::string(std::istreambuf_iterator<char>(std::cin), {})) : Script::Load(file);
    Pilot pilot(options);
    RunScript(pilot, script);
    return true;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return false;
  }
}

// Looks at the modes in a fixed order, and the first one asked for wins: --monkey together with
// --campaign only runs the monkey. Where a mode cannot go with --data, that is refused before its
// game starts.
int RunPilot(std::span<char*> words) {
  const Request request = ParseRequest(words);
  if (request.monkeyInputs > 0) {
    if (!request.options.dataFolder.empty())
      throw Error("--monkey overwrites and deletes saves, so it takes no --data");
    return RunMonkey(request.options, request.monkeyInputs) ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  if (request.kills > 0) return RunKillsWhileSaving(request.options, request.kills) ? EXIT_SUCCESS : EXIT_FAILURE;
  if (request.saveLoop) {
    if (request.options.dataFolder.empty()) throw Error("--save-loop saves to a real folder, so it needs --data");
    RunSaveLoop(request.options);
  }
  if (request.longPlayHours > 0) {
    if (!request.options.dataFolder.empty()) throw Error("--long-play starts a new game, so it takes no --data");
    return RunLongPlay(request.options, request.longPlayHours) ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  if (request.campaign || request.strength) {
    if (!request.options.dataFolder.empty()) throw Error("--campaign starts a new game, so it takes no --data");
    const bool holds = request.strength ? MeasureStrength(request.options, request.campaignOptions)
                                        : RunCampaign(request.options, request.campaignOptions);
    return holds ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  // Reached with neither a mode nor a script; --gallery has had its default scripts filled in by
  // now. Ending in failure keeps a call that played nothing from passing as a success.
  if (request.scripts.empty()) {
    fmt::print(stderr, "{}{}", kUsage, DescribeCommands());
    return EXIT_FAILURE;
  }
  // Play runs inside the count, once for each script, and a failure does not stop the rest.
  const auto failed =
      std::ranges::count_if(request.scripts, [&](const auto& file) { return !Play(file, request.options); });
  if (request.gallery) fmt::print("{} passed, {} failed\n", std::ssize(request.scripts) - failed, failed);
  return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace qm

int main(int argc, char** argv) {
  try {
    // Leaves out argv[0], the program's own name.
    return qm::RunPilot({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
