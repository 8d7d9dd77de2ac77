/*
 * Plays a prepared mid-game round after round in one process and watches whether memory or the
 * number of live things keeps rising. RunLongPlay sets the game up with Begin, then takes and
 * prints a Sample after each round of screens, a dungeon, an expedition, housekeeping and idling.
 * Growing judges the whole series at the end. Time is read from the platform's clock, which
 * SendExpedition also moves on by hand. Errors thrown on the way are not caught here; a false
 * result stands for growth alone.
 */
#include "pilot/long_play.h"

#include <fmt/ranges.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "characters/character.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/expeditions/expedition_manager.h"
#include "dungeons/run/dungeon_manager.h"
#include "dungeons/run/dungeoning_menu.h"
#include "dungeons/ui/preparation/dungeon_view_menu.h"
#include "dungeons/ui/results/dungeon_results_menu.h"
#include "dungeons/ui/world_map/dungeon_select_menu.h"
#include "engine/audio/audio_device.h"
#include "engine/core/date_time.h"
#include "engine/core/error.h"
#include "engine/core/live_count.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "frame/gameplay_manager.h"
#include "frame/ids/menu_ids.h"
#include "frame/menu_manager.h"
#include "items/item_object.h"
#include "pilot/campaign/housekeeping.h"
#include "pilot/commands.h"
#include "pilot/pilot.h"
#include "pilot/soundness.h"
#include "save/save_file.h"

namespace qm {
namespace {

constexpr double kSecondsPerHour = 3600;
constexpr double kIdleSeconds = 20 * 60;
/// Idling needs no fine steps, and takes fewer of them this way.
constexpr float kIdleFrameSeconds = 0.25f;
constexpr float kPlayFrameSeconds = 0.05f;
constexpr int kHoursBetweenRestarts = 6;
/// The first hours fill caches, the atlas and the guild; what comes after must stay level.
constexpr double kWarmUpShare = 0.25;
/// How much the later half of the play may rise above the earlier before it counts as growth.
constexpr double kSlackShare = 0.05;

/// Screens that a player opens from the town, each of them once an hour.
constexpr std::string_view kScreens[] = {MenuId::kDungeonSelectMenu,
                                         MenuId::kInventoryMenu,
                                         MenuId::kEquipmentMenu,
                                         MenuId::kCharacterMenu,
                                         MenuId::kAbilityMenu,
                                         MenuId::kPerksMenu,
                                         MenuId::kRosterMenu,
                                         MenuId::kTavern,
                                         MenuId::kSkillTraining,
                                         MenuId::kQuests,
                                         MenuId::kGodsShrineMenu,
                                         MenuId::kGuildChessboardMenu,
                                         MenuId::kBeastiary,
                                         MenuId::kAchievements,
                                         MenuId::kExpeditionsMenu,
                                         MenuId::kDismantlingMenu,
                                         MenuId::kItemUtilityEquipMenu,
                                         MenuId::kUpgradeEquipmentMenu};

struct Measure {
  std::string_view name;
  /// Some absolute room, for counts that are small or move by a few.
  double slack;
};

// The order is that of the values in TakeSample: the two are matched by index alone, so a new
// measure needs the same place in both.
constexpr std::array kMeasures = {Measure{"resident MB", 4}, Measure{"objects", 50}, Measure{"characters", 10},
                                  Measure{"items", 20},      Measure{"textures", 4}, Measure{"sounds", 4}};
using Sample = std::array<double, kMeasures.size()>;

// The second number in statm is the resident size in pages: 25600 pages of 4096 bytes make 100 MB.
// If it cannot be read the result is 0.
double ResidentMegabytes() {
  long pages = 0, resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1 << 20);
}

Sample TakeSample() {
  return {ResidentMegabytes(),
          static_cast<double>(LiveCount<Object>::Alive()),
          static_cast<double>(LiveCount<Character>::Alive()),
          static_cast<double>(LiveCount<ItemObject>::Alive()),
          static_cast<double>(LiveCount<Texture>::Alive()),
          static_cast<double>(LiveCount<AudioDevice::Voice>::Alive())};
}

// Holds one Pilot for the whole play, restarts included, so that what a restarted game leaves
// behind still shows in the counts. Begin comes before any other call, since Hours counts from the
// start it sets.
class LongPlay {
 public:
  explicit LongPlay(const PilotOptions& options) : pilot_(options) {}

