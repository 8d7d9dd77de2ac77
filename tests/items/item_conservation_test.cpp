/*
 * Plays a long random sequence of trades, dismantling, outfitting and upgrades on the item screens
 * and checks after each step that nothing appeared or vanished unaccounted for. The holdings are
 * counted into `expected_`, the chosen action adjusts that count by what the rules allow and works
 * the real controls, and a second count must agree. Prices and quotes are read before the click
 * that could change them. Gains by chance are the exception: they are read from the outcome and
 * only held within bounds.
 */
#include <map>
#include <random>
#include <set>

#include "characters/character.h"
#include "characters/definitions/stat_info.h"
#include "items/dismantling.h"
#include "items/equip_upgrades.h"
#include "items/item_screen_test.h"

namespace qm {
namespace {

// Both the shops that the actions visit and those whose stock is counted; the two have to be the
// same set.
constexpr std::string_view kShops[] = {"shopweapons", "shoparmor", "shopmagic", "shopitems", "tavern"};

/// Everything that an action on loot may change.
struct Holdings {
  /// The guild's equipment, stored, worn or packed.
  std::multiset<ItemPtr> owned;
  // Only the size is compared after a step, because for plain goods the expectation strikes out
  // any unit with the same ID, perhaps not the very one that the shop gave up.
  std::multiset<ItemPtr> forSale;
  /// Without the materials of which none is held.
  std::map<std::string, int> materials;
  int64_t currency = 0;
};

/// Plays at random on the item screens. Each action first writes what it ought to do into `expected_`.
class ItemConservationTest : public ItemScreenTest {
 protected:
  ItemConservationTest() {
    TownManager& town = *TownManager::Instance;
    // Raised to the top before play, so the forge's level is no reason for a refusal that the
    // quotes would not foresee.
    const LocationInfo& forge = *town.GetLocation("equipupgrade");
    while (town.GetLevelOfLocation(forge) < town.GetTopLevelOfLocation(forge)) town.LevelUpLocation(forge);
  }

  static Holdings TakeStock() {
    Holdings now;
    now.currency = Store().currencyAmount;
    now.owned.insert(Store().itemInventory.begin(), Store().itemInventory.end());
    for (const CharacterPtr& member : SaveFile::Instance->characterRoster)
      now.owned.insert(member->equippedEquipment.begin(), member->equippedEquipment.end());
    for (const UtilityLoadout& pack : SaveFile::Instance->utilityLoadouts)
      now.owned.insert(pack.utilityItems.begin(), pack.utilityItems.end());
    // Empty equipment and pack slots are null pointers; erasing by key removes all of them at
    // once.
    now.owned.erase(nullptr);
    for (const std::string_view shop : kShops)
      now.forSale.insert(Stock(shop).itemInventory.begin(), Stock(shop).itemInventory.end());
    for (const auto& [id, count] : Store().materialsInventory) {
      if (count > 0) now.materials[id] = count;
    }
    return now;
  }

  // The limit must not be 0. Plain modulo, unlike the standard distributions, gives the same
  // numbers with every standard library.
  int Below(size_t limit) { return static_cast<int>(dice_() % limit); }

  /// A cell of the first page; now and then an empty one.
  InventoryButton& AnyCell(std::string_view grid) {
    // With 3 items the choice is among cells 0 to 3, the last of them empty; a full page offers
    // only the buttons it has.
    const std::vector<Object*> cells = FindObjects(Concat(grid, "/inventoryButtons"));
    return cells[Below(std::min(cells.size(), Grid(grid).Cells().size() + 1))]->Require<InventoryButton>();
  }
  static void Act(InventoryButton& cell, InventoryClickModeType mode = InventoryClickModeType::BuySellEquip) {
    // The mode is shared by all grids and outlasts the click, so it is set each time; otherwise a
    // `Lock` would turn the next sale into another lock.
    SetClickMode(mode);
    cell.Owner().Require<Button>().Click();
  }
  void OpenForAnyMember(std::string_view menu) {
    MenuManager::Instance->StepCurrentCharacter(1);
    Open(menu);
  }

