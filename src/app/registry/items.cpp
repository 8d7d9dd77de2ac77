/*
 * Names the item types: the kinds that describe items and equipment, the database and maker, and
 * the screens for carrying, trading, upgrading and dismantling. A type goes among the kinds if it
 * is read from data, and among the components if a scene holds it. Small buttons and rows need
 * their place here as much as whole screens do.
 */
#include "app/registry/registry.h"
#include "items/equip_item_info.h"
#include "items/equip_maker.h"
#include "items/equip_rarity.h"
#include "items/equip_type_info.h"
#include "items/item_database.h"
#include "items/item_info.h"
#include "items/ui/dismantling/dismantling_menu.h"
#include "items/ui/equipment/equip_best_panel.h"
#include "items/ui/equipment/equipment_menu.h"
#include "items/ui/equipment/equipment_menu_equip_button.h"
#include "items/ui/equipment/equipment_menu_stat.h"
#include "items/ui/equipment/expedition_points_change_panel.h"
#include "items/ui/equipment/view_item_button.h"
#include "items/ui/filters/change_loot_filter_menu.h"
#include "items/ui/filters/inventory_filter_button.h"
#include "items/ui/grid/inventory_button.h"
#include "items/ui/grid/inventory_menu.h"
#include "items/ui/grid/inventory_menu_manager.h"
#include "items/ui/grid/inventory_view_menu.h"
#include "items/ui/grid/item_display.h"
#include "items/ui/materials/cost_row.h"
#include "items/ui/materials/materials_inventory_panel.h"
#include "items/ui/shop/bartering_menu.h"
#include "items/ui/shop/sell_items_panel.h"
#include "items/ui/upgrading/upgrade_buttons.h"
#include "items/ui/upgrading/upgrading_equipment_menu.h"
#include "items/ui/utility/change_utility_pack_menu.h"
#include "items/ui/utility/item_utility_equip_menu.h"

namespace qm {

void Registry::AddItems() {
  kinds.Add<ItemInfo>();
  // Names ItemInfo as a second type, though the line above has already added it by itself. This is
  // not a list of new kinds, as it would be with components, so unrelated kinds each need a call
  // of their own.
  kinds.Add<EquipItemInfo, ItemInfo>();
  kinds.Add<EquipTypeInfo>();
  kinds.Add<UpgradeMaterialListInfo>();
  // Kinds such as this one and EquipPlusModifier have no header of their own name and come in with
  // the other item headers.
  kinds.Add<UniqueLegendaryEffect>();
  kinds.Add<EquipRarity>();
  kinds.Add<EquipPlusModifier>();
  components.Add<ItemDatabase, EquipMaker>();
  components.Add<CostRow, MaterialCostIconButton>();
  components.Add<InventoryMenu, InventoryMenuManager, InventoryButton, InventoryClickModeButton, ItemDisplay>();
  components.Add<ChangeLootFilterMenu, InventoryFilterButton, MaterialsInventoryPanel, MaterialsInventoryButton>();
  // The inventory, bartering and dismantling screens have routes in MenuTable; SellItemsPanel and
  // DismantlingMenuItemGained have none.
  components.Add<InventoryViewMenu, BarteringMenu, SellItemsPanel, DismantlingMenu, DismantlingMenuItemGained>();
  components.Add<EquipmentMenu, EquipBestPanel, EquipBestEquipTypeSetting, EquipmentMenuEquipButton>();
  components.Add<EquipmentMenuStat, ExpeditionPointsChangePanel, ViewItemButton>();
  // ChangeUtilityPackMenu has no route either: it lies over a screen, and CloseOverlay() closes it
  // before the screen itself is left.
  components.Add<ItemUtilityEquipMenu, ChangeUtilityPackMenu, ChangeUtilityPackButton>();
  components.Add<UpgradingEquipmentMenu, UpgradeEquipmentButton, UpgradingEquipmentMenuEquipButton>();
}

}  // namespace qm
