#include "pilot/campaign/campaign.h"

#include <algorithm>
#include <cstdio>

#include "characters/character.h"
#include "characters/character_maker.h"
#include "characters/definitions/race_info.h"
#include "combat/battle/battle_manager.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/expeditions/expedition_manager.h"
#include "dungeons/ids/dungeon_ids.h"
#include "dungeons/run/dungeon_manager.h"
#include "dungeons/run/dungeoning_menu.h"
#include "dungeons/ui/preparation/dungeon_view_menu.h"
#include "dungeons/ui/results/dungeon_results_menu.h"
#include "dungeons/ui/world_map/dungeon_select_menu.h"
#include "engine/core/lists.h"
#include "frame/gameplay_manager.h"
#include "frame/ids/menu_ids.h"
#include "frame/menu_manager.h"
#include "guild/town/town_manager.h"
#include "pilot/campaign/housekeeping.h"
#include "pilot/commands.h"
#include "pilot/object_path.h"
#include "pilot/pilot.h"
#include "save/save_file.h"

namespace qm {
namespace {

constexpr double kHour = 3600;
/// The player's choices take the pilot no time, so it lets about as much pass as a person would need.
constexpr double kSecondsToFoundAGuild = 120;
constexpr double kSecondsInTown = 45;
/// After a defeat the parties go away for this share of the time so far, rounded up to a length on offer.
constexpr double kTrainingShare = 0.06;
constexpr double kHoursBeforeGivingUp = 400;
constexpr int kLastTier = 10;
constexpr int kAttemptsBeforeGivingUp = 60;

constexpr std::string_view kToTheStory = R"(until menu TitleMenu
press title/titlePanel
press title/slot[0]/open
press worldSettings/confirm
press worldSettings/yes
until visible cutscene)";

constexpr std::string_view kToTheTown = R"(press hero/confirm
press hero/yes
press guild/confirm
press guild/yes
until visible tutorial
press tutorial/skip
press home/guildhouse
press home/upgradeButton
press home/storehouse
press home/upgradeButton)";

int PartiesFor(const DungeonInfo& dungeon) { return dungeon.bossDungeon ? 3 : 1; }

int PointsOfParty(int loadout) {
  int points = 0;
  for (const int id : SaveFile::Instance->partyLoadouts.at(loadout).characterIDs) {
    if (const CharacterPtr member = SaveFile::Instance->GetCharacterInRoster(id))
      points += member->totalExpeditionPoints;
  }
  return points;
}

int PartiesInGuild() { return std::max(Count(SaveFile::Instance->characterRoster) / PartyLoadout::kSize, 1); }

/// The deepest cleared dungeon whose recommended points the party has, or else the first.
const DungeonInfo& TrainingGroundFor(int loadout) {
  const DungeonManager& dungeons = *DungeonManager::Instance;
  const DungeonInfo* ground = dungeons.dungeonDatabase.front();
  for (const DungeonInfo* dungeon : dungeons.dungeonDatabase) {
    if (dungeons.HasDungeonBeenCleared(dungeon->dungeonID) && dungeon->GetSuggestedEP() <= PointsOfParty(loadout))
      ground = dungeon;
  }
  return *ground;
}

class Campaign {
 public:
  explicit Campaign(const PilotOptions& options) : pilot_(options) {}

  void FoundGuild(std::string_view raceID);
  /// Tries the dungeon, and trains after each defeat, until it falls. Prints its row either way.
  bool Conquer(const DungeonInfo& dungeon);
  double ClockHours() const { return (PlaySeconds() + secondsAway_) / kHour; }

  double firstBattleSeconds = 0;
  /// Attempts made with at least the recommended points.
  int attemptsAtStrength = 0;
  int winsAtStrength = 0;

 private:
  static double PlaySeconds();
  DungeonViewMenu& Prepare(const DungeonInfo& dungeon, int firstParty);
  void RunLive(const DungeonInfo& dungeon);
  void SendExpeditions(int atLeastSeconds);
  void AwaitResults();
  void ReturnToTown();

  Pilot pilot_;
  double secondsAway_ = 0;
};

double Campaign::PlaySeconds() {
  const SaveFile& save = *SaveFile::Instance;
  return save.totalPlayTimeHours * kHour + save.totalPlayTimeMinutes * 60 + save.totalPlayTimeSeconds;
}

void Campaign::FoundGuild(std::string_view raceID) {
  RunScript(pilot_, Script::Parse(kToTheStory));
  const auto& races = CharacterMaker::Instance->characterRaceDatabase;
  const auto race = raceID.empty() ? races.begin() : std::ranges::find(races, raceID, &RaceInfo::GetID);
  if (race == races.end()) throw Error("no race '{}'", raceID);

  while (!FindObjects("cutscene").empty()) {
    pilot_.hands.Press("cutscene");
    pilot_.Wait(2);
  }
  pilot_.hands.Press(fmt::format("hero/raceChoices[{}]", race - races.begin()));
  RunScript(pilot_, Script::Parse(kToTheTown));
  pilot_.Wait(kSecondsToFoundAGuild);
  KeepHouse();
}

DungeonViewMenu& Campaign::Prepare(const DungeonInfo& dungeon, int firstParty) {
  const int parties = std::min(PartiesFor(dungeon), PartiesInGuild());
  SaveFile::Instance->currentPartyIndices = {firstParty, parties > 1 ? 2 : 0, parties > 2 ? 3 : 0};
  DungeonSelectMenu::SelectDungeonIfThereIsRoom(dungeon);
  DungeonViewMenu& preparation = *MenuManager::Instance->dungeonViewMenu;
  if (!preparation.IsShown()) throw Error("the storehouse has no room for an outing to {}", dungeon.dungeonID);
  while (preparation.currentDungeonVisitChoice != 0) preparation.ButtonDecreaseDungeonVisits();
  return preparation;
}

