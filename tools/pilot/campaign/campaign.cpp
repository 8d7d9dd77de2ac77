/*
 * Plays a campaign dungeon by dungeon, prints a row as each step ends, and judges the pacing
 * afterwards. RunCampaign has one CampaignPlayer found the guild and conquer the road in order,
 * and hands the collected steps to KeepsItsFigures. Giving up on a dungeon returns false at once,
 * before any figure is judged.
 */
#include "pilot/campaign/campaign.h"

#include <cstdio>
#include <vector>

#include "dungeons/definitions/dungeon_info.h"
#include "pilot/campaign/campaign_player.h"
#include "pilot/campaign/road.h"
#include "save/save_file.h"

namespace qm {
namespace {

// What the road to the credits must keep to.
constexpr double kFirstBattleMinutes = 5;
constexpr double kFirstDungeonMinutes = 20;
constexpr double kFewestHoursToTheCredits = 40;
constexpr double kMostHoursToTheCredits = 150;
/// No dungeon may take more than this many times the one before.
constexpr double kLongestStepAfterTheLast = 3;

void PrintHeading() {
  fmt::print("dungeon          play min  clock h  step h  level  attempts    points  recommended\n");
}

void PrintStep(const CampaignPlayer::Step& step) {
  fmt::print("{:<16}{:>9.0f}{:>9.1f}{:>8.1f}", step.dungeon ? step.dungeon->dungeonID : "the mists",
             CampaignPlayer::PlaySeconds() / 60, step.endHours, step.Hours());
  if (step.dungeon) {
    fmt::print("{:>7}{:>10}{:>10}{:>13}", step.level, step.attempts, step.points, step.dungeon->GetSuggestedEP());
    if (step.dungeon->endlessDungeon) fmt::print("  floor {}", step.deepestFloor);
  }
  fmt::print("\n");
  // A campaign runs long, so each row is pushed out as it is made, even when the output goes to a
  // pipe or a file.
  std::fflush(stdout);
}

/// Prints every figure of the road to the credits that does not hold; true when all do.
bool KeepsItsFigures(const std::vector<CampaignPlayer::Step>& steps, const CampaignPlayer& player, bool toTheCredits) {
  bool holds = true;
  // Notes a miss and carries on, so one run reports all the misses and not just the first.
  const auto fault = [&holds](const std::string& what) {
    fmt::print("figure missed: {}\n", what);
    holds = false;
  };
  if (player.firstBattleSeconds / 60 > kFirstBattleMinutes)
    fault(fmt::format("the first battle came after {:.1f} minutes", player.firstBattleSeconds / 60));
  // Hours count from the new game, so founding the guild is included: 0.25 hours is 15 minutes and
  // passes, 0.4 is 24 and misses.
  if (!steps.empty() && steps.front().endHours * 60 > kFirstDungeonMinutes)
    fault(fmt::format("{} fell after {:.1f} minutes", steps.front().dungeon->dungeonID, steps.front().endHours * 60));
  // Starts at the second step, as the first has none before it. After a step of 2 hours the next
  // may take up to 6; one of 7 is reported as 3.5 times as long.
  for (size_t i = 1; i < steps.size(); ++i) {
    if (steps[i].Hours() > kLongestStepAfterTheLast * steps[i - 1].Hours())
      fault(fmt::format("{} took {:.1f} times as long as {}", steps[i].dungeon->dungeonID,
                        steps[i].Hours() / steps[i - 1].Hours(), steps[i - 1].dungeon->dungeonID));
  }
  if (toTheCredits) {
    const double hours = steps.back().endHours;
    if (hours < kFewestHoursToTheCredits || hours > kMostHoursToTheCredits)
      fault(fmt::format("the credits came after {:.1f} hours", hours));
  }
  return holds;
}

}  // namespace

bool RunCampaign(const PilotOptions& pilotOptions, const CampaignOptions& options) {
  CampaignPlayer player(pilotOptions);
  player.FoundGuild(options.race);
  const std::vector<const DungeonInfo*> road = RoadToTheCredits(options.until);

  PrintHeading();
  std::vector<CampaignPlayer::Step> steps;
  for (const DungeonInfo* dungeon : road) {
    steps.push_back(player.Conquer(*dungeon));
    PrintStep(steps.back());
    if (steps.back().fell) continue;
    fmt::print("gave up at {} after {:.1f} hours\n", dungeon->dungeonID, player.ClockHours());
    return false;
  }
  // Read before playing on, which moves the clock past the moment of the credits.
  const bool credits = SaveFile::Instance->sawEndCredits;
  const double creditsHours = player.ClockHours();
  bool holds = KeepsItsFigures(steps, player, credits);
  // The call stands before `holds` so that the rest is played even when a figure was already
  // missed; the other way round, && would skip it.
  if (credits && options.until.empty()) holds = player.PlayPastTheCredits(PrintStep) && holds;

  fmt::print("won {} of {} attempts at the recommended points\n", player.winsAtStrength, player.attemptsAtStrength);
  fmt::print("first battle after {:.1f} minutes\n", player.firstBattleSeconds / 60);
  fmt::print("{} after {:.1f} hours\n", credits ? "credits reached" : "stopped short of the credits", creditsHours);
  return holds;
}

}  // namespace qm
