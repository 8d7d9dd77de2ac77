/*
 * Applies one action to many items at once. Selling and dismantling walk the inventory's records
 * and pick equipment through IsSelected, whereas BuyAll walks the grid's cells and picks them
 * through IsPartOfTheLot. In each case the value or selection and the later removal rest on the
 * same test, so what is counted is what moves. Locking covers the saved inventory, whatever a grid
 * shows.
 */
#include "frame/menu_manager.h"
#include "items/equip_item_object.h"
#include "items/ui/dismantling/dismantling_menu.h"
#include "items/ui/grid/inventory_menu.h"
#include "items/ui/grid/inventory_menu_manager.h"
#include "save/save_file.h"

namespace qm {
namespace {

// The equipment test must precede the filter, which dereferences the result of AsEquip. Materials
// are therefore never selected.
bool IsSelected(const ItemPtr& item, const LootFilterOptions& filter) {
  return !item->isLocked && item->AsEquip() && filter.CheckEquipFilter(*item->AsEquip());
}

bool IsPartOfTheLot(const InventoryMenu::InventoryItem& cell) {
  return !cell.itemObject->isLocked && cell.itemObject->MeetsGuildRankRequirements();
}

}  // namespace

std::vector<EquipPtr> InventoryMenu::GetEquipItemsWithFiltersUnsorted(const LootFilterOptions& filter) const {
  std::vector<EquipPtr> selection;
  for (const ItemPtr& item : inventory->itemInventory) {
    if (IsSelected(item, filter)) selection.push_back(AsEquip(item));
  }
  return selection;
}

InventoryMenu::BulkValue InventoryMenu::GetValueOfAllSellableItemsUnsorted(const LootFilterOptions& filter) const {
  BulkValue total;
  for (const EquipPtr& equip : GetEquipItemsWithFiltersUnsorted(filter)) {
    total.value += GetValueOfItem(*equip, inventoryMode);
    ++total.count;
  }
  return total;
}

bool InventoryMenu::SellAllUnsorted(const LootFilterOptions& filter) {
  // The value has to be taken before the erasure, as it is summed from the records that are about
  // to go. An empty selection adds 0 and gives false.
  const BulkValue sale = GetValueOfAllSellableItemsUnsorted(filter);
  inventory->ChangeCurrencyAmount(sale.value);
  std::erase_if(inventory->itemInventory, [&](const ItemPtr& item) { return IsSelected(item, filter); });
  InventoryMenuManager::Instance->UpdateInventoryMenus();
  return sale.count > 0;
}

bool InventoryMenu::DismantleAllUnsorted(const LootFilterOptions& filter) {
  // The selection holds its own pointers to the pieces, so they can still be handed to the
  // dismantling menu after the inventory has dropped them.
  const std::vector<EquipPtr> selection = GetEquipItemsWithFiltersUnsorted(filter);
  if (selection.empty()) return false;
  std::erase_if(inventory->itemInventory, [&](const ItemPtr& item) { return IsSelected(item, filter); });
  MenuManager::Instance->dismantlingMenu->DismantleBulk(selection);
  return true;
}

int64_t InventoryMenu::GetValueOfAllItems() const {
  int64_t total = 0;
  for (const InventoryItem& cell : inventoryItemsList_) {
    if (IsPartOfTheLot(cell)) total += GetStackBuyingCost(*cell.itemObject, inventoryMode, cell.amountInStack);
  }
  return total;
}

bool InventoryMenu::BuyAll() {
  // The total is reckoned while the cells are still complete, and with the same test as the loop
  // below, so locked or rank-barred cells are neither charged nor handed over.
  oppositeInventory->ChangeCurrencyAmount(-GetValueOfAllItems());
  bool boughtAny = false;
  for (const InventoryItem& cell : inventoryItemsList_) {
    if (!IsPartOfTheLot(cell)) continue;
    HandOver(cell.itemObject, cell.amountInStack);
    boughtAny = true;
  }
  oppositeInventory->ConvertMaterialsInInventory();
  // The refresh waits until the loop is over, because a rebuild concerns the very grid whose cells
  // are being walked.
  InventoryMenuManager::Instance->UpdateInventoryMenus();
  return boughtAny;
}

void InventoryMenu::LockAllItems() {
  // The grids are not refreshed here; the caller has to do that.
  for (const ItemPtr& item : SaveFile::Instance->inventory.itemInventory) item->LockItem();
}

void InventoryMenu::UnlockAllItems() {
  for (const ItemPtr& item : SaveFile::Instance->inventory.itemInventory) item->UnlockItem();
}

}  // namespace qm
