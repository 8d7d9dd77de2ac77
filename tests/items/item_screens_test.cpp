#include <set>

#include "characters/character.h"
#include "engine/core/random.h"
#include "engine/engine.h"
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
  static Inventory& VisitShop(std::string_view locationID) {
    MenuManager::Instance->SetCurrentLocation(TownManager::Instance->GetLocation(locationID));
    MenuManager::Instance->GoToMenu("SHOPPING");
    return *Grid("shop/rightInventoryMenu").inventory;
  }
  static EquipPtr Make(std::string_view itemID) {
    return EquipMaker::Instance->GenerateGenericSpecificEquip(*ItemDatabase::Instance->GetEquipItemInfo(itemID));
  }

  /// Everything the guild owns, worn and packed included; a piece in two places fails the test.
  static std::set<ItemPtr> Belongings() {
    std::set<ItemPtr> all;
    const auto add = [&](const ItemPtr& item) { EXPECT_TRUE(!item || all.insert(item).second) << item->itemID; };
    std::ranges::for_each(Owned().itemInventory, add);
    for (const CharacterPtr& member : SaveFile::Instance->characterRoster)
      std::ranges::for_each(member->equippedEquipment, add);
    for (const UtilityLoadout& pack : SaveFile::Instance->utilityLoadouts)
      std::ranges::for_each(pack.utilityItems, add);
    return all;
  }
};

TEST_F(ItemScreensTest, NothingIsMadeOrLostOverManyRandomDealings) {
  SeededRandom dice(3);
  for (int turn = 0; turn < 600; ++turn) {
    if (turn % 40 == 0) TownManager::Instance->RestockTown();
    MenuManager::Instance->StepCurrentCharacter(1);
    const std::string_view shops[] = {"shopweapons", "shoparmor", "shopitems", "tavern"};
    Inventory& stock = VisitShop(shops[dice.Range(0, 4)]);
    if (stock.itemInventory.empty()) continue;
    const ItemPtr mine = Owned().itemInventory.at(dice.Range(0, Owned().GetTotalAmountOfItems()));
    const ItemPtr theirs = stock.itemInventory.at(dice.Range(0, stock.GetTotalAmountOfItems()));
    InventoryMenu& counter = Grid("shop/rightInventoryMenu");
    std::set<ItemPtr> expected = Belongings();
    int64_t purse = Owned().currencyAmount;

    const int action = dice.Range(0, 7);
    if (action == 0) {
      InventoryMenu::LockItem(*mine);
    } else if (action == 1) {
      if (!mine->isLocked) {
        expected.erase(mine);
        purse += GetSellingProceeds(*mine, 1);
      }
      // The second try finds the item gone.
      for (int attempt = 0; attempt < 2; ++attempt) Grid("shop/leftInventoryMenu").DoItem(mine, 1);
    } else if (action == 2) {
      if (!mine->isLocked) {
        expected.erase(mine);
        purse -= Dismantling::GetCostOfItemDismantle(*mine->AsEquip());
      }
      MenuManager::Instance->GoToMenu("DismantlingMenu");
      Grid("dismantling/inventoryMenu").DoItem(mine, 1);
    } else if (action <= 4) {
      const bool wearsIt = action == 4 && theirs->AsEquip()->GetEquipSlot() != EquipSlot::Utility;
      if (theirs->MeetsGuildRankRequirements()) {
        expected.insert(theirs);
        purse -= GetBuyingCost(*theirs, counter.inventoryMode, 1);
      }
      wearsIt ? counter.BuyAndEquipItem(theirs) : counter.DoItem(theirs, 1);
      EXPECT_NE(stock.GetIndexOf(*theirs) >= 0, expected.contains(theirs));
    } else {
      MenuManager::Instance->GoToMenu(action == 5 ? "EquipmentMenu" : "ItemUtilityEquipMenu");
      Grid("shop/leftInventoryMenu").EquipItem(mine);
    }
    Step();
    ASSERT_TRUE(Belongings() == expected) << "turn " << turn << ", action " << action;
    ASSERT_EQ(Owned().currencyAmount, purse) << "turn " << turn << ", action " << action;
  }
}

