#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "frame/singleton.h"

namespace qm {

class InventoryMenu;

/// What a press on a cell does: describe the item, carry out the grid's action, or lock it.
enum class InventoryClickModeType { Inspect, BuySellEquip, Lock };

/// Keeps every item grid in step with the inventories, and holds the click mode that they share.
class InventoryMenuManager : public Singleton<InventoryMenuManager> {
 public:
  InventoryClickModeType inventoryClickMode = InventoryClickModeType::Inspect;
  /// For the item screens. The grids that they leave stale are rebuilt afterwards.
  Signal<> inventoriesChanged;

  void Register(InventoryMenu& grid);
  /// Follows every change of items or currency.
  void UpdateInventoryMenus();
  void ResetCurrentPages();

  void ToggleInventoryClickMode();
  /// `mainMenuType` is 0 where items are traded, 1 where they are equipped and 2 where they are dismantled.
  std::string GetInventoryClickModeString(int mainMenuType) const;

 private:
  std::vector<Ref<InventoryMenu>> grids_;
};

}  // namespace qm
