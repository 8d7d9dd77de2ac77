/*
 * Checks bulk buying, selling, dismantling and locking by working the item screens and then
 * reading the save. The tests start from the mid-game and rich fixtures, replace an inventory
 * directly in SaveFile, open a menu, and act by pressing named buttons or calling a grid's
 * methods. Screens and tests share that one save, so purses and material counts are noted before
 * an action and compared after it.
 */
#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "frame/menu_manager.h"
#include "guild/guild_manager.h"
#include "guild/town/town_manager.h"
#include "items/dismantling.h"
#include "items/equip_item_object.h"
#include "items/equip_maker.h"
#include "items/item_database.h"
#include "items/ui/grid/inventory_menu.h"
#include "items/ui/grid/inventory_menu_manager.h"
#include "save/save_file.h"
#include "support/game_test.h"

namespace qm {
namespace {

class ItemScreensTest : public GameTest {
 protected:
  ItemScreensTest() { Play("fixture mid-game\nfixture rich"); }

  static Inventory& Owned() { return SaveFile::Instance->inventory; }
  static InventoryMenu& Grid(std::string_view path) {
    return Ref<Object>(Engine::Current().CurrentScene().Root().Find(Concat("screens/", path)))
        ->Require<InventoryMenu>();
  }
  // The location is set before the menu opens. The reference returned is the inventory the right
  // grid then shows, so a caller can replace the stock in place.
  static Inventory& VisitShop(std::string_view locationID) {
    MenuManager::Instance->SetCurrentLocation(TownManager::Instance->GetLocation(locationID));
    MenuManager::Instance->GoToMenu("SHOPPING");
    return *Grid("shop/rightInventoryMenu").inventory;
  }
  static EquipPtr Make(std::string_view itemID) {
    return EquipMaker::Instance->GenerateGenericSpecificEquip(*ItemDatabase::Instance->GetEquipItemInfo(itemID));
  }
};

TEST_F(ItemScreensTest, BuyingEverythingLeavesWhatIsLockedOrAboveTheGuildsRank) {
  Inventory& stock = VisitShop("shopweapons");
  const ItemDatabase& items = *ItemDatabase::Instance;
  const EquipPtr unique = EquipMaker::Instance->GenerateGenericSpecificEquip(*items.uniqueEquipList.back());
  const EquipPtr locked = Make("sword1");
  const EquipPtr outranked = Make("axe1");
  locked->isLocked = true;
  outranked->rankRequired = QuestRank::X;
  stock.itemInventory = {locked, outranked, unique};
  // The stock was assigned directly, so the grids are refreshed before the button is pressed.
  InventoryMenuManager::Instance->UpdateInventoryMenus();
  const int64_t purse = Owned().currencyAmount;

  Press("shop/buyAllButtonImage");
  // Of the three pieces the locked sword and the outranked axe stay, and the purse falls by the
  // price of the unique alone.
  EXPECT_EQ(stock.GetTotalAmountOfItems(), 2);
  EXPECT_EQ(purse - Owned().currencyAmount, GetBuyingCost(*unique, InventoryMode::Buy, 1));
  EXPECT_TRUE(GuildManager::Instance->IsUniqueLegendaryInGuildCollection(unique->itemID));
}

TEST_F(ItemScreensTest, ABulkSaleTakesTwoPressesAndPaysExactlyItsPreview) {
  Owned().itemInventory.clear();
  for (int piece = 0; piece < 900; ++piece) {
    const EquipPtr sword = Make("sword13");
    sword->rarityID = "legendary";
    // Just the first of the 900 swords is locked, which leaves 899 to sell and one to remain at
    // the end.
    sword->isLocked = piece == 0;
    Owned().AddItem(sword);
  }
  // All swords are made alike, so the value of one stands for the rest. Widening it first keeps
  // the product in 64 bits.
  const int64_t worth = 899 * int64_t{GetValueOfItem(*Owned().itemInventory[0], InventoryMode::Sell)};
  const int64_t purse = Owned().currencyAmount;
  Play(
      "menu InventoryMenu\npress storehouse/bulkOptions\npress storehouse/filterAll\npress changeLootFilterMenu/close");
  EXPECT_TRUE(ShowsText(fmt::format("+{}", worth)));
  // A first press asks and a second one sells. Reopening the menu in between makes the next press
  // a first one again, so no money moves yet.
  Play("press storehouse/sellAll\nmenu InventoryMenu\npress storehouse/sellAll");
  EXPECT_EQ(Owned().currencyAmount, purse) << "leaving forgets the first press";
  Press("storehouse/sellAll");
  EXPECT_EQ(Owned().currencyAmount - purse, worth);
  EXPECT_EQ(Owned().GetTotalAmountOfItems(), 1);
}

TEST_F(ItemScreensTest, BulkDismantlingIsSilentWithNothingMarkedAndPaysForMoreKindsThanItCanShow) {
  Owned().itemInventory.clear();
  std::vector<EquipPtr> pieces;
  // Thirteen tiers of two kinds give 26 pieces.
  for (int tier = 1; tier <= 13; ++tier) {
    for (const char* kind : {"sword", "lightbody"})
      Owned().AddItem(pieces.emplace_back(Make(kind + std::to_string(tier))));
  }
  const int64_t purse = Owned().currencyAmount;
  const int starIron = Owned().GetTotalAmountOfMaterial("ore13");
  // Even the confirming second press does nothing while no filter is set, so the dismantling sound
  // must not have played.
  Play("menu DismantlingMenu\npress dismantling/sellAll\npress dismantling/sellAll");
  EXPECT_EQ(platform.speakers.TimesPlayed("abilityiceblade"), 0);

  SaveFile::Instance->bulkDismantleFilterOptions.SetRarityFilter("common", true);
  Play("press dismantling/sellAll\npress dismantling/sellAll");
  // The cost adds up to 200 per tier plus 100 per piece. The tiers 1 to 13 sum to 91, so each kind
  // costs 18200 + 1300 = 19500 and both cost 39000.
  EXPECT_EQ(purse - Owned().currencyAmount, 2 * (91 * 200 + 13 * 100));
  EXPECT_EQ(Owned().GetTotalAmountOfItems(), 0);
  EXPECT_EQ(Owned().GetTotalAmountOfMaterial("ore13"), starIron + 1);
}

TEST_F(ItemScreensTest, TheGainsShownAreThoseOfTheLastDismantleAlone) {
  Owned().itemInventory.clear();
  const EquipPtr sword = Make("sword1");
  Owned().AddItem(sword);
  for (int piece = 0; piece < 2; ++piece) Owned().AddItem(Make("lightbody13"));
  const Sprite ore = sword->GetEquipInfo().GetUpgradeMaterial()->itemIcon;
  const Sprite hide = Make("lightbody13")->GetEquipInfo().GetUpgradeMaterial()->itemIcon;
  // The rows are told apart by icon, so the checks below would mean nothing if both materials
  // shared one.
  ASSERT_NE(ore, hide);
  const auto shows = [](const Sprite& material) {
    return std::ranges::any_of(FindObjects("dismantling/itemsGained"), [&](Object* row) {
      return row->Find("itemIcon")->Require<Image>().GetSprite() == material;
    });
  };
  Play("menu DismantlingMenu");
  Grid("dismantling/inventoryMenu").DoItem(sword, 1);
  EXPECT_TRUE(shows(ore));

  // Without a hover between, as on a touch screen.
  SaveFile::Instance->bulkDismantleFilterOptions.SetRarityFilter("common", true);
  Play("press dismantling/sellAll\npress dismantling/sellAll");
  EXPECT_TRUE(shows(hide));
  EXPECT_FALSE(shows(ore)) << "the sword's ore came from the dismantle before";
}

TEST_F(ItemScreensTest, AStackLocksAsOneAndSellsOnlyItsUnlockedRecords) {
  const ItemPtr bought = ItemDatabase::Instance->CreateItem("ore1");
  const ItemPtr kept = ItemDatabase::Instance->CreateItem("ore1");
  // The same object is listed twice, which makes a stack of two. It counts as one towards the
  // capacity, hence 1/0.
  Owned().itemInventory = {bought, bought};
  Owned().inventoryMax = 0;
  Play("menu InventoryMenu\nexpect text 1/0");
  // Flipping the lock once for each entry would flip this shared object twice and leave it
  // unlocked.
  InventoryMenu::LockItem(*bought);
  EXPECT_TRUE(bought->isLocked);

  InventoryMenu::LockItem(*bought);
  kept->isLocked = true;
  // The locked record sits between the unlocked ones, so a sale of 3 has to pass over it and pays
  // for 2.
  Owned().itemInventory = {bought, kept, bought};
  const int64_t purse = Owned().currencyAmount;
  Grid("storehouse/inventoryMenu").DoItem(bought, 3);
  EXPECT_EQ(Owned().itemInventory, std::vector{kept});
  EXPECT_EQ(Owned().currencyAmount - purse, GetSellingProceeds(*bought, 2));

  Play("menu DismantlingMenu");
  // Unlocked first, so that the lock cannot be what keeps the ore from being dismantled.
  kept->isLocked = false;
  Grid("dismantling/inventoryMenu").DoItem(kept, 1);
  EXPECT_EQ(Owned().GetTotalAmountOfItems(), 1) << "only equipment can be dismantled";
}

}  // namespace
}  // namespace qm
