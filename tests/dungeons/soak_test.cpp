/// Random parties through every dungeon. The pilot fails a test on anything that is logged as a warning or an error.

#include <malloc.h>

#include <cmath>

#include "characters/definitions/perk_info.h"
#include "characters/ids/stat_ids.h"
#include "combat/abilities/ability_database.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/floor/dungeon_map.h"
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

struct Pace {
  int speed;
  int framesPerSecond;
  int lastFloors;
  int everyNthDungeon;  // the slower the pace, the fewer can be afforded
};

int CountObjects(const Object& object) {
  int count = 1;
  for (const auto& child : object.Children()) count += CountObjects(*child);
  return count;
}

class SoakTest : public LiveRunTest, public testing::WithParamInterface<Pace> {
 protected:
  static EquipPtr RollPiece(EquipSlot slot, int tier) {
    std::vector<const EquipItemInfo*> kinds = ItemDatabase::Instance->equipItemDatabaseList;
    const bool unique = slot != EquipSlot::Utility && Helper::RollChance(0.3f);
    std::erase_if(kinds, [&](const EquipItemInfo* kind) {
      return kind->equipSlot != slot || (kind->tier != tier && !(unique && kind->isUniqueLegendary));
    });
    return EquipMaker::Instance->GenerateNewEquipFromSpecificEquip(*Extensions::GetRandomItem(kinds), false, 5);
  }

  static void RollGuildFor(const DungeonInfo& dungeon) {
    const int tier = std::clamp(dungeon.dungeonTier, 1, kHighestTier);
    BuildMidGame(
        {.members = dungeon.bossDungeon ? 9 : 3, .items = 0, .tier = tier, .memberLevel = 3 * tier * tier + 10});
    for (const CharacterPtr& member : Save().characterRoster) {
      for (int slot = 1; slot <= Character::kEquipSlotCount; ++slot) {
        member->EquipEquipment(RollPiece(static_cast<EquipSlot>(slot), tier));
        member->AddPerk(Extensions::GetRandomItem(Definitions::Current().All<PerkInfo>())->perkID);
      }
      for (int slot = 1; slot < Character::kAbilitySlotsPerRow; ++slot) {
        member->EquipAbility(*Extensions::GetRandomItem(AbilityDatabase::Instance->abilityDatabaseList), slot);
      }
    }
    for (const int pack : {0, 1}) {
      for (EquipPtr& item : Save().utilityLoadouts[pack].utilityItems) item = RollPiece(EquipSlot::Utility, tier);
    }
    Save().autoLoseStalematesOption = true;
  }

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
    if (std::isnan(Dungeons().dungeonRoamer->Owner().Rotation().w)) throw Error("the party faces nowhere");
  }

  bool PlayVisit(const DungeonInfo& dungeon, const Pace& pace) {
    Dungeons().AddDungeonLevel(dungeon.dungeonID, 40);
    StartLiveRun(dungeon.dungeonID, 1, std::max(dungeon.floors - pace.lastFloors + 1, 1));
    Screen().ChangeSpeed(pace.speed, false);
    return Await([] { return CheckBounds(), !Dungeons().IsInADungeon(); }, 1500);
  }
};

TEST_P(SoakTest, EveryRunEnds) {
  const Pace pace = GetParam();
  platform.frameSeconds = 1.0f / static_cast<float>(pace.framesPerSecond);
  BattleManager::Instance->stalemateTime = 40;
  std::vector<const DungeonInfo*> dungeons = Dungeons().dungeonDatabase;
  for (const auto* list : {&Dungeons().bossDungeonDatabase, &Dungeons().postgameDungeonDatabase}) {
    dungeons.insert(dungeons.end(), list->begin(), list->end());
  }
  for (int index = pace.everyNthDungeon / 2; index < Count(dungeons); index += pace.everyNthDungeon) {
    SCOPED_TRACE(dungeons[index]->dungeonID);
    RollGuildFor(*dungeons[index]);
    ASSERT_TRUE(PlayVisit(*dungeons[index], pace));
    EXPECT_EQ(RunReport().successes + RunReport().fails, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Paces, SoakTest,
                         testing::Values(Pace{5, 5, 3, 1}, Pace{5, 30, 1, 2}, Pace{5, 120, 1, 7}, Pace{1, 5, 1, 3},
                                         Pace{1, 30, 1, 11}, Pace{1, 120, 1, 30}),
                         [](const auto& info) {
                           return fmt::format("Speed{}At{}Fps", info.param.speed, info.param.framesPerSecond);
                         });

TEST_F(LiveRunTest, NothingPilesUpFromVisitToVisit) {
  platform.frameSeconds = 0.2f;
  Dungeons().AddDungeonLevel("dungeon1", 40);
  StartLiveRun("dungeon1", 100, Dungeons().GetDungeon("dungeon1")->floors);
  Screen().ChangeSpeed(5, false);
  const auto measureAtVisit = [&](int visit) {
    EXPECT_TRUE(Await([&] { return Dungeons().currentDungeonVisitNumber == visit; }, 1000));
    Step();
    // What the party has won, and the floor in hand, may differ.
    Save().inventory.ResetInventory();
    RunReport().itemsGained.clear();
    RunReport().dungeonLogs.clear();
    const int objects =
        CountObjects(Dungeons().GetScene().Root()) - CountObjects(Dungeons().currentDungeonMap->Owner());
    return std::pair(objects, mallinfo2().uordblks);
  };
  const auto [earlyObjects, earlyBytes] = measureAtVisit(8);
  const auto [lateObjects, lateBytes] = measureAtVisit(24);
  // A floor is some six hundred objects; the pools of numbers and effects may still fill a little.
  EXPECT_LE(lateObjects, earlyObjects + 100);
  EXPECT_LE(lateBytes, earlyBytes + 1'000'000);
}

}  // namespace
}  // namespace qm
