/*
 * Keeps a list of registered grids and brings them up to date in two passes, with a signal to the
 * item screens in between. It also cycles the shared click mode and words its label. Entries are
 * not taken out again, so each walk skips those that test empty.
 */
#include "items/ui/grid/inventory_menu_manager.h"

#include "engine/core/lists.h"
#include "engine/locale/localization.h"
#include "items/ui/grid/inventory_menu.h"

namespace qm {

void InventoryMenuManager::Register(InventoryMenu& grid) { grids_.emplace_back(&grid); }

void InventoryMenuManager::UpdateInventoryMenus() {
  for (const Ref<InventoryMenu>& grid : grids_) {
    // Hidden grids are marked too, and stay stale until something rebuilds them.
    if (grid) grid->isStale = true;
  }
  // Most screens set their grids up anew, which spares those a second rebuild here.
  inventoriesChanged.Raise();
  for (const Ref<InventoryMenu>& grid : grids_) {
    if (grid && grid->isStale && grid->IsShown()) grid->Rebuild();
  }
}

void InventoryMenuManager::ResetCurrentPages() {
  for (const Ref<InventoryMenu>& grid : grids_) {
    if (grid) grid->ResetPage();
  }
}

void InventoryMenuManager::ToggleInventoryClickMode() {
  // The modes go round: from Lock, which is 2, (2 + 1) % 3 leads back to 0, Inspect.
  inventoryClickMode = static_cast<InventoryClickModeType>((static_cast<int>(inventoryClickMode) + 1) % 3);
}

std::string InventoryMenuManager::GetInventoryClickModeString(int mainMenuType) const {
  constexpr std::string_view kActions[] = {"InventoryMenuClickModeBuySell", "InventoryMenuClickModeEquip",
                                           "MenuNameDismantle"};
  if (!HasIndex(kActions, mainMenuType)) return "";
  // The middle mode alone depends on the menu: with `mainMenuType` 2 it reads as dismantling.
  const std::string_view modes[] = {"InventoryMenuClickModeInspect", kActions[mainMenuType],
                                    "InventoryMenuClickModeLock"};
  return Joined(Localize("InventoryMenuClickMode"), Localize(modes[static_cast<int>(inventoryClickMode)]));
}

}  // namespace qm
