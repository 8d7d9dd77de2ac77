/*
 * Drives the real game through its menus as one player and keeps the time this takes. Conquer
 * alternates live visits with training, and both end in AwaitResults, which watches the run and
 * leaves the results screen, and then in ReturnToTown, which keeps house and calls afterStay. Time
 * comes from two sources: the save's own play time, and secondsAway_, which grows when expeditions
 * make the platform's clock jump. lastStepHours_ links the steps, so that time spent between two
 * dungeons is charged to the later one. The guild must be founded before anything else is called.
 */
#include "pilot/campaign/campaign_player.h"

#include <algorithm>

#include "characters/character.h"
#include "characters/character_maker.h"
#include "characters/definitions/race_info.h"
#include "combat/battle/battle_manager.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/expeditions/expedition_manager.h"
#include "dungeons/run/dungeon_manager.h"
#include "dungeons/run/dungeoning_menu.h"
#include "dungeons/ui/preparation/dungeon_view_menu.h"
#include "dungeons/ui/results/dungeon_results_menu.h"
#include "dungeons/ui/world_map/dungeon_select_menu.h"
#include "dungeons/ui/world_map/mist_gate.h"
#include "engine/core/lists.h"
#include "frame/gameplay_manager.h"
#include "frame/ids/menu_ids.h"
#include "frame/menu_manager.h"
#include "guild/gods/gods_manager.h"
#include "guild/town/town_manager.h"
#include "pilot/campaign/housekeeping.h"
#include "pilot/campaign/offerings.h"
#include "pilot/campaign/road.h"
#include "pilot/commands.h"
#include "pilot/object_path.h"
#include "save/save_file.h"

namespace qm {
namespace {

constexpr double kHour = 3600;
/// The player's choices take the pilot no time, so it lets about as much pass as a person would need.
constexpr double kSecondsToFoundAGuild = 120;
constexpr double kSecondsInTown = 45;
constexpr double kSecondsAtTheMists = 10;
/// After a defeat the parties go away for this share of the time so far, rounded up to a length on offer.
constexpr double kTrainingShare = 0.03;
constexpr double kHoursBeforeGivingUp = 1000;
constexpr int kAttemptsBeforeGivingUp = 60;
constexpr int kTrainingsBeforeTryingAgain = 30;
constexpr double kShareOfRecommendedToTry = 1;
constexpr int kTrainingsBeforeGivingUpOnTheMists = 40;

constexpr std::string_view kToTheStory = R"(until menu TitleMenu
press title/titlePanel
press title/slot[0]/open
press worldSettings/confirm
press worldSettings/yes
until visible cutscene)";

// Separate from the first script because the cutscene and the choice of race, which depends on the
// options, come between them.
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

// Loadouts are counted from 1 by the callers here. An id that finds no character in the roster
// adds nothing.
int PointsOfParty(int loadout) {
  int points = 0;
  for (const int id : SaveFile::Instance->partyLoadouts.at(loadout).characterIDs) {
    if (const CharacterPtr member = SaveFile::Instance->GetCharacterInRoster(id))
      points += member->totalExpeditionPoints;
  }
  return points;
}

// The division drops a remainder, so leftover members make no further party. A roster smaller than
// one party still counts as 1, which keeps the loops over parties from being empty.
int PartiesInGuild() { return std::max(Count(SaveFile::Instance->characterRoster) / PartyLoadout::kSize, 1); }

/// The deepest cleared dungeon whose recommended points the party has, or else the first. Endless ones are left out,
/// since an expedition there has no end to reach.
const DungeonInfo& TrainingGroundFor(int loadout) {
  // The last match replaces earlier ones, so "deepest" rests on the order of the database. Its
  // first dungeon is the fallback even when it is not cleared.
  const DungeonManager& dungeons = *DungeonManager::Instance;
  const DungeonInfo* ground = dungeons.dungeonDatabase.front();
  for (const DungeonInfo* dungeon : dungeons.dungeonDatabase) {
    if (dungeons.HasDungeonBeenCleared(dungeon->dungeonID) && dungeon->GetSuggestedEP() <= PointsOfParty(loadout))
      ground = dungeon;
  }
  return *ground;
}

}  // namespace

