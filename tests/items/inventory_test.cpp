/*
 * Pins down how the guild's inventory, loadouts and loot filter behave at their edges, with exact
 * expected values. The tests act on the objects directly and read their fields back, without going
 * through a screen. What a test does not build itself, such as the menus or the save, it reaches
 * through singletons.
 */
#include <gmock/gmock.h>

#include "frame/ids/menu_ids.h"
#include "frame/menu_manager.h"
#include "guild/town/town_manager.h"
#include "items/item_fixture.h"
#include "support/captured_log.h"

namespace qm {
namespace {

struct InventoryTest : ItemFixture {
  Inventory inventory;
};

TEST_F(InventoryTest, StacksShareASlotAndOnlyTheOpenItemShopIgnoresTheCapacity) {
  inventory.inventoryMax = 3;
  inventory.AddItem(Item("ration"), 2);
  inventory.AddItem(Item("ration"));
  inventory.AddItem(Piece("sword"));
  EXPECT_TRUE(inventory.CheckIfCanAddToInventory());
  inventory.AddItem(Piece("sword"));
  // Three rations share one slot and the two swords take one each: 1 + 1 + 1 = 3, which is the
  // maximum set above.
  EXPECT_EQ(inventory.GetInventorySlotsTaken(), 3);

  MenuManager& menus = *MenuManager::Instance;
  menus.currentLocation = TownManager::Instance->GetLocation("shopitems");
  EXPECT_FALSE(inventory.CheckIfCanAddToInventory());
  // Being at the shop is not enough; a full inventory passes the check only once the shopping menu
  // is open as well.
  menus.currentMenuID = MenuId::kShopping;
  EXPECT_TRUE(inventory.CheckIfCanAddToInventory());

  inventory.RemoveMaterials("ration", 2);
  EXPECT_EQ(inventory.GetTotalAmountOfItems(), 3);
}

TEST_F(InventoryTest, CurrencyAndMaterialsStayWithinTheirLimits) {
  inventory.ChangeCurrencyAmount(10);
  // 10 + INT64_MAX does not fit in 64 bits, so the limit has to hold without forming that sum.
  inventory.ChangeCurrencyAmount(INT64_MAX);
  EXPECT_EQ(inventory.currencyAmount, 99'999'999'999);
  // INT64_MIN cannot be negated in 64 bits; a withdrawal of that size must still stop at 0.
  inventory.ChangeCurrencyAmount(INT64_MIN);
  EXPECT_EQ(inventory.currencyAmount, 0);

  // Written past the limit by hand: adding one must bring the count down to 99,999, not wrap round
  // to a negative.
  inventory.materialsInventory["ore"] = INT32_MAX;
  inventory.AddToMaterialInventory("ore");
  EXPECT_EQ(inventory.GetTotalAmountOfMaterial("ore"), 99'999);
  inventory.RemoveFromMaterialsInventory("ore", 99'999);
  // Takes from a count that is already used up, which must leave no entry behind, neither 0 nor
  // -1.
  inventory.RemoveFromMaterialsInventory("ore", 1);
  EXPECT_TRUE(inventory.materialsInventory.empty());
}

TEST_F(InventoryTest, SortsBySubTypeTierRarityPlusLevelAndAge) {
  const std::vector<ItemPtr> sorted = {Piece("sword", 1, "nosuchrarity"),
                                       Piece("sword", 1, "common"),
                                       Piece("sword", 1, "common", 2),
                                       Piece("sword", 1, "rare"),
                                       Piece("sword", 2),
                                       Piece("shield"),
                                       Piece("potion"),
                                       Item("ration"),
                                       Item("oddment")};
  // Starts from the exact reverse, so the order cannot come out right without sorting.
  inventory.itemInventory.assign(sorted.rbegin(), sorted.rend());
  CapturedLog log;
  inventory.SortInventory();
  EXPECT_EQ(inventory.itemInventory, sorted);
  EXPECT_EQ(log.Count("\"NONE\" is not in the sort list"), 1);
  // Tier outranks rarity: a rare sword of tier 1 comes before a common one of tier 2.
  EXPECT_LT(sorted[3]->CompareTo(*sorted[4]), 0);
}

TEST_F(InventoryTest, MaterialRecordsOfOldSavesBecomeCounts) {
  inventory.LoadFromXml(
      Xml(R"(<inventory><item itemname="ore" itemtype="itemobject"/><item itemname="ore" itemtype="itemobject"/>
    <materialsinventory><entry key="ore" value="5"/><entry key="hide" value="-3"/><entry key="leaf" value="0"/>
    </materialsinventory></inventory>)"));
  EXPECT_EQ(inventory.GetTotalAmountOfItems(), 0);
  // The two single records add 1 each to the stored 5, which makes 7.
  EXPECT_EQ(inventory.GetTotalAmountOfMaterial("ore"), 7);
  EXPECT_THAT(inventory.materialsInventory, testing::SizeIs(1)) << "a count of none or fewer is not kept";
}

TEST_F(InventoryTest, RefusesToLoadWhatItCouldNotUse) {
  // In turn: a wrong root, no type, an unknown type, an unknown item, then plain goods declared as
  // equipment and the reverse.
  for (const char* text : {
           R"(<bag/>)",
           R"(<inventory><item itemname="ore"/></inventory>)",
           R"(<inventory><item itemname="ore" itemtype="thing"/></inventory>)",
           R"(<inventory><item itemname="nothing" itemtype="itemobject"/></inventory>)",
           R"(<inventory><item itemname="ore" itemtype="equipitemobject"/></inventory>)",
           R"(<inventory><item itemname="sword" itemtype="itemobject"/></inventory>)",
       }) {
    EXPECT_THROW(inventory.LoadFromXml(Xml(text)), Error) << text;
  }
}

using LoadoutTest = ItemFixture;

TEST_F(LoadoutTest, DamagedLoadoutsKeepTheirShape) {
  PartyLoadout party;
  party.LoadFromXml(Xml(
      "<partyloadout><characterids><entry>5</entry><entry>x</entry><entry>2</entry></characterids></partyloadout>"));
  // The unreadable entry is dropped, the next one moves up and a 0 fills the third place.
  EXPECT_THAT(party.characterIDs, testing::ElementsAre(5, 2, 0));

  UtilityLoadout& pack = Save().utilityLoadouts[0];
  pack.LoadFromXml(Xml(
      R"(<utilityloadouts><utilityitems><item itemname="potion" itemindex="4"/><item itemname="potion" itemindex="5"/>
    <item itemname="potion" itemindex="-1"/></utilityitems></utilityloadouts>)"));
  // Index 4 is the last of five slots; 5 and -1 lie just outside and are ignored.
  EXPECT_THAT(pack.utilityItems, testing::ElementsAre(nullptr, nullptr, nullptr, nullptr, testing::NotNull()));
}

using LootFilterTest = ItemFixture;

TEST_F(LootFilterTest, EachLogicCombinesTheThreeTestsAsNamed) {
  LootFilterOptions filter;
  filter.SetRarityFilter("rare", true);
  filter.SetTierFilter(3, true);
  filter.SetItemTypeFilter(SubItemType::Sword, true);
  // One digit for each of: nothing, rarity, tier, rarity and tier, then the same four with the type.
  const std::string_view matches[] = {"01111111", "01010111", "00011111", "00110111", "00000001"};
  // Rarity is bit 0, tier bit 1 and type bit 2. Row 1, for instance, has ones at 1, 3, 5 and 7,
  // where the rarity fits, and at 6, where tier and type both do: rarity, or tier with type.
  for (int logic = 0; logic < 5; ++logic) {
    filter.SetLogic(static_cast<FilterLogicType>(logic));
    std::string actual;
    for (int bits = 0; bits < 8; ++bits) {
      const EquipPtr piece = Piece(bits & 4 ? "sword" : "shield", bits & 2 ? 3 : 1, bits & 1 ? "rare" : "common");
      actual += filter.CheckEquipFilter(*piece) ? '1' : '0';
    }
    EXPECT_EQ(actual, matches[logic]) << "logic " << logic;
  }
}

TEST_F(LootFilterTest, UniquesAreNotCaughtWithOtherLegendaries) {
  LootFilterOptions filter;
  filter.ToggleRarityFilter("legendary");
  EXPECT_TRUE(filter.CheckEquipFilter(*Piece("sword", 1, "legendary")));
  EXPECT_FALSE(filter.CheckEquipFilter(*Piece("quill", 1, "legendary")));
}

TEST_F(LootFilterTest, APartlyFilteredGroupTogglesEitherWay) {
  for (const bool inverse : {false, true}) {
    LootFilterOptions filter;
    filter.ToggleItemTypeFilter(SubItemType::Shield);
    ASSERT_EQ(filter.CheckIfItemTypeGroupIsFiltered(SubItemTypeGroup::Weapons), GroupFilterStatus::PartiallyFiltered);
    // From one filtered type, the plain toggle clears the group to 0 and the inverse one fills it
    // to 2.
    filter.ToggleItemTypeGroupFilter(SubItemTypeGroup::Weapons, inverse);
    EXPECT_EQ(filter.filteredItemTypes.size(), inverse ? 2u : 0u);
  }
}

}  // namespace
}  // namespace qm
