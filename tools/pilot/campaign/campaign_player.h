#pragma once

#include <functional>
#include <string_view>

#include "pilot/pilot.h"

namespace qm {

struct DungeonInfo;

/// A sensible player of a new game, with nothing granted: founds the guild, tries dungeons live, trains on
/// expeditions after a defeat until the parties have the recommended points, and keeps house in between. The campaign
/// and the strength measure both play through it.
class CampaignPlayer {
 public:
  /// What one dungeon took, on the clock since the new game began.
  struct Step {
    const DungeonInfo* dungeon = nullptr;
    double startHours = 0;
    double endHours = 0;
    int level = 0;
    int attempts = 0;
    int points = 0;
    bool fell = false;
    /// Of an endless dungeon, the deepest floor of its first visit.
    int deepestFloor = 0;
    double Hours() const { return endHours - startHours; }
  };

  explicit CampaignPlayer(const PilotOptions& options) : pilot_(options) {}

  void FoundGuild(std::string_view raceID);
  /// Tries the dungeon, and trains after each defeat, until it falls or the player gives up. The step begins where
  /// the last one ended, the first with the new game.
  Step Conquer(const DungeonInfo& dungeon);
  /// One live visit of an endless dungeon, as deep as the party gets.
  Step Explore(const DungeonInfo& dungeon);
  /// After the credits, as a keen player who now honours the gods: through the mists, then a first visit to every
  /// dungeon beyond, the weakest open one first. Hands over each step, the mists as one without a dungeon, and
  /// is false when the player gives up.
  bool PlayPastTheCredits(const std::function<void(const Step&)>& onStep);

  double ClockHours() const { return (PlaySeconds() + secondsAway_) / 3600; }
  static double PlaySeconds();
  /// The expedition points of the parties that go into the dungeon.
  static int PointsFor(const DungeonInfo& dungeon);
  /// Of the first one or more parties.
  static int PointsOfParties(int parties);

  /// Called in town after every stay, with the game as it stands.
  std::function<void()> afterStay;
  /// Lets the player use the gods, the shrines and the god ability, as a keen player does after the credits.
  bool honoursGods = false;

  double firstBattleSeconds = 0;
  /// Attempts made with at least the recommended points.
  int attemptsAtStrength = 0;
  int winsAtStrength = 0;

  /// A live visit of the dungeon by its parties, and a stay in town after it; whether they won it.
  bool RunLive(const DungeonInfo& dungeon);
  /// The visit alone, which leaves the player on the world map.
  bool Visit(const DungeonInfo& dungeon);

 private:
  /// Honours the gods until every one has the plus level that opens the mists, gathering what it lacks, and opens
  /// them. False when the player gives up.
  bool PassTheMists();
  void LeaveTheCredits();
  void Prepare(const DungeonInfo& dungeon, int firstParty);
  /// To `ground`, or else each party to the deepest dungeon that it is strong enough for.
  void SendExpeditions(int atLeastSeconds, const DungeonInfo* ground = nullptr);
  void Train(const DungeonInfo* ground = nullptr);
  /// Waits for the results screen and leaves it; how many visits were won.
  int AwaitResults();
  void ReturnToTown();

  Pilot pilot_;
  double secondsAway_ = 0;
  double lastStepHours_ = 0;
  int deepestFloor_ = 0;
};

}  // namespace qm