double CampaignPlayer::PlaySeconds() {
  const SaveFile& save = *SaveFile::Instance;
  return save.totalPlayTimeHours * kHour + save.totalPlayTimeMinutes * 60 + save.totalPlayTimeSeconds;
}

int CampaignPlayer::PointsFor(const DungeonInfo& dungeon) { return PointsOfParties(PartiesFor(dungeon)); }

// Asking for more parties than the guild has is allowed: a boss dungeon asks for 3, and a guild
// with two full parties gives the points of loadouts 1 and 2.
int CampaignPlayer::PointsOfParties(int parties) {
  int points = 0;
  for (int party = 1; party <= std::min(parties, PartiesInGuild()); ++party) points += PointsOfParty(party);
  return points;
}

void CampaignPlayer::FoundGuild(std::string_view raceID) {
  RunScript(pilot_, Script::Parse(kToTheStory));
  const auto& races = CharacterMaker::Instance->characterRaceDatabase;
  const auto race = raceID.empty() ? races.begin() : std::ranges::find(races, raceID, &RaceInfo::GetID);
  if (race == races.end()) throw Error("no race '{}'", raceID);

  // The cutscene is pressed on until its object is gone, however many presses that takes, with two
  // seconds between them for it to move on.
  while (!FindObjects("cutscene").empty()) {
    pilot_.hands.Press("cutscene");
    pilot_.Wait(2);
  }
  // The button's index is the race's position in the database, so the choices on screen must stand
  // in the same order.
  pilot_.hands.Press(fmt::format("hero/raceChoices[{}]", race - races.begin()));
  RunScript(pilot_, Script::Parse(kToTheTown));
  pilot_.Wait(kSecondsToFoundAGuild);
  KeepHouse();
}

void CampaignPlayer::Prepare(const DungeonInfo& dungeon, int firstParty) {
  const int parties = std::min(PartiesFor(dungeon), PartiesInGuild());
  // A 0 leaves a place without a party: a boss dungeon visited live by a guild of two parties
  // gives {1, 2, 0}, an ordinary dungeon {1, 0, 0}.
  SaveFile::Instance->currentPartyIndices = {firstParty, parties > 1 ? 2 : 0, parties > 2 ? 3 : 0};
  DungeonSelectMenu::SelectDungeonIfThereIsRoom(dungeon);
  DungeonViewMenu& preparation = *MenuManager::Instance->dungeonViewMenu;
  if (!preparation.IsShown()) throw Error("the storehouse has no room for an outing to {}", dungeon.dungeonID);
  while (preparation.currentDungeonVisitChoice != 0) preparation.ButtonDecreaseDungeonVisits();
}

int CampaignPlayer::AwaitResults() {
  deepestFloor_ = 0;
  // The condition also does the recording: each time it is tested it notes the first battle's time
  // and the deepest floor, which could not be read once the run is over. It therefore has to note
  // them before it compares the menu.
  const auto isOver = [this] {
    if (firstBattleSeconds == 0 && BattleManager::Instance->IsBattleHappening()) firstBattleSeconds = PlaySeconds();
    deepestFloor_ = std::max(deepestFloor_, DungeonManager::Instance->GetCurrentDungeonFloor());
    return pilot_.CurrentMenu() == MenuId::kDungeonResultsMenu;
  };
  if (!pilot_.Await(isOver, 4 * kHour)) throw Error("no results after four hours on {}", pilot_.CurrentMenu());
  // Taken before the results screen is left, so that the count is still this outing's.
  const int won = ExpeditionManager::Instance->dungeonExpeditionData.successes;
  MenuManager::Instance->dungeonResultsMenu->ButtonExit();
  return won;
}

bool CampaignPlayer::RunLive(const DungeonInfo& dungeon) {
  const bool won = Visit(dungeon);
  ReturnToTown();
  return won;
}

