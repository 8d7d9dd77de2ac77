#pragma once

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "frame/ids/menu_ids.h"
#include "frame/menu_manager.h"
#include "guild/town/town_manager.h"
#include "items/equip_item_object.h"
#include "items/equip_maker.h"
#include "items/item_database.h"
#include "items/ui/grid/inventory_button.h"
#include "items/ui/grid/inventory_menu.h"
#include "items/ui/grid/inventory_menu_manager.h"
#include "save/save_file.h"
#include "support/game_test.h"

namespace qm {

/// Base of the tests of the screens that show an item grid. It begins at home, in a guild well under way.
class ItemScreenTest : public GameTest {
 protected:
  ItemScreenTest() { Play("fixture mid-game"); }

  static Inventory& Store() { return SaveFile::Instance->inventory; }
  static EquipPtr Piece(std::string_view id) {
    return EquipMaker::Instance->GenerateGenericSpecificEquip(*ItemDatabase::Instance->GetEquipItemInfo(id));
  }
  static Inventory& Stock(std::string_view shop) { return *TownManager::Instance->GetInventoryOfLocation(shop); }

  static void Open(std::string_view menu) { MenuManager::Instance->GoToMenu(menu); }
  static void OpenShop(std::string_view shop) {
    Open(MenuId::kHomeMenu);
    MenuManager::Instance->SetCurrentLocation(TownManager::Instance->GetLocation(shop));
    Open("SHOPPING");
  }
  static void SetClickMode(InventoryClickModeType mode) { InventoryMenuManager::Instance->inventoryClickMode = mode; }

  /// A press without the frames that a hand takes over it.
  static void Click(std::string_view path) { FindObject(path).Require<Button>().Click(); }
  static std::string TextOf(std::string_view path) { return FindObject(path).Require<Label>().Text(); }
  static InventoryMenu& Grid(std::string_view path) { return FindObject(path).Require<InventoryMenu>(); }
};

}  // namespace qm
