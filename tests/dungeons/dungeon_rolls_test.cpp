/*
 * Rolls events, monsters, items and currency from the dungeon definitions and checks which results
 * can occur and how often. Board bonuses, the current floor, the current dungeon and the world
 * rates are shared state that a test sets before it rolls. Some tests repeat a roll until every
 * possible result should have shown up, while the waykin test scripts its random draws.
 */
#include <algorithm>
#include <set>

#include "dungeons/definitions/dungeon_event.h"
#include "dungeons/definitions/item_drop_list_info.h"
#include "guild/guild_fixture.h"
#include "items/item_info.h"
#include "support/scripted_random.h"

namespace qm {
namespace {

class DungeonRolls : public GuildFixture {
 protected:
  static const DungeonInfo& Cellar() { return Find<DungeonInfo>("cellar"); }

  // Draws fifty events and gathers the distinct ones, which is enough for a small pool to show all
  // its members. A null event is recorded as "nothing", so an empty pool can be compared like any
  // other.
  static std::set<std::string> EventsMet() {
    std::set<std::string> met;
    for (int piece = 0; piece < 50; ++piece) {
      const DungeonEvent* event = Cellar().GetRandomEvent();
      met.insert(event ? event->eventID : "nothing");
    }
    return met;
  }
};

TEST_F(DungeonRolls, TheBoardShapesTheEventPool) {
  EXPECT_EQ(EventsMet(), (std::set<std::string>{"herbs", "pit"}));
  SetBonus("negativeeventchance", 1);
  EXPECT_EQ(EventsMet(), std::set<std::string>{"herbs"});
  // A treasure floor replaces the ordinary pool. It offers nothing until the bonus for an
  // additional chest opens it.
  Dungeons().isTreasureFloor = true;
  EXPECT_EQ(EventsMet(), std::set<std::string>{"nothing"});
  SetBonus("additionalbosschest", 1);
  EXPECT_EQ(EventsMet(), std::set<std::string>{"hoard"});
}

TEST_F(DungeonRolls, EachFloorAddsOneKindOfMonster) {
  // Floor 9 still gives two kinds, because the cellar has no third to add.
  const std::pair<int, std::set<std::string>> cases[] = {{1, {"rat"}}, {2, {"rat", "bat"}}, {9, {"rat", "bat"}}};
  for (const auto& [floor, expected] : cases) {
    Dungeons().currentDungeonFloor = floor;
    std::set<std::string> kinds;
    std::set<std::size_t> sizes;
    for (int battle = 0; battle < 30; ++battle) {
      const auto monsters = Cellar().GetCombatEncounter();
      sizes.insert(monsters.size());
      for (const CharacterPtr& monster : monsters) kinds.insert(monster->characterRaceID);
    }
    EXPECT_EQ(kinds, expected) << "floor " << floor;
    EXPECT_EQ(sizes, (std::set<std::size_t>{1, 2, 3}));
  }
}

// On floor 7 a mimic is level 8 in the cellar and 16 in the abyss, while the abyss boss stays at
// the floor's own level. The status effect is given only in the abyss.
TEST_F(DungeonRolls, TheAbyssRaisesAndShieldsItsMimicsAndBosses) {
  Dungeons().currentDungeonFloor = 7;
  EXPECT_EQ(Cellar().GetMimicEncounter().at(0)->GetSkillLevel("level"), 8);
  EXPECT_FALSE(Cellar().GetBossEncounter().at(0)->HasStatusEffect("abyssalaegis"));

  const DungeonInfo& abyss = Find<DungeonInfo>("abyss");
  Dungeons().SetCurrentDungeon(&abyss);
  const CharacterPtr mimic = abyss.GetMimicEncounter().at(0);
  const CharacterPtr boss = abyss.GetBossEncounter().at(0);
  EXPECT_EQ(mimic->GetSkillLevel("level"), 16);
  EXPECT_EQ(boss->GetSkillLevel("level"), 7);
  EXPECT_TRUE(boss->isBoss && boss->HasStatusEffect("abyssalaegis") && mimic->HasStatusEffect("abyssalaegis"));
}

TEST_F(DungeonRolls, RecommendedPointsAreTheMonstersSumInThousands) {
  // The definition is copied, so the changes below stay out of the shared entry.
  DungeonInfo dungeon = Cellar();
  dungeon.bossDungeon = dungeon.overrideMonsterLevels = true;
  dungeon.overrideMonsterLevelRange = {200, 400};
  int sum = 0;
  for (const auto& [id, level] : {std::pair{"rat", 200}, {"bat", 201}, {"ratking", 400}}) {
    sum += CharacterMaker::Instance->CreateMonster(Find<MonsterInfo>(id), level)->totalExpeditionPoints;
  }
  ASSERT_GT(sum, 2000);
  // The suggestion is twice the sum, rounded to a thousand, and so may differ from it by up to
  // 500.
  EXPECT_NEAR(dungeon.GetSuggestedEP(), 2 * sum, 500);
  EXPECT_EQ(dungeon.GetSuggestedEP() % 1000, 0);
}

TEST_F(DungeonRolls, ARollHoldsAtMostElevenItemsUnlessMoreArePromised) {
  ItemDropListInfo list;
  list.droppableItems.assign(20, {&Find<ItemInfo>("plank"), false});
  DungeonInfo dungeon;
  dungeon.itemDropList = &list;
  // The first argument is the chance and the second the promised count. A high chance stops at 11
  // of the 20 rows, a promise of 14 lifts that limit, and a negative chance leaves just the
  // promise.
  EXPECT_EQ(dungeon.GetDroppableItems(100, 2).size(), 11u);
  EXPECT_EQ(dungeon.GetDroppableItems(100, 14).size(), 14u);
  EXPECT_EQ(dungeon.GetDroppableItems(-2, 2).size(), 2u);
}

TEST_F(DungeonRolls, AnExactCountFollowsTheRowsChancesAndEndsWhenNothingCanDrop) {
  const auto items = Cellar().GetExactAmountOfItems(0, 5000);
  ASSERT_EQ(items.size(), 5000u);
  // A weight of 0.25 beside one whole row gives 0.25 / 1.25, a fifth, hence 1000 of 5000. The
  // margin of 120 is about four standard deviations.
  EXPECT_NEAR(std::ranges::count(items, &Find<ItemInfo>("cloak")), 1000, 120) << "a reduced row weighs a quarter";

  Save().worldDropRate = 0;
  // With no row able to drop, the count can never be reached, so the roll has to give up.
  EXPECT_TRUE(Cellar().GetExactAmountOfItems(0, 5).empty());
}

TEST_F(DungeonRolls, CurrencyIsRoundedBeforeAndAfterTheWorldRate) {
  SetBonus("goldfind", 0.5f);
  EXPECT_EQ(Cellar().GetCurrencyAmount(0.1f), 16);
  Save().worldCurrencyRate = 10;
  // The amount is a whole 16 before the rate of 10 multiplies it, hence 160; a fraction carried
  // through could give another last digit.
  EXPECT_EQ(Cellar().GetCurrencyAmount(0.13f), 160);
}

TEST_F(DungeonRolls, AWaykinGathersOneExtraItemARoll) {
  const DungeonEvent& herbs = Find<DungeonEvent>("herbs");
  Hero().equippedPerkIDs[0] = "waykin2";
  Save().partyLoadouts[1].characterIDs = {Hero().characterID, 0, 0};
  Dungeons().currentPartyNumbers = {1};
  {
    // The inner block ends this script before the next one starts, so the living and the dead hero
    // meet the same five draws.
    const ScriptedRandom draws({0.5f, 0.2f, 0.51f, 0.5f, 0.2f});
    EXPECT_EQ(herbs.GetDroppableItems(0).size(), 3u);
  }
  Hero().isDead = true;
  const ScriptedRandom draws({0.5f, 0.2f, 0.51f, 0.5f, 0.2f});
  EXPECT_EQ(herbs.GetDroppableItems(0).size(), 2u);
}

}  // namespace
}  // namespace qm