  void Begin() {
    RunScript(pilot_, Script::Parse("fixture mid-game\nfixture everybody-home\nfixture rich\nfixture save"));
    // Taken after the fixtures, so that time passing in them does not count as play.
    start_ = pilot_.platform.now;
  }

  double Hours() const { return pilot_.platform.now.SecondsSince(start_) / kSecondsPerHour; }

  /// About an hour of the game.
  void PlayAnHour(int hour) {
    VisitScreens();
    RunDungeon();
    SendExpedition();
    KeepHouse();
    Idle();
    pilot_.Shot("long-play.png");
    if (hour % kHoursBetweenRestarts == 0) Restart();
    // The checks follow a possible restart, so in those rounds they look at the game after its
    // slot was opened again.
    CheckBelongings();
    CheckSaves();
  }

 private:
  void GoHome() {
    MenuManager::Instance->GoToMenu(MenuId::kHomeMenu);
    pilot_.Wait(1);
  }

  void VisitScreens() {
    // The first round has no Idle before it to set the frames.
    pilot_.platform.frameSeconds = kPlayFrameSeconds;
    for (const std::string_view screen : kScreens) {
      MenuManager::Instance->GoToMenu(screen);
      pilot_.Wait(2);
      pilot_.Shot("long-play.png");
      GoHome();
    }
  }

  /// The first party, in the deepest dungeon it has cleared, at the highest speed.
  void RunDungeon() {
    const DungeonManager& dungeons = *DungeonManager::Instance;
    const DungeonInfo* deepest = nullptr;
    for (const DungeonInfo* dungeon : dungeons.dungeonDatabase) {
      // The last match wins, so this is the deepest only as long as the database lists dungeons
      // from shallow to deep. Boss dungeons are passed over.
      if (!dungeon->bossDungeon && dungeons.HasDungeonBeenCleared(dungeon->dungeonID)) deepest = dungeon;
    }
    if (!deepest) throw Error("the guild has cleared no dungeon");
    Prepare(*deepest, 1).ButtonGoToDungeon();
    for (int speed = 1; speed <= GameplayManager::kHighestSpeed; ++speed) {
      DungeoningMenu::Instance->ChangeSpeed(speed, false);
    }
    AwaitResults();
  }

  /// The second party on the shortest expedition to the first dungeon, and the clock moved on until it is home.
  void SendExpedition() {
    DungeonViewMenu& preparation = Prepare(*DungeonManager::Instance->dungeonDatabase.front(), 2);
    const int seconds = preparation.dungeonExpeditionTime;
    preparation.ButtonSendOnExpedition();
    preparation.ButtonCloseExpeditionPanel();
    GoHome();
    // Jumps the clock by the length of the expedition instead of playing its frames.
    pilot_.platform.now = pilot_.platform.now.AddSeconds(seconds);
    // A copy, because collecting an expedition may change the save's own list in the middle of the
    // loop. AwaitResults ends at home, so each turn opens the expeditions anew.
    for (const auto& expedition : std::vector(SaveFile::Instance->expeditions)) {
      MenuManager::Instance->GoToMenu(MenuId::kExpeditionsMenu);
      pilot_.Wait(2);
      ExpeditionManager::Instance->ConvertExpeditionToDungeonData(expedition);
      AwaitResults();
    }
  }

  // Picks the party and opens the preparation for the dungeon. The selection shows the menu only
  // when there is room, so whether it is shown tells if it worked. Visits are then counted down to
  // choice 0, for the shortest outing.
  DungeonViewMenu& Prepare(const DungeonInfo& dungeon, int party) {
    SaveFile::Instance->currentPartyIndices = {party, 0, 0};
    DungeonSelectMenu::SelectDungeonIfThereIsRoom(dungeon);
    DungeonViewMenu& preparation = *MenuManager::Instance->dungeonViewMenu;
    if (!preparation.IsShown()) throw Error("the storehouse has no room for an outing to {}", dungeon.dungeonID);
    while (preparation.currentDungeonVisitChoice != 0) preparation.ButtonDecreaseDungeonVisits();
    return preparation;
  }