  void ExpectBought(const ItemPtr& item, int amount) {
    // The stock must hold that many matching units, since erasing the end iterator is undefined.
    // Equipment is matched by pointer, as each piece is unique, and other goods by ID.
    for (int unit = 0; unit < amount; ++unit) {
      expected_.forSale.erase(std::ranges::find_if(expected_.forSale, [&](const ItemPtr& offered) {
        return item->AsEquip() ? offered == item : offered->itemID == item->itemID;
      }));
    }
    if (item->AsEquip()) expected_.owned.insert(item);
    if (!item->AsEquip()) expected_.materials[item->itemID] += amount;
  }

  /// Chance gains are taken from what came, once they are known to be possible.
  void ExpectDismantled(const std::vector<EquipPtr>& pieces) {
    std::map<std::string, int> chances;
    for (const EquipPtr& piece : pieces) {
      expected_.owned.erase(piece);
      for (const auto& [material, chance] : Dismantling::GetPossibleItemGainsFromItem(*piece))
        ++(chance >= 1 ? expected_.materials : chances)[material->itemID];
    }
    // If 4 are certain and 2 more possible, 4 to 6 held are accepted as they are. Holding 9 is
    // clamped to 6 and holding 3 to 4, so the later comparison fails.
    for (const auto& [id, most] : chances) {
      const int held = Store().GetTotalAmountOfMaterial(id);
      if (held > 0) expected_.materials[id] = std::clamp(held, expected_.materials[id], expected_.materials[id] + most);
    }
  }

  // Sets the rule to one tier from 1 to 6 and works out by hand what it should catch. Callers do
  // this before they open the screen that applies the rule.
  std::vector<EquipPtr> SelectAnyTier(LootFilterOptions& rule) {
    const int tier = 1 + Below(6);
    rule.filteredTiers = {tier};
    std::vector<EquipPtr> selection;
    for (const ItemPtr& item : Store().itemInventory) {
      if (!item->isLocked && item->GetTier() == tier) selection.push_back(AsEquip(item));
    }
    return selection;
  }

  void Buy() {
    const std::string_view shop = kShops[Below(std::size(kShops))];
    OpenShop(shop);
    InventoryButton& cell = AnyCell("shop/rightInventoryMenu");
    const ItemPtr item = cell.itemOnButton;
    if (!item) return Act(cell);
    const int64_t price =
        GetBuyingCost(*item, shop == "tavern" ? InventoryMode::Gamble : InventoryMode::Buy, cell.itemQuantity);
    // Asked with the shop already open, because the capacity check depends on the current location
    // and menu.
    if (price <= expected_.currency && item->MeetsGuildRankRequirements() && Store().CheckIfCanAddToInventory()) {
      expected_.currency -= price;
      ExpectBought(item, cell.itemQuantity);
    }
    const bool wearsIt = item->AsEquip() && item->AsEquip()->GetEquipSlot() != EquipSlot::Utility && Below(2) == 0;
    // Worn or stored, the piece counts as owned, and so does whatever it replaces; one expectation
    // therefore serves both ways.
    wearsIt ? cell.inventoryMenu->BuyAndEquipItem(item) : Act(cell);
  }

  void BuyEverything() {
    OpenShop(kShops[Below(std::size(kShops))]);
    // The first character is not part of the number. Charging anything but the amount shown fails
    // the currency check.
    const int64_t shown = std::stoll(TextOf("shop/buyAllCostText").substr(1));
    if (shown <= expected_.currency) {
      expected_.currency -= shown;
      for (const auto& [item, amount] : Grid("shop/rightInventoryMenu").Cells()) {
        if (item->MeetsGuildRankRequirements()) ExpectBought(item, amount);
      }
    }
    Click("shop/buyAllButtonImage");
  }

  void Sell() {
    const bool overTheCounter = Below(2) == 0;
    overTheCounter ? OpenShop(kShops[Below(std::size(kShops))]) : Open(MenuId::kInventoryMenu);
    InventoryButton& cell = AnyCell(overTheCounter ? "shop/leftInventoryMenu" : "storehouse/inventoryMenu");
    const ItemPtr item = cell.itemOnButton;
    if (item && !item->isLocked) {
      // The piece leaves the guild without joining a shop's stock, whose size must stay as it was.
      expected_.owned.erase(item);
      expected_.currency += GetSellingProceeds(*item, 1);
    }
    Act(cell);
    // A second try finds the item gone, or still locked.
    if (item) cell.inventoryMenu->DoItem(item, 1);
  }

