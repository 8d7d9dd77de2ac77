/*
 * Runs the parts that the item screens share. TurnOnMenu restores the screen's click mode, resets
 * pages and panels and ends in UpdateMenu, which has the derived screen set up its grids and then
 * redraws the panels and button colours. The same UpdateMenu answers inventory changes and filter
 * changes.
 */
#include "items/ui/grid/item_screen.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "frame/ui/button_color.h"
#include "items/loot_filter_options.h"
#include "items/ui/materials/materials_inventory_panel.h"
#include "items/ui/shop/sell_items_panel.h"

namespace qm {

void ItemScreen::Bind(Binder& bind) {
  bind.Field("materialInventoryPanel", materialInventoryPanel_);
  bind.Field("sellItemsPanel", sellItemsPanel_);
  bind.Field("changeLootFilterMenu", changeLootFilterMenu_);
  bind.Field("viewMaterialsButtonImage", viewMaterialsButtonImage_);
  bind.Field("filterInventoryButtonImage", filterInventoryButtonImage_);
  bind.Handler("ButtonOpenInventoryFilter", &ItemScreen::ButtonOpenInventoryFilter);
  bind.Handler("ButtonMaterialsInventory", &ItemScreen::ButtonMaterialsInventory);
}

void ItemScreen::OnWake() {
  InventoryMenuManager::Instance->inventoriesChanged.Connect(*this, [this] {
    // Hidden screens ignore the signal, since TurnOnMenu updates them in full when they are next
    // opened.
    if (IsShown()) UpdateMenu();
  });
}

// The manager has one click mode for all grids, so the screen saves it here and TurnOnMenu puts it
// back. Until a screen has been hidden once, it opens in Inspect.
void ItemScreen::OnHidden() { menuInventoryClickMode_ = InventoryMenuManager::Instance->inventoryClickMode; }

void ItemScreen::TurnOnMenu() {
  InventoryMenuManager::Instance->inventoryClickMode = menuInventoryClickMode_;
  MainMenu::TurnOnMenu();
  Show();
  // The panel is closed before UpdateMenu runs, so that its button is coloured as unselected.
  materialInventoryPanel_->TurnOffMenu();
  InventoryMenuManager::Instance->ResetCurrentPages();
  sellItemsPanel_->Restart();
  UpdateMenu();
}

void ItemScreen::TurnOffMenu() {
  changeLootFilterMenu_->Hide();
  Hide();
}

void ItemScreen::UpdateMenu() {
  // SetUpGrids must run first, as the bulk panel works on the grid that it returns.
  sellItemsPanel_->UpdateMenu(SetUpGrids());
  viewMaterialsButtonImage_->SetColor(ButtonColor::Selected(materialInventoryPanel_->IsActive()));
  materialInventoryPanel_->UpdateMenu();
  filterInventoryButtonImage_->SetColor(ChangeLootFilterMenu::ButtonColorOf(GetViewFilter().options));
}

void ItemScreen::GoBackOneStep() {
  // With the filter menu open, going back closes just that menu and leaves the screen in place.
  changeLootFilterMenu_->IsShown() ? changeLootFilterMenu_->TurnOffMenu() : MainMenu::GoBackOneStep();
}

void ItemScreen::ButtonOpenInventoryFilter() {
  const ViewFilter filter = GetViewFilter();
  changeLootFilterMenu_->TurnOnMenu(filter.options, filter.mode, filter.offersEquippableOnly, [this] { UpdateMenu(); });
}

void ItemScreen::ButtonMaterialsInventory() {
  materialInventoryPanel_->SwitchActiveState();
  UpdateMenu();
}

}  // namespace qm