  // The limit is an hour of game time, not of real time. After leaving the results the game is
  // sent home, so that the next step starts from a known menu.
  void AwaitResults() {
    const auto isOver = [this] { return pilot_.CurrentMenu() == MenuId::kDungeonResultsMenu; };
    if (!pilot_.Await(isOver, kSecondsPerHour)) throw Error("no results after an hour on {}", pilot_.CurrentMenu());
    MenuManager::Instance->dungeonResultsMenu->ButtonExit();
    GoHome();
  }

  void Idle() {
    // Twenty minutes take 4800 frames of 0.25 s, where 0.05 s would take 24000.
    pilot_.platform.frameSeconds = kIdleFrameSeconds;
    pilot_.Wait(kIdleSeconds);
    pilot_.platform.frameSeconds = kPlayFrameSeconds;
  }

  // The first slot has to be opened again before play can go on, and the home menu gets 60 seconds
  // of game time to appear.
  void Restart() {
    pilot_.Restart();
    RunScript(pilot_, Script::Parse(kOpenFirstSlot));
    if (!pilot_.Await([this] { return pilot_.CurrentMenu() == MenuId::kHomeMenu; }, 60)) {
      throw Error("the slot did not open again: the game is at {}", pilot_.CurrentMenu());
    }
  }

  Pilot pilot_;
  DateTime start_;
};

/// Whether the later half of the samples after the warm-up rises above the earlier half by more than the slack.
std::vector<std::string_view> Growing(const std::vector<Sample>& samples) {
  // With 25 samples the warm-up is 6.25, rounded up to 7; of the 18 left, samples 7 to 15 are the
  // earlier half and 16 to 24 the later. Rounding up means that the sample from before the first
  // round is always dropped.
  const auto warm = samples.begin() + static_cast<std::ptrdiff_t>(std::ceil(kWarmUpShare * std::ssize(samples)));
  const auto middle = warm + (samples.end() - warm) / 2;
  std::vector<std::string_view> growing;
  for (size_t measure = 0; measure < kMeasures.size(); ++measure) {
    double earlier = 0, later = 0;
    for (auto sample = warm; sample != samples.end(); ++sample) {
      // Peaks are compared, so a passing low in one sample hides nothing.
      double& peak = sample < middle ? earlier : later;
      peak = std::max(peak, (*sample)[measure]);
    }
    // Objects that peak at 1000 in the earlier half may reach 1100 in the later: 5% is 50, and the
    // fixed room is another 50.
    if (later > earlier * (1 + kSlackShare) + kMeasures[measure].slack) growing.push_back(kMeasures[measure].name);
  }
  return growing;
}

void PrintSample(double hours, const Sample& sample) {
  fmt::print("{:>6.1f}", hours);
  for (const double value : sample) fmt::print("{:>12.0f}", value);
  fmt::print("\n");
  std::fflush(stdout);
}

}  // namespace

bool RunLongPlay(const PilotOptions& options, double hours) {
  PilotOptions playing = options;
  if (playing.shotFolder.empty()) playing.shotFolder = std::filesystem::temp_directory_path();
  LongPlay play(playing);
  play.Begin();
  fmt::print("{:>6}", "hours");
  for (const Measure& measure : kMeasures) fmt::print("{:>12}", measure.name);
  fmt::print("\n");
  std::vector<Sample> samples{TakeSample()};
  PrintSample(0, samples.back());
  // Checked only between rounds, so the last round may run past the hours asked for.
  for (int hour = 1; play.Hours() < hours; ++hour) {
    play.PlayAnHour(hour);
    samples.push_back(TakeSample());
    PrintSample(play.Hours(), samples.back());
  }
  const std::vector<std::string_view> growing = Growing(samples);
  if (growing.empty()) {
    fmt::print("flat after the first {:.0f}% of {} samples\n", kWarmUpShare * 100, samples.size());
    return true;
  }
  fmt::print(stderr, "still growing after the warm-up: {}\n", fmt::join(growing, ", "));
  return false;
}

}  // namespace qm