  void SellInBulk() {
    for (const EquipPtr& piece : SelectAnyTier(SaveFile::Instance->sellItemsFilterOptions))
      expected_.owned.erase(piece);
    Open(MenuId::kInventoryMenu);
    expected_.currency += std::stoll(TextOf("storehouse/sellAllValueText"));
    // Pressed twice, but the proceeds are counted once.
    for (int press = 0; press < 2; ++press) Click("storehouse/sellAll");
  }

  void Dismantle() {
    Open(MenuId::kDismantlingMenu);
    InventoryButton& cell = AnyCell("dismantling/inventoryMenu");
    const EquipPtr piece = AsEquip(cell.itemOnButton);
    Act(cell);
    // Judged after the click because chance gains are read from the store. `expected_.currency`
    // still holds the amount from before, so the price is compared with what the guild had then.
    if (!piece || piece->isLocked || Dismantling::GetCostOfItemDismantle(*piece) > expected_.currency) return;
    expected_.currency -= Dismantling::GetCostOfItemDismantle(*piece);
    ExpectDismantled({piece});
  }

  void DismantleInBulk() {
    const std::vector<EquipPtr> selection = SelectAnyTier(SaveFile::Instance->bulkDismantleFilterOptions);
    Open(MenuId::kDismantlingMenu);
    const int64_t shown = std::stoll(TextOf("dismantling/sellAllValueText"));
    for (int press = 0; press < 2; ++press) Click("dismantling/sellAll");
    // Bulk dismantling is all or nothing: too little currency for the whole selection leaves every
    // piece in place.
    if (shown > expected_.currency) return;
    expected_.currency -= shown;
    ExpectDismantled(selection);
  }

  void Lock() {
    // Nothing is expected to change now, but the lock decides what later sales and dismantling may
    // take.
    Open(MenuId::kInventoryMenu);
    Act(AnyCell("storehouse/inventoryMenu"), InventoryClickModeType::Lock);
  }

  void Equip() {
    OpenForAnyMember(MenuId::kEquipmentMenu);
    Act(AnyCell("equipment/inventoryMenu"));
  }

  void Reoutfit() {
    OpenForAnyMember(MenuId::kEquipmentMenu);
    Click(Below(2) == 0 ? "equipment/removeAll" : "equipment/equipBest");
    // Counting before the calculation ends would catch the outfit halfway through its change.
    Play("until hidden calculatingPanel");
  }

  void Pack() {
    OpenForAnyMember(MenuId::kItemUtilityEquipMenu);
    Click("nextPack");
    MenuManager::Instance->currentUtilitySlot = Below(UtilityLoadout::kSize);
    Below(5) == 0 ? Click("clear") : Act(AnyCell("inventoryMenu"));
  }

  /// Null when the chosen cell was empty.
  EquipPtr LayAnyOnAnvil() {
    Open(MenuId::kUpgradeEquipmentMenu);
    Click("forge/fromStorehouse");
    InventoryButton& cell = AnyCell("forge/inventoryMenu");
    EquipPtr piece = AsEquip(cell.itemOnButton);
    if (piece) Act(cell);
    return piece;
  }

  /// False when the forge must refuse.
  bool ExpectPaid(const UpgradeQuote& quote) {
    if (!quote.CanPurchaseUpgrade(Store())) return false;
    expected_.currency -= quote.currencyCost;
    if (quote.material) expected_.materials[quote.material->itemID] -= quote.materialCost;
    return true;
  }

  void Upgrade() {
    const std::pair<std::string_view, MainUpgrade> buttons[] = {{"forge/tier", MainUpgrade::NextTier},
                                                                {"forge/rarity", MainUpgrade::NextRarity},
                                                                {"forge/plus", MainUpgrade::PlusLevel},
                                                                {"forge/rerollAll", MainUpgrade::RerollAll}};
    const auto [button, upgrade] = buttons[Below(std::size(buttons))];
    const EquipPtr piece = LayAnyOnAnvil();
    if (!piece) return;
    // Quoted before the click, as the upgrade alters the piece. The result is ignored: the button
    // is pressed even when the forge must refuse, and then nothing may be charged.
    ExpectPaid(EquipUpgrades::Quote(*piece, upgrade));
    Click(button);
  }

