#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "characters/character_types.h"
#include "items/storehouse_room.h"

namespace qm {

class Expedition;
struct DungeonInfo;
struct ItemInfo;
struct MonsterInfo;

/// Turns the time an expedition was away into simulated ten-minute runs, and those into rewards. The work comes in
/// small pieces, to be called in the order they are declared, so that it can be spread over frames.
class ExpeditionResolution {
 public:
  explicit ExpeditionResolution(std::shared_ptr<Expedition> expedition);

  /// Starts the run report and weighs the party against the dungeon. Returns the number of runs.
  int SetUp();
  void SimulateRun(int index);
  /// Returns the number of members who are there to be trained.
  int MusterParty();
  void TrainMember(int index);
  /// Returns the number of items found.
  int DrawDrops();
  /// Stows the item, unless the filter catches it or a save would have no room for it: then it is sold.
  void MakeItem(int index);
  /// Stows the materials, pays out defeats, mastery and currency, completes the report and ends the expedition.
  void Finish();

  /// False once another game has been opened under it.
  bool IsStillInTheGame() const;

 private:
  /// What one run, or all of them, yielded.
  struct Yield {
    std::int64_t defeatsPerKind = 0;
    std::int64_t survivalRepeats = 0;
    std::int64_t skillRepeats = 0;
    std::int64_t items = 0;
    std::int64_t mastery = 0;
    std::int64_t currency = 0;
  };

  Yield DrawRunYield() const;
  void CreditDefeats(const MonsterInfo& monster, int amount) const;
  void PayMastery() const;

  std::shared_ptr<Expedition> expedition_;
  const DungeonInfo* dungeon_ = nullptr;
  std::vector<CharacterPtr> party_;
  int timeElapsed_ = 0;
  int dungeonRuns_ = 0;
  float successChance_ = 0;
  float scaledBattleTime_ = 0;
  int battlesPerRun_ = 0;
  int highestLevel_ = 1;
  int successes_ = 0;
  int fails_ = 0;
  Yield total_;
  std::vector<const ItemInfo*> gainedItems_;
  StorehouseRoom room_;
};

}  // namespace qm
