/*
 * Turns an inventory into pages of cells. A set-up call stores the inventory, mode and filter,
 * sorts the items and calls `Rebuild`, which drops hidden items and gathers stacks into
 * `inventoryItemsList_`. `UpdateInventory` then hands the current page's part of that list to the
 * buttons. Turning a page or fitting new columns only redraws from the list, while a change of
 * items or filter needs `Rebuild`. The grid keeps pointers to the inventory and filter and owns
 * neither.
 */
#include "items/ui/grid/inventory_menu.h"

#include <algorithm>

#include "engine/core/lists.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "frame/menu_manager.h"
#include "frame/ui/button_color.h"
#include "frame/ui/pager.h"
#include "frame/ui/text_color.h"
#include "items/equip_item_object.h"
#include "items/inventory.h"
#include "items/loot_filter_options.h"
#include "items/ui/grid/inventory_button.h"
#include "items/ui/grid/inventory_menu_manager.h"

namespace qm {

void InventoryMenu::Bind(Binder& bind) {
  bind.Field("maxInventoryItems", maxInventoryItems);
  bind.Field("AutoUpdate", AutoUpdate);
  bind.Field("inventoryButtons", inventoryButtons_);
  bind.Field("cells", cells_);
  bind.Field("fillsWidth", fillsWidth_);
  bind.Field("rows", rows_);
  bind.Field("cellGap", cellGap_);
  bind.Field("inventoryTitleText", inventoryTitleText_);
  bind.Field("pageText", currentPageText_);
  bind.Optional("inventoryCurrencyText", inventoryCurrencyText_);
  bind.Optional("inventoryWorthText", inventoryWorthText_);
  bind.Optional("inventorySpaceText", inventorySpaceText_);
  bind.Optional("inventorySpaceBar", inventorySpaceBar_);
  bind.Handler("PageNext", &InventoryMenu::PageNext);
  bind.Handler("PageBack", &InventoryMenu::PageBack);
}

void InventoryMenu::OnWake() {
  // Each column must be full, since a page is columns times rows: 24 buttons in 3 rows give 8
  // columns, while 23 buttons throw. Testing `rows_` first also keeps the remainder from dividing
  // by 0.
  if (rows_ < 1 || Count(inventoryButtons_) % rows_ != 0) throw Error("the cells do not fill {} rows", rows_);
  shownColumns_ = Count(inventoryButtons_) / rows_;
  if (fillsWidth_) squareCells_.Start(*cells_, rows_, cellGap_, shownColumns_);
  InventoryMenuManager::Instance->Register(*this);
}

void InventoryMenu::OnFrame() {
  // Compares only the number of items, so a change that leaves the number equal needs a call to
  // `Rebuild`.
  if (AutoUpdate && inventory && inventory->GetTotalAmountOfItems() != lastItems_) Rebuild();
}

void InventoryMenu::OnShown() { FitColumns(true); }

void InventoryMenu::OnLateFrame() { FitColumns(false); }

void InventoryMenu::FitColumns(bool always) {
  if (!fillsWidth_ || !squareCells_.Refit(always)) return;
  // Must be taken before `shownColumns_` changes, because `PageSize` depends on it. The first item
  // shown then decides the new page: page 2 of 10 cells starts at place 20, and with 8 cells a
  // page 20 / 8 gives page 2 again, which holds places 16 to 23.
  const int firstShown = page_ * PageSize();
  shownColumns_ = squareCells_.Columns();
  for (int button = 0; button < Count(inventoryButtons_); ++button) {
    // Buttons beyond the new page size are switched off, and `UpdateInventory` does not touch
    // them.
    inventoryButtons_[button]->Owner().SetActive(button < PageSize());
  }
  page_ = std::min(firstShown / PageSize(), PageCount() - 1);
  if (inventory) UpdateInventory();
}

void InventoryMenu::SetUpSoloInventoryMenu(std::string_view inventoryName, InventoryMode mode,
                                           InventoryBottomNumberDisplayMode bottomNumber, bool showEP,
                                           bool equippableOnly, std::vector<SubItemType> itemTypesToDisplay,
                                           Inventory& items) {
  // Clearing the filter makes `Shows` go by the list of sub types, which it ignores while a filter
  // is set.
  currentFilter_ = nullptr;
  currentItemTypeDisplayList_ = std::move(itemTypesToDisplay);
  seeEquippableOnly = equippableOnly;
  SetUp(inventoryName, mode, bottomNumber, showEP, items);
}

void InventoryMenu::SetUpSoloInventoryMenuWithFilter(std::string_view inventoryName, InventoryMode mode,
                                                     InventoryBottomNumberDisplayMode bottomNumber, bool showEP,
                                                     const LootFilterOptions& filter, Inventory& items) {
  currentFilter_ = &filter;
  // Copied once, so a later change of this switch in the filter takes effect with the next set-up.
  // The filter's other rules are read through the pointer at each `Rebuild`.
  seeEquippableOnly = filter.seeEquippableOnly;
  SetUp(inventoryName, mode, bottomNumber, showEP, items);
}

void InventoryMenu::SetUpInventoryMenuWithFilter(std::string_view inventoryName, InventoryMode mode,
                                                 InventoryBottomNumberDisplayMode bottomNumber, bool showEP,
                                                 const LootFilterOptions& filter, Inventory& items,
                                                 Inventory& opposite) {
  oppositeInventory = &opposite;
  SetUpSoloInventoryMenuWithFilter(inventoryName, mode, bottomNumber, showEP, filter, items);
}

void InventoryMenu::SetUp(std::string_view inventoryName, InventoryMode mode,
                          InventoryBottomNumberDisplayMode bottomNumber, bool showEP, Inventory& items) {
  inventoryTitleText_->SetText(inventoryName);
  inventoryMode = mode;
  bottomNumberDisplayMode = bottomNumber;
  showEPChange = showEP;
  inventory = &items;
  // Sorts the caller's inventory itself, not a copy. The fields above are set first because
  // `Rebuild` also draws, and the cells read the mode while being drawn.
  items.SortInventory();
  Rebuild();
}

void InventoryMenu::Rebuild() {
  constexpr int kLargestStack = 999;
  if (!inventory) return;
  isStale = false;
  lastItems_ = inventory->GetTotalAmountOfItems();
  inventoryItemsList_.clear();
  // Maps a stack's key to the place of its cell that still takes items. A place stays valid while
  // the list grows, where a pointer into it might not.
  StringMap<size_t> openStacks;
  // The limit counts items of the inventory before any are hidden, so items beyond it are left out
  // even if the cells could show them.
  for (int index = 0; index < std::min(lastItems_, maxInventoryItems); ++index) {
    const ItemPtr& item = inventory->itemInventory[index];
    if (!Shows(*item)) continue;
    // Without a filter equipment gets a cell for each piece. With one, stackable equipment is
    // gathered too, and stacks go by name instead of `itemID`.
    if (item->CanStack() && (currentFilter_ || !item->AsEquip())) {
      const auto [stack, isNew] =
          openStacks.emplace(currentFilter_ ? item->GetName() : item->itemID, inventoryItemsList_.size());
      if (!isNew && inventoryItemsList_[stack->second].amountInStack < kLargestStack) {
        ++inventoryItemsList_[stack->second].amountInStack;
        continue;
      }
      // Points the key at the cell pushed below. For 1000 equal items the first opens a cell, the
      // next 998 raise it to 999, and the last finds it full, so the key moves on to a second cell
      // with 1.
      stack->second = inventoryItemsList_.size();
    }
    inventoryItemsList_.push_back({item});
  }
  page_ = std::min(page_, PageCount() - 1);
  UpdateInventory();
}

// A filter match hides equipment. Other items are exempt from the filter's rules, but under a
// filter they are hidden while `seeEquippableOnly` is set; without a filter that switch affects
// equipment alone.
bool InventoryMenu::Shows(const ItemObject& item) const {
  const EquipItemObject* equip = item.AsEquip();
  if (currentFilter_) {
    if (equip ? currentFilter_->CheckEquipFilter(*equip) : seeEquippableOnly) return false;
  } else if (!currentItemTypeDisplayList_.empty() && !Contains(currentItemTypeDisplayList_, item.GetSubItemType())) {
    return false;
  }
  return !equip || !seeEquippableOnly || equip->MeetsRequirementsToEquip(*MenuManager::Instance->currentCharacter);
}

void InventoryMenu::UpdateInventory() {
  for (int button = 0; button < PageSize(); ++button) {
    // Places past the end of the list give a null item, which clears buttons left over from a
    // fuller page. With 23 cells and 10 to a page, the third page fills three buttons and empties
    // seven.
    const int place = page_ * PageSize() + button;
    const InventoryItem cell =
        HasIndex(inventoryItemsList_, place) ? inventoryItemsList_[place] : InventoryItem{nullptr, 0};
    inventoryButtons_[button]->UpdateButton(*this, cell.itemObject, cell.amountInStack);
  }
  currentPageText_->SetText(fmt::format("{}/{}", page_ + 1, PageCount()));
  if (inventoryCurrencyText_) {
    inventoryCurrencyText_->SetText(fmt::format("{} {}", inventory->currencyAmount, Localize("CurrencyUnit")));
  }
  // The cells of a grid that trades nothing show what the items are worth, which is not what a sale would pay.
  if (inventoryWorthText_) {
    inventoryWorthText_->SetActive(GetPriceKind(inventoryMode) == PriceKind::Worth &&
                                   inventoryMode != InventoryMode::UpgradeEquip &&
                                   bottomNumberDisplayMode == InventoryBottomNumberDisplayMode::Value);
  }
  // The text stands for the bar as well: `ShowCapacity` uses both, so a template that names the
  // text must also name the bar.
  if (inventorySpaceText_) ShowCapacity();
}

void InventoryMenu::ShowCapacity() {
  const int taken = inventory->GetInventorySlotsTaken();
  const int capacity = inventory->inventoryMax;
  const bool hasRoom = inventory->CheckIfCanAddToInventory();
  // Slots beyond the grid's limit are shown apart: 230 taken with a limit of 200 and a capacity of
  // 250 reads "200(+30)/250".
  const std::string beyond = taken > maxInventoryItems ? fmt::format("(+{})", taken - maxInventoryItems) : "";
  inventorySpaceText_->SetText(fmt::format("{}{}/{}", std::min(taken, maxInventoryItems), beyond, capacity));
  inventorySpaceText_->SetColor(TextColor::Covered(hasRoom));
  // A capacity of 0 or less shows a full bar instead of dividing by it. The casts keep the
  // fraction: 50 of 200 gives 0.25, where whole numbers would give 0.
  inventorySpaceBar_->SetFill(capacity > 0 ? static_cast<float>(taken) / static_cast<float>(capacity) : 1);
  inventorySpaceBar_->SetColor(hasRoom ? TextColor::White() : ButtonColor::Red());
}

// Must be at least 1 even for an empty list, because callers use `PageCount() - 1` as the last
// page and would otherwise set `page_` to -1.
int InventoryMenu::PageCount() const { return Pager::PageCount(Count(inventoryItemsList_), PageSize()); }

void InventoryMenu::TurnPage(int step) {
  page_ = Pager::Wrap(page_, step, PageCount());
  UpdateInventory();
}

}  // namespace qm
