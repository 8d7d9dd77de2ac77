#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/error.h"
#include "frame/ids/menu_ids.h"
#include "frame/menu_manager.h"
#include "items/item_object.h"
#include "pilot/campaign/campaign.h"
#include "pilot/campaign/campaign_player.h"
#include "pilot/campaign/road.h"
#include "save/save_file.h"
#include "save/save_manager.h"

namespace qm {
namespace {

constexpr int kSeeds = 3;
/// The strengths measured, as shares of the recommended points; the first and the last are those that must hold.
constexpr std::array kShares = {1.0, 0.9, 0.8, 0.7, 0.6, 1.0 / 3};
/// A stay further off the points wanted than this share sends nobody, as the shares lie only a tenth apart.
constexpr double kFurthestOff = 0.1;
/// A party at the recommended points must win more often than this, and one at a third of them less often.
constexpr double kWinsThatCount = 0.5;

/// The game after a stay in town, and the points of its first party and of its first three.
struct Stay {
  std::string game;
  int onePartyPoints = 0;
  int threePartyPoints = 0;
  int PointsFor(const DungeonInfo& dungeon) const { return dungeon.bossDungeon ? threePartyPoints : onePartyPoints; }
};

struct Tally {
  int visits = 0;
  int wins = 0;
  /// Of the points sent to those wanted, summed over visits.
  double shareSum = 0;
};

/// Every dungeon that can be won, the dungeons first and then the lairs, each list in the order of the world map.
std::vector<const DungeonInfo*> MeasuredDungeons() {
  const DungeonManager& dungeons = *DungeonManager::Instance;
  std::vector<const DungeonInfo*> measured = dungeons.dungeonDatabase;
  for (const auto* list : {&dungeons.bossDungeonDatabase, &dungeons.postgameDungeonDatabase})
    measured.insert(measured.end(), list->begin(), list->end());
  std::erase_if(measured, [](const DungeonInfo* dungeon) { return dungeon->endlessDungeon; });
  return measured;
}

const Stay& NearestStay(const std::vector<Stay>& stays, const DungeonInfo& dungeon, double points) {
  if (stays.empty()) throw Error("the campaign never stayed in town");
  const Stay* nearest = &stays.front();
  const auto distance = [&](const Stay& stay) {
    return std::abs(std::log(std::max(stay.PointsFor(dungeon), 1) / points));
  };
  for (const Stay& stay : stays) {
    if (distance(stay) < distance(*nearest)) nearest = &stay;
  }
  return *nearest;
}

void Restore(const std::string& game) {
  ItemObject::ResetNextInternalItemID();
  SaveManager::Instance->LoadData(SaveManager::ParseDocument(game).get());
  SaveFile::Instance->UpdateExpeditionsAfterLoad();
  MenuManager::Instance->GoToMenu(MenuId::kHomeMenu);
  SaveFile::Instance->UpdateAllCharacters();
}

}  // namespace

bool MeasureStrength(const PilotOptions& pilotOptions, const CampaignOptions& options) {
  std::map<std::pair<std::string, size_t>, Tally> tallies;
  // Names and points outlive the game that each seed plays.
  std::vector<std::pair<std::string, int>> measured;
  for (int seed = 0; seed < kSeeds; ++seed) {
    PilotOptions seedOptions = pilotOptions;
    seedOptions.seed += seed;
    CampaignPlayer player(seedOptions);
    std::vector<Stay> stays;
    player.afterStay = [&stays] {
      stays.push_back({SaveManager::Instance->GetSaveData(), CampaignPlayer::PointsOfParties(1),
                       CampaignPlayer::PointsOfParties(3)});
    };
    player.FoundGuild(options.race);
    bool onTheRoad = true;
    for (const DungeonInfo* dungeon : RoadToTheCredits(options.until)) {
      onTheRoad = onTheRoad && player.Conquer(*dungeon).fell;
    }
    if (onTheRoad && options.until.empty()) player.PlayPastTheCredits([](const CampaignPlayer::Step&) {});
    // Each visit goes with the parties, god ability included, as they stood.
    player.afterStay = nullptr;
    player.honoursGods = false;

    measured.clear();
    for (const DungeonInfo* dungeon : MeasuredDungeons()) {
      measured.emplace_back(dungeon->dungeonID, dungeon->GetSuggestedEP());
      for (size_t share = 0; share < kShares.size(); ++share) {
        const double wanted = kShares[share] * dungeon->GetSuggestedEP();
        const Stay& stay = NearestStay(stays, *dungeon, wanted);
        if (std::abs(stay.PointsFor(*dungeon) / wanted - 1) > kFurthestOff) continue;
        Tally& tally = tallies[{dungeon->dungeonID, share}];
        for (int visit = 0; visit < options.visits; ++visit) {
          Restore(stay.game);
          ++tally.visits;
          tally.shareSum += stay.PointsFor(*dungeon) / wanted;
          if (player.Visit(*dungeon)) ++tally.wins;
        }
      }
      fmt::print(stderr, "seed {}: {} measured\n", seedOptions.seed, dungeon->dungeonID);
    }
  }

  bool holds = true;
  fmt::print("wins of parties sent with a share of the recommended points, and the share that they had\n");
  fmt::print("dungeon         recommended");
  for (const double share : kShares) fmt::print("{:>21.2f}", share);
  fmt::print("\n");
  for (const auto& [dungeonID, recommended] : measured) {
    fmt::print("{:<16}{:>11}", dungeonID, recommended);
    for (size_t share = 0; share < kShares.size(); ++share) {
      const Tally& tally = tallies[{dungeonID, share}];
      if (tally.visits == 0) {
        fmt::print("{:>21}", "nobody");
        continue;
      }
      const double rate = static_cast<double>(tally.wins) / tally.visits;
      fmt::print("{:>8} {:>4.0f}% at {:.2f}", fmt::format("{}/{}", tally.wins, tally.visits), 100 * rate,
                 tally.shareSum / tally.visits);
      if ((share == 0 && rate <= kWinsThatCount) || (share + 1 == kShares.size() && rate >= kWinsThatCount))
        holds = false;
    }
    fmt::print("\n");
  }
  fmt::print("{}\n", holds ? "the recommended points win most visits, and a third of them loses most"
                           : "figure missed: a strength wins or loses too rarely");
  return holds;
}

}  // namespace qm
