/// Random parties through every dungeon. The pilot fails a test on anything that is logged as a warning or an error.

#include <malloc.h>

#include <cmath>

#include "characters/definitions/perk_info.h"
#include "characters/ids/stat_ids.h"
#include "combat/abilities/ability_database.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/floor/dungeon_map.h"
#include "engine/core/enum_names.h"
#include "engine/data/definitions.h"
#include "engine/scene/scene.h"
#include "frame/extensions.h"
#include "items/equip_item_object.h"
#include "items/equip_maker.h"
#include "items/item_database.h"
#include "live_run_test.h"
#include "support/mid_game.h"

namespace qm {
namespace {

enum class Region { Dungeons, Lairs, Rift };
QM_ENUM_NAMES(Region, Dungeons, Lairs, Rift);

// Shared by both suites, so a region added here is soaked for pace and for growth alike.
const auto kEveryRegion = testing::Values(Region::Dungeons, Region::Lairs, Region::Rift);

// Counts the object itself as well: a leaf gives 1, a parent of two leaves gives 3.
int CountObjects(const Object& object) {
  int count = 1;
  for (const auto& child : object.Children()) count += CountObjects(*child);
  return count;
}

class SoakTest : public LiveRunTest {
 protected:
  SoakTest() { BattleManager::Instance->stalemateTime = 40; }

  static const std::vector<const DungeonInfo*>& DungeonsOf(Region region) {
    if (region == Region::Rift) return Dungeons().postgameDungeonDatabase;
    return region == Region::Lairs ? Dungeons().bossDungeonDatabase : Dungeons().dungeonDatabase;
  }

  // Draws among the kinds of this slot and exactly this tier. On about three rolls in ten, unique
  // legendaries of other tiers stay in the draw too, though never for the utility slot. At least
  // one kind must be left, since the drawn item is dereferenced.
  static EquipPtr RollPiece(EquipSlot slot, int tier) {
    // A copy, because the filter below erases from it and the database must stay whole.
    std::vector<const EquipItemInfo*> kinds = ItemDatabase::Instance->equipItemDatabaseList;
    const bool unique = slot != EquipSlot::Utility && Helper::RollChance(0.3f);
    std::erase_if(kinds, [&](const EquipItemInfo* kind) {
      return kind->equipSlot != slot || (kind->tier != tier && !(unique && kind->isUniqueLegendary));
    });
    return EquipMaker::Instance->GenerateNewEquipFromSpecificEquip(*Extensions::GetRandomItem(kinds), false, 5);
  }

  // Tiers outside 1 to kHighestTier are clamped first, so a dungeon of tier 0 is met with tier 1
  // gear. The level grows with the square of the tier: tier 1 gives 13, tier 3 gives 37.
  static void RollGuildFor(const DungeonInfo& dungeon) {
    const int tier = std::clamp(dungeon.dungeonTier, 1, kHighestTier);
    BuildMidGame(
        {.members = dungeon.bossDungeon ? 9 : 3, .items = 0, .tier = tier, .memberLevel = 3 * tier * tier + 10});
    for (const CharacterPtr& member : Save().characterRoster) {
      // Equip slots count from 1 and include the last. Each pass also draws a perk, so a member
      // gets as many draws as there are slots, and the same perk can come up twice.
      for (int slot = 1; slot <= Character::kEquipSlotCount; ++slot) {
        member->EquipEquipment(RollPiece(static_cast<EquipSlot>(slot), tier));
        member->AddPerk(Extensions::GetRandomItem(Definitions::Current().All<PerkInfo>())->perkID);
      }
      // Slot 0 is left as it was; the random abilities start at 1.
      for (int slot = 1; slot < Character::kAbilitySlotsPerRow; ++slot) {
        member->EquipAbility(*Extensions::GetRandomItem(AbilityDatabase::Instance->abilityDatabaseList), slot);
      }
    }
    for (const int pack : {0, 1}) {
      for (EquipPtr& item : Save().utilityLoadouts[pack].utilityItems) item = RollPiece(EquipSlot::Utility, tier);
    }
    Save().autoLoseStalematesOption = true;
  }

  // Runs inside the condition that EveryRunEnds waits on, so a value that is wrong for a moment in
  // mid-run is caught too. The limits themselves are allowed: 0 and 100 of 100 pass, 101 throws.
  static void CheckBounds() {
    for (const bool players : {true, false}) {
      for (const CharacterCard* card : DungeonManager::FillTempCharacterList(players, true)) {
        const Character& one = *card->characterOnCard;
        if (one.lifeCurrent < 0 || one.lifeCurrent > one.GetTotalStatInt(StatId::kMaximumLife) ||
            one.barrierCurrent < 0 || one.barrierCurrent > one.GetTotalStatInt(StatId::kMaximumBarrier)) {
          throw Error("{} has {} life and {} barrier", one.characterName, one.lifeCurrent, one.barrierCurrent);
        }
      }
    }
    // NaN is not equal even to itself, so it takes isnan to find it.
    if (std::isnan(Dungeons().dungeonRoamer->Owner().Rotation().w)) throw Error("the party faces nowhere");
  }