TEST_F(ItemScreensTest, BuyingEverythingLeavesWhatIsLockedOrAboveTheGuildsRank) {
  Inventory& stock = VisitShop("shopweapons");
  const ItemDatabase& items = *ItemDatabase::Instance;
  const EquipPtr unique = EquipMaker::Instance->GenerateGenericSpecificEquip(*items.uniqueEquipList.back());
  const EquipPtr locked = Make("sword1");
  const EquipPtr outranked = Make("axe1");
  locked->isLocked = true;
  outranked->rankRequired = QuestRank::X;
  stock.itemInventory = {locked, outranked, unique};
  InventoryMenuManager::Instance->UpdateInventoryMenus();
  const int64_t purse = Owned().currencyAmount;

  Press("shop/buyAllButtonImage");
  EXPECT_EQ(stock.GetTotalAmountOfItems(), 2);
  EXPECT_EQ(purse - Owned().currencyAmount, GetBuyingCost(*unique, InventoryMode::Buy, 1));
  EXPECT_TRUE(GuildManager::Instance->IsUniqueLegendaryInGuildCollection(unique->itemID));
}

TEST_F(ItemScreensTest, ABulkSaleTakesTwoPressesAndPaysExactlyItsPreview) {
  Owned().itemInventory.clear();
  for (int piece = 0; piece < 900; ++piece) {
    const EquipPtr sword = Make("sword13");
    sword->rarityID = "legendary";
    sword->isLocked = piece == 0;
    Owned().AddItem(sword);
  }
  const int64_t worth = 899 * int64_t{GetValueOfItem(*Owned().itemInventory[0], InventoryMode::Sell)};
  const int64_t purse = Owned().currencyAmount;
  Play(
      "menu InventoryMenu\npress storehouse/bulkOptions\npress storehouse/filterAll\npress changeLootFilterMenu/close");
  EXPECT_TRUE(ShowsText(fmt::format("+{}", worth)));
  Play("press storehouse/sellAll\nmenu InventoryMenu\npress storehouse/sellAll");
  EXPECT_EQ(Owned().currencyAmount, purse) << "leaving forgets the first press";
  Press("storehouse/sellAll");
  EXPECT_EQ(Owned().currencyAmount - purse, worth);
  EXPECT_EQ(Owned().GetTotalAmountOfItems(), 1);
}

TEST_F(ItemScreensTest, BulkDismantlingIsSilentWithNothingMarkedAndPaysForMoreKindsThanItCanShow) {
  Owned().itemInventory.clear();
  std::vector<EquipPtr> pieces;
  for (int tier = 1; tier <= 13; ++tier) {
    for (const char* kind : {"sword", "lightbody"})
      Owned().AddItem(pieces.emplace_back(Make(kind + std::to_string(tier))));
  }
  const int64_t purse = Owned().currencyAmount;
  const int starIron = Owned().GetTotalAmountOfMaterial("ore13");
  Play("menu DismantlingMenu\npress dismantling/sellAll\npress dismantling/sellAll");
  EXPECT_EQ(platform.speakers.TimesPlayed("abilityiceblade"), 0);

  SaveFile::Instance->bulkDismantleFilterOptions.SetRarityFilter("common", true);
  Play("press dismantling/sellAll\npress dismantling/sellAll");
  EXPECT_EQ(purse - Owned().currencyAmount, 2 * (91 * 200 + 13 * 100));
  EXPECT_EQ(Owned().GetTotalAmountOfItems(), 0);
  EXPECT_EQ(Owned().GetTotalAmountOfMaterial("ore13"), starIron + 1);
}

TEST_F(ItemScreensTest, AStackLocksAsOneAndSellsOnlyItsUnlockedRecords) {
  const ItemPtr bought = ItemDatabase::Instance->CreateItem("ore1");
  const ItemPtr kept = ItemDatabase::Instance->CreateItem("ore1");
  Owned().itemInventory = {bought, bought};
  Owned().inventoryMax = 0;
  Play("menu InventoryMenu\nexpect text 1/0");
  InventoryMenu::LockItem(*bought);
  EXPECT_TRUE(bought->isLocked);

  InventoryMenu::LockItem(*bought);
  kept->isLocked = true;
  Owned().itemInventory = {bought, kept, bought};
  const int64_t purse = Owned().currencyAmount;
  Grid("storehouse/inventoryMenu").DoItem(bought, 3);
  EXPECT_EQ(Owned().itemInventory, std::vector{kept});
  EXPECT_EQ(Owned().currencyAmount - purse, GetSellingProceeds(*bought, 2));

  Play("menu DismantlingMenu");
  kept->isLocked = false;
  Grid("dismantling/inventoryMenu").DoItem(kept, 1);
  EXPECT_EQ(Owned().GetTotalAmountOfItems(), 1) << "only equipment can be dismantled";
}

}  // namespace
}  // namespace qm