bool CampaignPlayer::Visit(const DungeonInfo& dungeon) {
  Prepare(dungeon, 1);
  // The ability is chosen between preparing the visit and setting out on it.
  if (honoursGods) ChooseGodAbility();
  MenuManager::Instance->dungeonViewMenu->ButtonGoToDungeon();
  // A speed that is still locked is refused.
  for (int speed = 1; speed <= GameplayManager::kHighestSpeed; ++speed)
    DungeoningMenu::Instance->ChangeSpeed(speed, false);
  return AwaitResults() > 0;
}

void CampaignPlayer::SendExpeditions(int atLeastSeconds, const DungeonInfo* ground) {
  int seconds = 0;
  for (int party = 1; party <= PartiesInGuild(); ++party) {
    Prepare(ground ? *ground : TrainingGroundFor(party), party);
    DungeonViewMenu& preparation = *MenuManager::Instance->dungeonViewMenu;
    while (preparation.dungeonExpeditionTime < atLeastSeconds) preparation.ButtonIncreaseDungeonVisits();
    seconds = preparation.dungeonExpeditionTime;
    preparation.ButtonSendOnExpedition();
    preparation.ButtonCloseExpeditionPanel();
  }
  // The parties are away at the same time, so the clock jumps once and not once for each: three
  // parties away for one hour cost one hour. The jump is also added to secondsAway_, because
  // ClockHours reads the play time and not the platform's clock.
  pilot_.platform.now = pilot_.platform.now.AddSeconds(seconds);
  secondsAway_ += seconds;
  // Walks a copy of the list, so that the loop stays valid if resolving an expedition takes it out
  // of the save.
  for (const auto& expedition : std::vector(SaveFile::Instance->expeditions)) {
    MenuManager::Instance->GoToMenu(MenuId::kExpeditionsMenu);
    pilot_.Wait(2);
    ExpeditionManager::Instance->ConvertExpeditionToDungeonData(expedition);
    AwaitResults();
  }
  ReturnToTown();
}

void CampaignPlayer::Train(const DungeonInfo* ground) {
  // After 10 hours this asks for about 1,080 seconds, after 100 hours for about three hours.
  // SendExpeditions then takes the first length on offer that is no shorter.
  SendExpeditions(static_cast<int>(kTrainingShare * ClockHours() * kHour), ground);
}

void CampaignPlayer::ReturnToTown() {
  // A visit that ends in the credits stops here, without housekeeping or afterStay, so that the
  // caller finds the credits still open. LeaveTheCredits makes up for the stay later.
  if (pilot_.CurrentMenu() == MenuId::kCreditsMenu) return;
  KeepHouse();
  if (honoursGods) HonourGods();
  MenuManager::Instance->GoToMenu(MenuId::kHomeMenu);
  pilot_.Wait(kSecondsInTown);
  // Comes last, so that the callback sees the game with the housekeeping and the stay behind it.
  if (afterStay) afterStay();
}

void CampaignPlayer::LeaveTheCredits() {
  if (pilot_.CurrentMenu() != MenuId::kCreditsMenu) return;
  MenuManager::Instance->GoToMenu(MenuId::kHomeMenu);
  ReturnToTown();
}

CampaignPlayer::Step CampaignPlayer::Conquer(const DungeonInfo& dungeon) {
  Step step{.dungeon = &dungeon, .startHours = lastStepHours_};
  while (step.attempts < kAttemptsBeforeGivingUp && ClockHours() < kHoursBeforeGivingUp) {
    // Level and points are taken before each attempt, so the finished step tells how strong the
    // parties were when they went into the last one, not what they gained by it.
    step.level = SaveFile::Instance->characterRoster.front()->GetOverallLevel();
    step.points = PointsFor(dungeon);
    ++step.attempts;
    RunLive(dungeon);
    step.fell = DungeonManager::Instance->HasDungeonBeenCleared(dungeon.dungeonID);
    if (step.points >= dungeon.GetSuggestedEP()) {
      ++attemptsAtStrength;
      if (step.fell) ++winsAtStrength;
    }
    if (step.fell) break;

    // As the world map advises, the player trains until the parties have the recommended points, though never for
    // so long that it would not rather try again.
    for (int training = 0; training < kTrainingsBeforeTryingAgain; ++training) {
      // At least one round of training follows a defeat, even when the parties already have the
      // points; otherwise they would go straight back in unchanged.
      if (training > 0 && PointsFor(dungeon) >= kShareOfRecommendedToTry * dungeon.GetSuggestedEP()) break;
      // While expeditions are locked the training is a live visit by the first party. If the
      // dungeon also requires no other, there is no training at all: the rounds run out and it is
      // simply tried again.
      if (TownManager::Instance->AreExpeditionsUnlocked()) {
        Train();
      } else if (dungeon.requiredDungeon) {
        RunLive(TrainingGroundFor(1));
      }
    }
  }
  // Set when the player gives up too, so the next step always begins where this one ended.
  step.endHours = lastStepHours_ = ClockHours();
  return step;
}

