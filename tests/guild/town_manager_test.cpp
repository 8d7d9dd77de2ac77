/*
 * Checks the town's rules on the running TownManager and the save: what a building's next level
 * costs, what that level opens, how stock is filled and how the weather is drawn and shown. Buying
 * or raising a level through the manager brings the dependent figures up to date by itself. Where
 * a test writes a number straight into townLocationLevels and wants the stock to follow, it calls
 * RestockTown before it counts.
 */
#include "guild/town/town_manager.h"

#include <algorithm>
#include <map>

#include "frame/menu_info.h"
#include "frame/menu_manager.h"
#include "guild/guild_fixture.h"
#include "guild/town/location_info.h"
#include "guild/town/town_weather_data.h"
#include "items/equip_item_object.h"
#include "items/equip_maker.h"

namespace qm {
namespace {

class Town : public GuildFixture {
 protected:
  static TownManager& Mayor() { return *TownManager::Instance; }

  // An empty itemID counts the whole stock. The inventory is used without a null check, so the
  // location must be one that sells something; GetInventoryOfLocation gives nullptr for the
  // storehouse, for example.
  static int Stocked(std::string_view locationID, std::string_view itemID = {}) {
    return static_cast<int>(
        std::ranges::count_if(Mayor().GetInventoryOfLocation(locationID)->itemInventory,
                              [&](const ItemPtr& one) { return itemID.empty() || one->itemID == itemID; }));
  }
};

// The first level takes the purse from 250 to 150, the second takes another 100 and two planks.
// With a single plank the purchase is refused and both purse and plank stay, so the whole price is
// tested before anything is taken.
TEST_F(Town, ALevelIsPaidForInFullOrNotAtAll) {
  const LocationInfo& storehouse = *Mayor().GetLocation("storehouse");
  Inventory& inventory = Save().inventory;
  inventory.currencyAmount = 250;
  EXPECT_EQ(inventory.inventoryMax, 0);
  ASSERT_TRUE(Mayor().BuyLocationUpgrade(storehouse));
  EXPECT_EQ(inventory.inventoryMax, 200);
  EXPECT_TRUE(Achieved("Builder"));
  EXPECT_FALSE(Achieved("Artisan"));

  inventory.AddToMaterialInventory("plank");
  EXPECT_FALSE(Mayor().BuyLocationUpgrade(storehouse));
  EXPECT_EQ(inventory.currencyAmount, 150);

  inventory.AddToMaterialInventory("plank");
  ASSERT_TRUE(Mayor().BuyLocationUpgrade(storehouse));
  EXPECT_EQ(inventory.currencyAmount, 50);
  EXPECT_EQ(inventory.GetTotalAmountOfMaterial("plank"), 0);
  EXPECT_TRUE(Achieved("Artisan"));
}

TEST_F(Town, LevelsEndAtFiveHoweverManyPricesAreListedOrWhateverWasLoaded) {
  const LocationInfo& storehouse = *Mayor().GetLocation("storehouse");
  Save().inventory.currencyAmount = 1000;
  Save().townLocationLevels["storehouse"] = 4;
  EXPECT_TRUE(Mayor().BuyLocationUpgrade(storehouse));
  EXPECT_FALSE(Mayor().BuyLocationUpgrade(storehouse));
  EXPECT_TRUE(Achieved("Architect"));
  EXPECT_FALSE(Achieved("Mayor"));

  // A level outside the range is limited where it is used: -3 gives a roster of 0, and two billion
  // counts as level 5, hence 20 members and a storehouse of 5 × 200 = 1000 places.
  Save().townLocationLevels["guildhouse"] = -3;
  EXPECT_EQ(Mayor().GetMaxRosterSize(), 0);
  for (const LocationInfo* one : Mayor().locationsList) Save().townLocationLevels[one->locationID] = 2'000'000'000;
  Mayor().RestockTown();
  EXPECT_EQ(Mayor().GetMaxRosterSize(), 20);
  EXPECT_EQ(Save().inventory.inventoryMax, 1000);
  EXPECT_TRUE(Achieved("Mayor"));
}

TEST_F(Town, ScreensOpenWithTheLevelOfTheirBuilding) {
  Mayor().LevelUpLocation("guildhouse");
  EXPECT_FALSE(Mayor().AreExpeditionsUnlocked());
  EXPECT_FALSE(Mayor().IsMenuUnlocked("ExpeditionsMenu"));
  Mayor().LevelUpLocation("guildhouse");
  EXPECT_TRUE(Mayor().AreExpeditionsUnlocked());
  EXPECT_TRUE(Mayor().IsMenuUnlocked("ExpeditionsMenu"));
  EXPECT_EQ(Mayor().GetTotalTownLevel(), 4);
  EXPECT_EQ(Mayor().GetTotalMarketLevel(), 0);
}

TEST_F(Town, StockGrowsWithTheBoardAndTheBuilding) {
  Mayor().LevelUpLocation("shopitems");
  EXPECT_EQ(Stocked("tavern"), 10);
  EXPECT_EQ(Stocked("shopitems"), 3);

  // The tavern gains no level between the two counts, so its growth from 10 to 30 comes from the
  // bonus.
  SetBonus("shopstock", 1.5f);
  Mayor().LevelUpLocation("shopitems");
  EXPECT_EQ(Stocked("tavern"), 30);
  EXPECT_EQ(Stocked("shopitems", "plank"), 9);
  EXPECT_EQ(Stocked("shopitems", "cloak"), 3);
  EXPECT_EQ(Stocked("adventurerguild", "plank"), 5);
  EXPECT_EQ(Mayor().GetInventoryOfLocation("storehouse"), nullptr);

  Save().townLocationLevels["tavern"] = 0;
  Mayor().RestockTown();
  EXPECT_EQ(Stocked("tavern"), 0);
}

TEST_F(Town, TheGuildShopCopiesOnlyLegendariesAlreadyFound) {
  EXPECT_EQ(Stocked("adventurerguild", "relic"), 0);
  Save().inventory.AddItem(EquipMaker::Instance->GenerateGenericSpecificEquip(Find<EquipItemInfo>("cloak")), 1);
  // The relic is worn by the hero and not stored, which proves that the search for legendaries
  // looks at equipped pieces as well. The cloak in the storehouse must not enter the collection.
  Hero().EquipEquipment(
      EquipMaker::Instance->GenerateNewEquipFromSpecificEquip(Find<EquipItemInfo>("relic"), false, 0, 0, 0));
  Guild().CheckInventoryForLegendaryIDs();
  EXPECT_EQ(Save().uniqueLegendaryCollection, std::vector<std::string>{"relic"});

  Mayor().RestockTown();
  ASSERT_EQ(Stocked("adventurerguild", "relic"), 1);
  EXPECT_EQ(Mayor().GetInventoryOfLocation("adventurerguild")->itemInventory.back()->rankRequired, QuestRank::D);
}

TEST_F(Town, AFullStorehouseTakesMoreOnlyAtTheItemShopsCounter) {
  MenuManager& menus = *MenuManager::Instance;
  // The storehouse has no places yet, so it counts as full. The location stays the item shop in
  // both checks and only the menu changes, which shows that the exception needs the open shop
  // screen too.
  menus.currentLocation = Mayor().GetLocation("shopitems");
  menus.currentMenuID = "SHOPPING";
  EXPECT_TRUE(Save().inventory.CheckIfCanAddToInventory());
  menus.currentMenuID = "HomeMenu";
  EXPECT_FALSE(Save().inventory.CheckIfCanAddToInventory());
}

TEST_F(Town, WeatherFollowsItsWeightsAndShowsOnlyOutdoors) {
  std::map<std::string, int> days;
  for (int day = 0; day < 200; ++day) {
    Mayor().RestockTown();
    ++days[Mayor().GetCurrentWeather()->weatherID];
  }
  // With a chance of three in four, 200 draws give 150 sunny days with a standard deviation of
  // about 6, so a margin of 25 leaves room for luck.
  EXPECT_NEAR(days["sunny"], 150, 25);
  EXPECT_EQ(days["sunny"] + days["rain"], 200);

  const TownWeatherData* shown = nullptr;
  Mayor().weatherShown.Connect(Mayor(), [&](const TownWeatherData* weather) { shown = weather; });
  MenuInfo square, hall;
  square.outdoorTownLocation = hall.indoorTownLocation = true;
  Mayor().SetWeather(square);
  EXPECT_EQ(shown, Mayor().GetCurrentWeather());
  Mayor().SetWeather(hall);
  EXPECT_EQ(shown, nullptr);
}

}  // namespace
}  // namespace qm