void Campaign::AwaitResults() {
  const auto isOver = [this] {
    if (firstBattleSeconds == 0 && BattleManager::Instance->IsBattleHappening()) firstBattleSeconds = PlaySeconds();
    return pilot_.CurrentMenu() == MenuId::kDungeonResultsMenu;
  };
  if (!pilot_.Await(isOver, kHour)) throw Error("no results after an hour on {}", pilot_.CurrentMenu());
  MenuManager::Instance->dungeonResultsMenu->ButtonExit();
}

void Campaign::RunLive(const DungeonInfo& dungeon) {
  Prepare(dungeon, 1).ButtonGoToDungeon();
  // A speed that is still locked is refused.
  for (int speed = 1; speed <= GameplayManager::kHighestSpeed; ++speed)
    DungeoningMenu::Instance->ChangeSpeed(speed, false);
  AwaitResults();
  ReturnToTown();
}

void Campaign::SendExpeditions(int atLeastSeconds) {
  int seconds = 0;
  for (int party = 1; party <= PartiesInGuild(); ++party) {
    DungeonViewMenu& preparation = Prepare(TrainingGroundFor(party), party);
    while (preparation.dungeonExpeditionTime < atLeastSeconds) preparation.ButtonIncreaseDungeonVisits();
    seconds = preparation.dungeonExpeditionTime;
    preparation.ButtonSendOnExpedition();
    preparation.ButtonCloseExpeditionPanel();
  }
  pilot_.platform.now = pilot_.platform.now.AddSeconds(seconds);
  secondsAway_ += seconds;
  for (const auto& expedition : std::vector(SaveFile::Instance->expeditions)) {
    MenuManager::Instance->GoToMenu(MenuId::kExpeditionsMenu);
    pilot_.Wait(2);
    ExpeditionManager::Instance->ConvertExpeditionToDungeonData(expedition);
    AwaitResults();
  }
  ReturnToTown();
}

void Campaign::ReturnToTown() {
  if (SaveFile::Instance->sawEndCredits) return;
  KeepHouse();
  MenuManager::Instance->GoToMenu(MenuId::kHomeMenu);
  pilot_.Wait(kSecondsInTown);
}

bool Campaign::Conquer(const DungeonInfo& dungeon) {
  const double startHours = ClockHours();
  int attempts = 0, level = 0, points = 0;
  bool hasFallen = false;
  while (attempts < kAttemptsBeforeGivingUp && ClockHours() < kHoursBeforeGivingUp) {
    level = SaveFile::Instance->characterRoster.front()->GetOverallLevel();
    points = 0;
    for (int party = 1; party <= std::min(PartiesFor(dungeon), PartiesInGuild()); ++party)
      points += PointsOfParty(party);
    ++attempts;
    RunLive(dungeon);
    hasFallen = DungeonManager::Instance->HasDungeonBeenCleared(dungeon.dungeonID);
    if (points >= dungeon.GetSuggestedEP()) {
      ++attemptsAtStrength;
      if (hasFallen) ++winsAtStrength;
    }
    if (hasFallen) break;

    if (TownManager::Instance->AreExpeditionsUnlocked()) {
      SendExpeditions(static_cast<int>(kTrainingShare * ClockHours() * kHour));
    } else if (dungeon.requiredDungeon) {
      RunLive(TrainingGroundFor(1));
    }
  }
  fmt::print("{:<14}{:>9.0f}{:>9.1f}{:>8.1f}{:>7}{:>10}{:>9}{:>13}\n", dungeon.dungeonID, PlaySeconds() / 60,
             ClockHours(), ClockHours() - startHours, level, attempts, points, dungeon.GetSuggestedEP());
  std::fflush(stdout);
  return hasFallen;
}

std::vector<const DungeonInfo*> RoadTo(const DungeonInfo& goal) {
  std::vector<const DungeonInfo*> road;
  for (const DungeonInfo* dungeon = &goal; dungeon; dungeon = dungeon->requiredDungeon)
    road.insert(road.begin(), dungeon);
  return road;
}

}  // namespace

bool RunCampaign(const PilotOptions& pilotOptions, const CampaignOptions& options) {
  Campaign campaign(pilotOptions);
  campaign.FoundGuild(options.race);
  const DungeonInfo* goal =
      DungeonManager::Instance->GetDungeon(options.until.empty() ? DungeonId::kBossDungeon10 : options.until);
  if (!goal) throw Error("no dungeon '{}'", options.until);
  if (goal->dungeonTier > kLastTier || goal->endlessDungeon || goal->expeditionOnlyDungeon)
    throw Error("'{}' is not on the way to the credits", options.until);

  fmt::print("dungeon        play min  clock h  step h  level  attempts   points  recommended\n");
  for (const DungeonInfo* dungeon : RoadTo(*goal)) {
    if (campaign.Conquer(*dungeon)) continue;
    fmt::print("gave up at {} after {:.1f} hours\n", dungeon->dungeonID, campaign.ClockHours());
    return false;
  }
  fmt::print("won {} of {} attempts at the recommended points\n", campaign.winsAtStrength, campaign.attemptsAtStrength);
  fmt::print("first battle after {:.1f} minutes\n", campaign.firstBattleSeconds / 60);
  fmt::print("{} after {:.1f} hours\n",
             SaveFile::Instance->sawEndCredits ? "credits reached" : "stopped short of the credits",
             campaign.ClockHours());
  return true;
}

}  // namespace qm
