/*
 * Checks what the trading, storage and equipment screens show against what the item and price
 * functions compute and what an action then changes. A test usually fills the store or a shop's
 * stock, opens a menu or refreshes its grids, reads texts and colours by object path, and acts
 * through presses or a grid's DoItem. Inventories, filter rules and upgrade points live in the
 * shared save, so they are set up before the screen that reads them is opened or refreshed.
 * Figures promised on screen are read before the action, since the action changes them.
 */
#include <fmt/format.h>

#include "characters/character.h"
#include "engine/core/lists.h"
#include "engine/locale/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "frame/ui/button_color.h"
#include "frame/ui/text_color.h"
#include "items/item_screen_test.h"
#include "screens/description/description_menu.h"
#include "screens/description/description_texts.h"
#include "support/captured_log.h"

namespace qm {
namespace {

class TradeScreensTest : public ItemScreenTest {
 protected:
  // Top-tier, legendary and plus 9, which makes it costly enough for the large totals and too
  // demanding for the current member to wear.
  static EquipPtr Treasure() {
    EquipPtr sword = Piece("sword13");
    sword->rarityID = "legendary";
    sword->plusModifier = 9;
    return sword;
  }
  // Tiers count from 1 and include maxTier. Whether a marked tier is picked or left out depends on
  // the screen that uses the rule: the inventory grid hides it, while selling everything takes it.
  static void SelectEveryTier(LootFilterOptions& rule) {
    for (int tier = 1; tier <= EquipMaker::Instance->maxTier; ++tier) rule.SetTierFilter(tier, true);
  }
};

TEST_F(TradeScreensTest, StacksEndAt999AndPagesWrapAndShrink) {
  Store().itemInventory.clear();
  // A stack holds at most 999, so 1000 pieces fill one cell and put the remaining 1 in a second.
  Store().AddItem(std::make_shared<ItemObject>("ore1"), 1000);
  Open(MenuId::kInventoryMenu);
  InventoryMenu& grid = Grid("storehouse/inventoryMenu");
  ASSERT_EQ(grid.Cells().size(), 2u);
  EXPECT_EQ(grid.Cells()[0].amountInStack, 999);
  EXPECT_EQ(grid.Cells()[1].amountInStack, 1);

  const int pageSize = Count(FindObjects("storehouse/inventoryButtons"));
  Store().itemInventory.clear();
  // The loop runs to pageSize inclusive and so adds one piece more than a page holds. The second
  // page then has a single cell.
  for (int piece = 0; piece <= pageSize; ++piece) Store().AddItem(Piece("sword1"));
  InventoryMenuManager::Instance->UpdateInventoryMenus();
  // Going back from the first page wraps round to the last.
  Press("storehouse/previous");
  EXPECT_EQ(TextOf("storehouse/pageText"), "2/2");
  // The click mode is switched so that pressing a cell sells its piece. That empties page 2, and
  // the grid has to fall back to page 1 of 1.
  Play("press storehouse/clickMode\npress storehouse/inventoryButtons[0]");
  EXPECT_EQ(TextOf("storehouse/pageText"), "1/1");
}

TEST_F(TradeScreensTest, TheGridMeetsItsSidesAndKeepsItsPlaceWhenTheWindowNarrows) {
  Store().itemInventory.clear();
  for (int piece = 0; piece < 300; ++piece) Store().AddItem(Piece("sword1"));
  Play("size 1280x720");
  Open(MenuId::kInventoryMenu);
  const int wide = Count(FindObjects("storehouse/inventoryButtons"));
  const Rect cells = FindObject("storehouse/inventoryMenu/cells").Require<Widget>().ScreenRect();
  const Rect last = FindObjects("storehouse/inventoryButtons").back()->Require<Widget>().ScreenRect();
  EXPECT_NEAR(last.max.x, cells.max.x, 1) << "the last column reaches the grid's right side";
  Play("press storehouse/next\npress storehouse/next");
  // Two steps forward lead to the third page, whose first piece has index 2 * wide. That piece has
  // to stay in view after the resize.
  const int firstShown = 2 * wide;

  Play("size 800x600\nwait 0.1");
  const int narrow = Count(FindObjects("storehouse/inventoryButtons"));
  EXPECT_LT(narrow, wide);
  EXPECT_EQ(narrow % 6, 0) << "whole columns of six";
  // The page is the one that holds firstShown, and the page count is rounded up. With 60 cells
  // wide and 48 narrow, piece 120 lies on page 120 / 48 + 1 = 3 of (300 + 47) / 48 = 7.
  EXPECT_EQ(TextOf("storehouse/pageText"), fmt::format("{}/{}", firstShown / narrow + 1, (300 + narrow - 1) / narrow));
}

TEST_F(TradeScreensTest, TheMaterialsMeetTheirSidesAtEitherSize) {
  Open(MenuId::kInventoryMenu);
  Press("storehouse/viewMaterialsButtonImage");
  // The second size is applied while the panel is already open, so this also covers laying the
  // cells out again.
  for (const char* size : {"1280x720", "800x600"}) {
    Play(fmt::format("size {}\nwait 0.1", size));
    const Rect cells = FindObject("materialInventoryPanel/cells").Require<Widget>().ScreenRect();
    const Rect last = FindObjects("materialInventoryPanel/inventoryButtons").back()->Require<Widget>().ScreenRect();
    EXPECT_NEAR(last.max.x, cells.max.x, 1) << size;
    EXPECT_NEAR(last.max.y, cells.max.y, 1) << size;
  }
}

TEST_F(TradeScreensTest, TheCapacityBarIsFullWithoutAStorehouse) {
  Store().itemInventory.clear();
  // With a capacity of 0 the filled share would be 0 / 0, so the bar needs a defined value, and
  // that is full.
  Store().inventoryMax = 0;
  Open(MenuId::kInventoryMenu);
  EXPECT_EQ(TextOf("storehouse/inventorySpaceText"), "0/0");
  EXPECT_EQ(FindObject("storehouse/inventorySpaceBar").Require<Image>().Fill(), 1);
}

TEST_F(TradeScreensTest, EachScreenKeepsItsOwnClickModeAndNamesIt) {
  const auto caption = [](const char* key) { return Localize("InventoryMenuClickMode") + " " + Localize(key); };
  // The mode is changed on the inventory screen alone, so the dismantling screen must still say
  // Inspect. The last step returns to see that the change was kept.
  Play("menu InventoryMenu\npress clickMode\nmenu DismantlingMenu");
  EXPECT_EQ(TextOf("clickMode/buttonText"), caption("InventoryMenuClickModeInspect"));
  Play("menu EquipmentMenu\npress clickMode");
  EXPECT_EQ(TextOf("clickMode/buttonText"), caption("InventoryMenuClickModeEquip"));
  Play("menu ItemUtilityEquipMenu");
  EXPECT_EQ(TextOf("clickMode/buttonText"), caption("InventoryMenuClickModeInspect"));
  Play("menu InventoryMenu");
  EXPECT_EQ(TextOf("clickMode/buttonText"), caption("InventoryMenuClickModeBuySell"));
}

TEST_F(TradeScreensTest, TheLuckyDipIgnoresTheFilterAndItsUniquesJoinTheCollection) {
  const ItemPtr single = Piece(ItemDatabase::Instance->uniqueEquipList.at(0)->itemID);
  const ItemPtr inTheLot = Piece(ItemDatabase::Instance->uniqueEquipList.at(1)->itemID);
  SaveFile::Instance->uniqueLegendaryCollection.clear();
  // Every tier is marked in the bartering rule, yet the tavern's buy-all must still take the
  // remaining piece.
  SelectEveryTier(SaveFile::Instance->barteringFilterOptions);
  Stock("tavern").itemInventory = {single, inTheLot};
  Store().itemInventory.clear();
  Play("fixture rich");
  OpenShop("tavern");
  // One unique is bought singly and the other with the whole lot, so both ways of buying have to
  // add to the collection. The comparison also fixes the order: the single purchase comes first.
  Grid("shop/rightInventoryMenu").BuyItem(single, 1);
  Press("shop/buyAllButtonImage");
  EXPECT_EQ(SaveFile::Instance->uniqueLegendaryCollection, (std::vector{single->itemID, inTheLot->itemID}));
}

TEST_F(TradeScreensTest, ChangingWhatTheShopsCellsShowOpensTheShopAfresh) {
  Store().itemInventory.clear();
  for (int piece = 0; piece < 60; ++piece) Store().AddItem(Piece("sword1"));
  OpenShop("shopweapons");
  Press("shop/leftInventoryMenu/next");
  // Without a second page to stand on, the return to page 1 checked below would prove nothing.
  ASSERT_TRUE(TextOf("shop/leftInventoryMenu/pageText").starts_with("2/"));
  const std::string prices = TextOf("shop/displayModeText");
  Press("shop/displayMode");
  EXPECT_NE(TextOf("shop/displayModeText"), prices);
  EXPECT_TRUE(TextOf("shop/leftInventoryMenu/pageText").starts_with("1/")) << "the grids start from their first page";
  // A second press restores the first caption, so the button switches between two modes.
  Press("shop/displayMode");
  EXPECT_EQ(TextOf("shop/displayModeText"), prices);
}

TEST_F(TradeScreensTest, TotalsBeyond32BitsAreExact) {
  const ItemPtr treasure = Treasure();
  const int64_t price = GetBuyingCost(*treasure, InventoryMode::Buy, 1);
  // The division rounds down, so one more piece takes the total past 2^31. At a price of 1000000
  // this gives 2147 + 1 = 2148 pieces, worth 2148000000 against a limit of 2147483648.
  const int64_t pieces = (int64_t{1} << 31) / price + 1;
  Stock("shopweapons").itemInventory.assign(pieces, treasure);
  Store().itemInventory.assign(pieces, treasure);
  SelectEveryTier(SaveFile::Instance->sellItemsFilterOptions);
  OpenShop("shopweapons");
  EXPECT_EQ(TextOf("shop/buyAllCostText"), fmt::format("({} Vt)", pieces * price));
  // std::stoll reads 64 bits and stops at the first character that is not part of the number, so a
  // unit after the figure does no harm.
  EXPECT_EQ(std::stoll(TextOf("shop/sellAllValueText")), pieces * GetValueOfItem(*treasure, InventoryMode::Sell));
}

TEST_F(TradeScreensTest, APieceEquippedFromThePackScreenGoesToTheCurrentMember) {
  const EquipPtr sword = Piece("sword1");
  Store().itemInventory = {sword};
  Open(MenuId::kEquipmentMenu);
  Open(MenuId::kItemUtilityEquipMenu);
  // The member is changed after the screen has opened, so the piece must go to whoever is current
  // at the click. The reference below is taken after the step for the same reason.
  MenuManager::Instance->StepCurrentCharacter(1);
  const Character& member = *MenuManager::Instance->currentCharacter;
  const ItemPtr worn = member.equippedEquipment[0];
  Grid("inventoryMenu").DoItem(sword, 1);
  EXPECT_EQ(member.equippedEquipment[0], sword);
  // Equipping swaps: the piece worn before takes the new one's place in the store.
  EXPECT_EQ(Store().itemInventory, std::vector{worn});
}

TEST_F(TradeScreensTest, ACellPromisesThePointsThatWearingItsPieceBrings) {
  Open(MenuId::kEquipmentMenu);
  const Character& member = *MenuManager::Instance->currentCharacter;
  Store().itemInventory = {member.equippedEquipment[0]};
  InventoryMenuManager::Instance->UpdateInventoryMenus();
  EXPECT_EQ(std::stoi(TextOf("inventoryButtons[0]/valueText")), 0) << "for the very piece that is worn";

  // Each round leaves its piece on, so the staff is measured against the sword from the round
  // before and not against the member's first weapon.
  for (const ItemPtr& piece : {ItemPtr(Piece("sword1")), ItemPtr(Piece("staff1"))}) {
    Store().itemInventory = {piece};
    InventoryMenuManager::Instance->UpdateInventoryMenus();
    // The promise has to be read before DoItem, because wearing the piece changes both the points
    // and the comparison in the cell.
    const int promised = std::stoi(TextOf("inventoryButtons[0]/valueText"));
    const int before = member.totalExpeditionPoints;
    Grid("inventoryMenu").DoItem(piece, 1);
    EXPECT_EQ(member.totalExpeditionPoints - before, promised);
  }
}

TEST_F(TradeScreensTest, APieceTheMemberCannotWearSitsOnRedWithItsMarkAndStillShowsItsArrow) {
  Open(MenuId::kEquipmentMenu);
  const EquipPtr beyond = Treasure();
  const EquipPtr wearable = Piece("sword1");
  // The rest of the test depends on this piece being out of the member's reach, so it stops here
  // if the requirements are ever met.
  ASSERT_FALSE(beyond->MeetsRequirementsToEquip(*MenuManager::Instance->currentCharacter));
  Store().itemInventory = {beyond, wearable};
  InventoryMenuManager::Instance->UpdateInventoryMenus();
  const auto& cells = Grid("inventoryMenu").Cells();
  ASSERT_EQ(cells.size(), 2u);
  const Color legendary = EquipMaker::Instance->GetRarity("legendary").rarityColor;
  // The grid may order its cells differently from the store, so each cell is judged by the piece
  // it holds and not by its index.
  for (size_t cell = 0; cell < cells.size(); ++cell) {
    const ItemPtr& piece = cells[cell].itemObject;
    SCOPED_TRACE(piece->itemID);
    const auto isShown = [cell](std::string_view mark) {
      return !FindObjects(fmt::format("inventoryButtons[{}]/{}", cell, mark)).empty();
    };
    EXPECT_TRUE(isShown("epDifferenceArrow"));
    EXPECT_EQ(isShown("cannotUseIcon"), piece == beyond);
    EXPECT_EQ(isShown("unwearableBackground"), piece == beyond);
    if (piece == beyond) {
      // Two images are involved: the background behind the piece turns red, while the cell's own
      // image keeps the colour of the rarity.
      EXPECT_EQ(FindObject(fmt::format("inventoryButtons[{}]/unwearableBackground", cell)).Require<Image>().GetColor(),
                ButtonColor::Red());
      EXPECT_EQ(FindObjects("inventoryButtons").at(cell)->Require<Image>().GetColor(), legendary)
          << "framed by its rarity";
    }
  }
}

TEST_F(TradeScreensTest, ThePanelRefusesToEquipWhatTheMemberCannotWearAndLooksIt) {
  Open(MenuId::kEquipmentMenu);
  // In this mode a press on the cell opens the description page, whose bottom button then does the
  // equipping.
  SetClickMode(InventoryClickModeType::Inspect);
  const Character& member = *MenuManager::Instance->currentCharacter;
  const EquipPtr beyond = Treasure();
  const EquipPtr wearable = Piece("sword1");
  // The piece that is refused comes first, while the member still wears the old one. Fits is then
  // false for the first round and true for the second.
  for (const EquipPtr& piece : {beyond, wearable}) {
    const bool fits = piece == wearable;
    SCOPED_TRACE(fits);
    ASSERT_EQ(piece->MeetsRequirementsToEquip(member), fits);
    Store().itemInventory = {piece};
    InventoryMenuManager::Instance->UpdateInventoryMenus();
    // The speakers keep a running count, so each round compares with the count at its own start.
    const int equipSounds = platform.speakers.TimesPlayed("equip");
    Press("inventoryButtons[0]");
    EXPECT_EQ(FindObject("description/bottomButton/label").Require<Label>().GetColor(), TextColor::Covered(fits));
    EXPECT_EQ(FindObject("description/bottomButton").Require<Image>().GetColor(), ButtonColor::Allowed(fits));

    Press("description/bottomButton");
    EXPECT_EQ(member.equippedEquipment[0] == piece, fits);
    EXPECT_EQ(platform.speakers.TimesPlayed("equip"), equipSounds + (fits ? 1 : 0));
    EXPECT_EQ(MenuManager::Instance->descriptionMenu->IsShown(), !fits) << "a refusal leaves the page open";
    // A refusal leaves the page open, so it is closed here before the next round presses a cell.
    MenuManager::Instance->descriptionMenu->ButtonCloseMenu();
  }
}

TEST_F(TradeScreensTest, TheFilterEditorWritesItsScreensRuleAndTheGridFollows) {
  // Refers to the rule in the save and is no copy, so it shows what the editor writes.
  const LootFilterOptions& rule = SaveFile::Instance->inventoryFilterOptions;
  const EquipPtr kept = Piece("sword1");
  Store().itemInventory = {kept, Piece("sword2")};
  // The buttons count from 0 and the tiers from 1, so button 1 marks tier 2. On this screen a
  // marked tier is hidden, which leaves the sword of tier 1.
  Play("menu InventoryMenu\npress filterInventoryButtonImage\npress tierButtonImages[1]");
  MenuManager::Instance->GoBack();
  Play("expect menu InventoryMenu");
  EXPECT_EQ(rule.filteredTiers, std::vector{2});
  ASSERT_EQ(Grid("inventoryMenu").Cells().size(), 1u);
  EXPECT_EQ(Grid("inventoryMenu").Cells()[0].itemObject, kept);

  Play("press filterInventoryButtonImage\npress filterAll");
  EXPECT_TRUE(rule.CheckEquipFilter(*kept));
  Press("reset");
  EXPECT_TRUE(rule.IsOnDefaultSettings());
}

TEST_F(TradeScreensTest, TheFilterEditorShowsALogicItDoesNotKnowAsTheFirstAndSaysSo) {
  LootFilterOptions& rule = SaveFile::Instance->inventoryFilterOptions;
  Store().itemInventory.clear();
  // A value outside the known logics, as a save could hold after a cast from a number.
  rule.logic = static_cast<FilterLogicType>(7);
  // Must exist before the editor opens, because a warning or error that is not captured fails the
  // test run's log check.
  CapturedLog log;
  Play("menu InventoryMenu\npress filterInventoryButtonImage");
  const int faults = log.Count("Filter Logic \"7\" is not set up.");
  EXPECT_GE(faults, 1);
  const std::string shown = FindObject("LogicText").Require<Label>().Text();

  Press("logic");
  EXPECT_EQ(rule.logic, FilterLogicType::RarityOrTierOrItemType);
  // The logic is now a known one and the label has not changed, so the unknown value was already
  // shown under this name.
  EXPECT_EQ(FindObject("LogicText").Require<Label>().Text(), shown);
  // Counts all problems, not just this message, so the press must add none and nothing else may
  // have been logged.
  EXPECT_EQ(Count(log.problems), faults) << "a known logic is no fault";
}

TEST_F(TradeScreensTest, ACellItsTooltipAndItsPageNameWhatTheTradeThenPaysOrCosts) {
  Play("fixture rich");
  // The upgrades are set before the prices below are worked out. They make the traded price differ
  // from the plain value, so a screen that showed the wrong one would be noticed.
  SaveFile::Instance->guildUpgradePoints["shopsellprice"] = 2;
  SaveFile::Instance->guildUpgradePoints["shopbuyprice"] = 3;
  const EquipPtr owned = Piece("sword2");
  const EquipPtr offered = Piece("sword3");
  owned->rarityID = offered->rarityID = "uncommon";
  Store().itemInventory = {owned};
  Stock("shopweapons").itemInventory = {offered};
  struct Trade {
    std::string_view grid;
    EquipPtr piece;
    InventoryMode mode;
    int64_t price;
    std::string_view line;
  };
  const Trade trades[] = {
      {"leftInventoryMenu", owned, InventoryMode::Sell, GetSellingProceeds(*owned, 1), "DescriptionMenuItemSellsFor"},
      {"rightInventoryMenu", offered, InventoryMode::Buy, GetBuyingCost(*offered, InventoryMode::Buy, 1),
       "DescriptionMenuItemCosts"},
  };
  for (const Trade& trade : trades) {
    SCOPED_TRACE(trade.grid);
    ASSERT_NE(trade.price, GetValueOfItem(*trade.piece, trade.mode))
        << "the guild board's bonus must make a difference";
    OpenShop("shopweapons");
    SetClickMode(InventoryClickModeType::Inspect);
    const std::string cell = fmt::format("shop/{}/inventoryButtons[0]", trade.grid);
    const std::string line = Localize(trade.line, {{"x", fmt::format("{} Vt", trade.price)}});
    EXPECT_EQ(std::stoll(TextOf(cell + "/valueText")), trade.price);
    // The short wait gives the tooltip time to appear.
    Play(fmt::format("hover {}\nwait 0.1", cell));
    EXPECT_TRUE(ShowsText(line)) << line;

    Press(cell);
    EXPECT_TRUE(ShowsText(line)) << line;
    EXPECT_TRUE(ShowsText(fmt::format("\n{} Vt", trade.price))) << "the button names the same figure";
    const int64_t before = Store().currencyAmount;
    Press("description/bottomButton");
    // A sale raises the purse and a purchase lowers it, so the size of the change is compared for
    // both.
    EXPECT_EQ(std::abs(Store().currencyAmount - before), trade.price);
  }
}

TEST_F(TradeScreensTest, AGridThatTradesNothingShowsWorthAndSaysSo) {
  const EquipPtr found = Piece("sword2");
  found->rarityID = "epic";
  Store().itemInventory = {found};
  Open(MenuId::kInventoryMenu);
  EXPECT_FALSE(ShowsText(Localize("InventoryMenuWorthNote"))) << "a grid that sells shows prices";
  EXPECT_EQ(std::stoll(TextOf("storehouse/inventoryButtons[0]/valueText")), GetSellingProceeds(*found, 1));

  // As the results screen lists a run's loot.
  Grid("storehouse/inventoryMenu")
      .SetUpSoloInventoryMenu("", InventoryMode::Default, InventoryBottomNumberDisplayMode::Value, false, false, {},
                              Store());
  // The same grid and piece now show GetValue instead of the selling proceeds, since the Default
  // mode neither buys nor sells.
  EXPECT_EQ(std::stoll(TextOf("storehouse/inventoryButtons[0]/valueText")), found->GetValue());
  EXPECT_TRUE(ShowsText(Localize("InventoryMenuWorthNote")));
  EXPECT_EQ(DescriptionTexts::GetPriceLine(*found, InventoryMode::Default),
            DescriptionTexts::GetPriceLine(PriceKind::Worth, found->GetValue()));
}

}  // namespace
}  // namespace qm