CampaignPlayer::Step CampaignPlayer::Explore(const DungeonInfo& dungeon) {
  Step step{.dungeon = &dungeon, .startHours = ClockHours()};
  step.level = SaveFile::Instance->characterRoster.front()->GetOverallLevel();
  step.points = PointsFor(dungeon);
  step.attempts = 1;
  RunLive(dungeon);
  step.deepestFloor = deepestFloor_;
  step.fell = DungeonManager::Instance->HasDungeonBeenCleared(dungeon.dungeonID);
  step.endHours = lastStepHours_ = ClockHours();
  return step;
}

bool CampaignPlayer::PassTheMists() {
  GodsManager& gods = *GodsManager::Instance;
  MenuManager::Instance->GoToMenu(MenuId::kDungeonSelectMenu);
  MistGate& gate = FindObject("worldMap").Require<MistGate>();
  const int plusLevel = gate.godPlusUpgradeRequiredForMists;
  for (int training = 0; !gods.AreAllGodsAtPlusUpgrade(plusLevel); ++training) {
    // Tested before each training, so at most 40 are made, and none when the gods already have the
    // level.
    if (training == kTrainingsBeforeGivingUpOnTheMists || ClockHours() > kHoursBeforeGivingUp) return false;
    // Every party goes where the missing material lies, or else where it trains best.
    Train(DungeonForMissingOffering(plusLevel));
  }
  // Training ends in town, so the map has to be opened again before the gate's buttons are used.
  MenuManager::Instance->GoToMenu(MenuId::kDungeonSelectMenu);
  gate.ButtonTurnOnMistPanel();
  gate.ButtonClearTheMists();
  // The wait may run out without the mists opening, so the save's flag decides afterwards and not
  // the wait's result.
  pilot_.Await([] { return SaveFile::Instance->clearedTheMists; }, kSecondsAtTheMists);
  if (!SaveFile::Instance->clearedTheMists) throw Error("the mists did not open");
  ReturnToTown();
  return true;
}

bool CampaignPlayer::PlayPastTheCredits(const std::function<void(const Step&)>& onStep) {
  // Must be set before the credits are left, since the stay in town that follows already honours
  // the gods.
  honoursGods = true;
  LeaveTheCredits();
  Step mists{.startHours = lastStepHours_};
  mists.fell = PassTheMists();
  mists.endHours = lastStepHours_ = ClockHours();
  // Handed over before the outcome is looked at, so that a failed attempt at the mists is reported
  // as well.
  onStep(mists);
  if (!mists.fell) {
    fmt::print("gave up before the mists after {:.1f} hours\n", ClockHours());
    return false;
  }
  for (const DungeonInfo* dungeon : RoadPastTheCredits()) {
    const Step step = dungeon->endlessDungeon ? Explore(*dungeon) : Conquer(*dungeon);
    onStep(step);
    // An endless dungeon gets its one visit and the road goes on whatever came of it; any other
    // that did not fall ends the campaign.
    if (step.fell || dungeon->endlessDungeon) continue;
    fmt::print("gave up at {} after {:.1f} hours\n", dungeon->dungeonID, ClockHours());
    return false;
  }
  return true;
}

}  // namespace qm
