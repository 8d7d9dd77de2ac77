#pragma once

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "items/item_fwd.h"
#include "items/item_prices.h"
#include "items/item_types.h"
#include "items/ui/grid/square_cells.h"

namespace qm {

class Image;
class Inventory;
class InventoryButton;
class Label;
class LootFilterOptions;
class Widget;

/// What a cell shows under its icon.
enum class InventoryBottomNumberDisplayMode { Value, EP };

/// The paged grid of items that every item screen shows. Its mode decides the prices and what a press does. The scene
/// template is `<inventoryGrid>`.
class InventoryMenu : public Component {
 public:
  /// One cell: a single item, or a stack of up to 999.
  struct InventoryItem {
    ItemPtr itemObject;
    int amountInStack = 1;
  };
  struct BulkValue {
    int64_t value = 0;
    int count = 0;
  };

  InventoryMode inventoryMode = InventoryMode::Default;
  InventoryBottomNumberDisplayMode bottomNumberDisplayMode = InventoryBottomNumberDisplayMode::Value;
  bool showEPChange = false;
  bool seeEquippableOnly = false;
  /// Both must outlive the grid's showing them.
  Inventory* inventory = nullptr;
  /// The other side of a trade.
  Inventory* oppositeInventory = nullptr;
  int maxInventoryItems = std::numeric_limits<int>::max();
  /// Rebuilds by itself whenever the number of items changes.
  bool AutoUpdate = false;
  /// Items or currency have changed since the last `Rebuild`.
  bool isStale = false;

  void Bind(Binder& bind) override;

  /// Shows the items of these sub types; an empty list means all.
  void SetUpSoloInventoryMenu(std::string_view inventoryName, InventoryMode mode,
                              InventoryBottomNumberDisplayMode bottomNumber, bool showEP, bool equippableOnly,
                              std::vector<SubItemType> itemTypesToDisplay, Inventory& items);
  /// Hides the equipment that the filter matches.
  void SetUpSoloInventoryMenuWithFilter(std::string_view inventoryName, InventoryMode mode,
                                        InventoryBottomNumberDisplayMode bottomNumber, bool showEP,
                                        const LootFilterOptions& filter, Inventory& items);
  void SetUpInventoryMenuWithFilter(std::string_view inventoryName, InventoryMode mode,
                                    InventoryBottomNumberDisplayMode bottomNumber, bool showEP,
                                    const LootFilterOptions& filter, Inventory& items, Inventory& opposite);

  /// Makes the cells anew, keeping the page while it exists.
  void Rebuild();
  /// Draws the page again.
  void UpdateInventory();
  void PageNext() { TurnPage(1); }
  void PageBack() { TurnPage(-1); }
  void ResetPage() { page_ = 0; }
  const std::vector<InventoryItem>& Cells() const { return inventoryItemsList_; }

  // Actions on one item (inventory_menu_actions.cpp). Each refuses silently, also an item that has left the inventory.
  // A slot index above 0 takes the place of the item's own slot.
  void DoItem(ItemPtr item, int amount, int overrideEquipSlot = 0);
  void BuyItem(const ItemPtr& item, int amount);
  void BuyAndEquipItem(ItemPtr item, int overrideEquipSlot = 0);
  /// False, with nothing changed, when the current member cannot wear the piece.
  bool EquipItem(const ItemPtr& item, int overrideEquipSlot = 0);
  static void LockItem(ItemObject& item);
  bool CanOppositeInventoryBuyThis(int64_t costAmount) const;

  // Actions on many (inventory_menu_bulk.cpp). A filter here selects unlocked equipment, whatever the grid shows.
  std::vector<EquipPtr> GetEquipItemsWithFiltersUnsorted(const LootFilterOptions& filter) const;
  BulkValue GetValueOfAllSellableItemsUnsorted(const LootFilterOptions& filter) const;
  bool SellAllUnsorted(const LootFilterOptions& filter);
  bool DismantleAllUnsorted(const LootFilterOptions& filter);
  /// Of the shown cells that are unlocked and within the guild's rank.
  int64_t GetValueOfAllItems() const;
  bool BuyAll();
  static void LockAllItems();
  static void UnlockAllItems();

 private:
  void OnWake() override;
  void OnShown() override;
  void OnFrame() override;
  void OnLateFrame() override;

  /// A grid that fills its width shows as many columns of square cells as its height allows.
  void FitColumns(bool always);
  int PageSize() const { return shownColumns_ * rows_; }
  void SetUp(std::string_view inventoryName, InventoryMode mode, InventoryBottomNumberDisplayMode bottomNumber,
             bool showEP, Inventory& items);
  bool Shows(const ItemObject& item) const;
  int PageCount() const;
  void TurnPage(int step);
  void ShowCapacity();
  void SellItem(const ItemPtr& item, int amount);
  void DismantleItem(const EquipPtr& equip);
  bool Purchase(const ItemPtr& item, int amount);
  void HandOver(const ItemPtr& item, int amount);

  std::vector<Ref<InventoryButton>> inventoryButtons_;
  Ref<Widget> cells_;
  bool fillsWidth_ = false;
  int rows_ = 1;
  /// In layout units.
  float cellGap_ = 0;
  int shownColumns_ = 0;
  SquareCells squareCells_;
  Ref<Label> inventoryTitleText_;
  Ref<Label> inventoryCurrencyText_;
  Ref<Label> inventoryWorthText_;
  Ref<Label> currentPageText_;
  Ref<Label> inventorySpaceText_;
  Ref<Image> inventorySpaceBar_;

  std::vector<InventoryItem> inventoryItemsList_;
  std::vector<SubItemType> currentItemTypeDisplayList_;
  const LootFilterOptions* currentFilter_ = nullptr;
  int page_ = 0;
  int lastItems_ = -1;
};

}  // namespace qm