  static void SendRandomParty(const DungeonInfo& dungeon, int visits, int firstFloor, int speed) {
    RollGuildFor(dungeon);
    Dungeons().AddDungeonLevel(dungeon.dungeonID, 40);
    StartLiveRun(dungeon.dungeonID, visits, firstFloor);
    Screen().ChangeSpeed(speed, false);
  }
};

/// The parameters are the speed, the frames a second and the region.
class PaceSoak : public SoakTest, public testing::WithParamInterface<std::tuple<int, int, Region>> {};

TEST_P(PaceSoak, EveryRunEnds) {
  const auto [speed, framesPerSecond, region] = GetParam();
  // The length of one frame: 5 a second gives 0.2 seconds.
  platform.frameSeconds = 1.0f / static_cast<float>(framesPerSecond);
  for (const DungeonInfo* dungeon : DungeonsOf(region)) {
    SCOPED_TRACE(dungeon->dungeonID);
    // From the top of an endless dungeon, a strong party would go on for hours.
    SendRandomParty(*dungeon, 1, region == Region::Rift ? std::max(dungeon->floors - 2, 1) : 1, speed);
    // The comma runs the check at each poll and hands on the second operand alone. A run that does
    // not end leaves the test here, so that the next dungeon is not started on top of it.
    ASSERT_TRUE(Await([] { return CheckBounds(), !Dungeons().IsInADungeon(); }, 10000));
    // One visit was asked for, so there must be one outcome, won or lost.
    EXPECT_EQ(RunReport().successes + RunReport().fails, 1);
  }
}

// Two speeds, three frame rates and three regions make 18 tests, with names such as
// DungeonsAtSpeed1And5Fps.
INSTANTIATE_TEST_SUITE_P(Soak, PaceSoak,
                         testing::Combine(testing::Values(1, 5), testing::Values(5, 30, 120), kEveryRegion),
                         [](const auto& info) {
                           return fmt::format("{}AtSpeed{}And{}Fps", EnumName(std::get<2>(info.param)),
                                              std::get<0>(info.param), std::get<1>(info.param));
                         });

class GrowthSoak : public SoakTest, public testing::WithParamInterface<Region> {
 protected:
  /// The objects in the scene and the bytes in use as that visit begins.
  std::pair<int, size_t> MeasureAtVisit(int visit) {
    // Waits for the exact number, so visits have to be measured in rising order.
    if (!Await([&] { return Dungeons().currentDungeonVisitNumber == visit; }, 3000)) throw Error("no visit {}", visit);
    Step();
    // What the party has won, and the floor in hand, may differ.
    Save().inventory.ResetInventory();
    RunReport().itemsGained.clear();
    RunReport().dungeonLogs.clear();
    // The objects of the current floor are taken out of the count, as floors differ in size. Its
    // bytes are not: uordblks is what the heap has handed out in total, which the byte limit below
    // has to allow for.
    return {CountObjects(Dungeons().GetScene().Root()) - CountObjects(Dungeons().currentDungeonMap->Owner()),
            mallinfo2().uordblks};
  }
};

// The first visits serve as a warm-up. The ten from 6 to 16 may then add 100 objects together, so
// 11 left behind at each visit, 110 in all, would fail.
TEST_P(GrowthSoak, NothingPilesUpFromVisitToVisit) {
  platform.frameSeconds = 0.2f;
  for (const DungeonInfo* dungeon : DungeonsOf(GetParam())) {
    SCOPED_TRACE(dungeon->dungeonID);
    SendRandomParty(*dungeon, 100, std::max(dungeon->floors, 1), 5);
    const auto [earlyObjects, earlyBytes] = MeasureAtVisit(6);
    const auto [lateObjects, lateBytes] = MeasureAtVisit(16);
    // A floor is some six hundred objects; the pools of numbers and effects may still fill a little.
    EXPECT_LE(lateObjects, earlyObjects + 100);
    EXPECT_LE(lateBytes, earlyBytes + 1'000'000);
  }
}

INSTANTIATE_TEST_SUITE_P(Soak, GrowthSoak, kEveryRegion,
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
}  // namespace qm