  void RerollStat() {
    const EquipPtr piece = LayAnyOnAnvil();
    if (!piece) return;
    const int slot = Below(2);
    statsRerolled += ExpectPaid(EquipUpgrades::QuoteStatReroll(*piece, slot));
    Click(fmt::format("forge/reroll[{}]", slot));
  }

  void ChooseStat() {
    const EquipPtr piece = LayAnyOnAnvil();
    if (!piece) return;
    const int slot = Below(2);
    const UpgradeQuote quote = EquipUpgrades::QuoteStatChoice(*piece, slot);
    Click(fmt::format("forge/choose[{}]", slot));
    if (!quote.CanPurchaseUpgrade(Store())) return;
    const int choice = Below(FindObjects("forge/choice").size());
    const std::string& statID = EquipUpgrades::GetPossibleSpecificModBonuses(*piece).at(choice)->statID;
    // Choosing a stat that the piece already has is free. This has to be asked before the click,
    // after which the answer is yes either way.
    if (!piece->HasBonusStat(statID)) statsChosen += ExpectPaid(quote);
    Click(fmt::format("forge/choice[{}]", choice));
    EXPECT_TRUE(piece->HasBonusStat(statID));
  }

  void PlayAtRandom(int steps) {
    using Self = ItemConservationTest;
    // `Buy` stands twice, so it comes up 2 times in 14 and the others once.
    constexpr void (Self::*kActions[])() = {&Self::Buy,
                                            &Self::Buy,
                                            &Self::BuyEverything,
                                            &Self::Sell,
                                            &Self::SellInBulk,
                                            &Self::Dismantle,
                                            &Self::DismantleInBulk,
                                            &Self::Lock,
                                            &Self::Equip,
                                            &Self::Reoutfit,
                                            &Self::Pack,
                                            &Self::Upgrade,
                                            &Self::RerollStat,
                                            &Self::ChooseStat};
    constexpr int kStepsBetweenRestocks = 25;
    for (int step = 0; step < steps; ++step) {
      // Done before stock is taken, since these changes belong to no action. In 1200 steps it
      // happens 48 times.
      if (step % kStepsBetweenRestocks == 0) {
        TownManager::Instance->RestockTown();
        for (const char* material : {"chromaticdust", "goldenacorn"}) Store().materialsInventory[material] = Below(30);
        // Lean times and a full storehouse bring out the refusals.
        Store().currencyAmount = Below(3) == 0 ? 600 : 3'000'000;
        Store().inventoryMax = Below(4) == 0 ? Store().GetInventorySlotsTaken() : 500;
      }
      expected_ = TakeStock();
      const int action = Below(std::size(kActions));
      SCOPED_TRACE(testing::Message() << "step " << step << ", action " << action);
      std::invoke(kActions[action], this);
      // Also ends the work at the forge: a piece laid on the anvil must by now be found in a
      // counted place.
      Open(MenuId::kHomeMenu);

      const Holdings found = TakeStock();
      // `TakeStock` leaves out counts of 0, so those that spending left behind must go as well.
      std::erase_if(expected_.materials, [](const auto& material) { return material.second == 0; });
      ASSERT_EQ(found.currency, expected_.currency);
      ASSERT_EQ(found.materials, expected_.materials);
      ASSERT_TRUE(found.owned == expected_.owned);
      ASSERT_EQ(found.forSale.size(), expected_.forSale.size());
      for (const ItemPtr& item : found.owned) {
        // A piece both stored and worn would count 2, as would one that a shop still offers after
        // its sale.
        ASSERT_EQ(found.owned.count(item) + found.forSale.count(item), 1u) << item->itemID;
      }
    }
  }

  // These count the paid changes that were expected, so the test can tell that the random play did
  // not meet with refusals alone.
  int statsRerolled = 0;
  int statsChosen = 0;

 private:
  // The fixed seed repeats the test's own choices, which makes a reported step worth returning to.
  std::mt19937 dice_{7};
  Holdings expected_;
};

TEST_F(ItemConservationTest, NothingIsMadeOrLostOverALongRandomSequence) {
  PlayAtRandom(1200);
  EXPECT_GT(statsRerolled, 0);
  EXPECT_GT(statsChosen, 0);
}

}  // namespace
}  // namespace qm
