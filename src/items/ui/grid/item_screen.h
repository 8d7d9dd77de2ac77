#pragma once

#include "frame/main_menu.h"
#include "items/ui/filters/change_loot_filter_menu.h"
#include "items/ui/grid/inventory_menu_manager.h"

namespace qm {

class MaterialsInventoryPanel;
class SellItemsPanel;

/// What the storehouse, the shops and the dismantling bench share: a click mode that each remembers, a view filter, the
/// materials panel and the bulk panel.
class ItemScreen : public MainMenu {
 public:
  void Bind(Binder& bind) override;

  void TurnOnMenu() override;
  void TurnOffMenu();
  void UpdateMenu();
  void GoBackOneStep() override;

  void ButtonOpenInventoryFilter();
  void ButtonMaterialsInventory();

 protected:
  struct ViewFilter {
    LootFilterOptions& options;
    ChangeLootFilterMode mode;
    bool offersEquippableOnly;
  };

  void OnWake() override;
  virtual ViewFilter GetViewFilter() const = 0;
  /// Sets the screen's grids up, and gives the one that the bulk panel works on.
  virtual InventoryMenu& SetUpGrids() = 0;

  Ref<MaterialsInventoryPanel> materialInventoryPanel_;

 private:
  void OnHidden() override;

  Ref<SellItemsPanel> sellItemsPanel_;
  Ref<ChangeLootFilterMenu> changeLootFilterMenu_;
  Ref<Image> viewMaterialsButtonImage_;
  Ref<Image> filterInventoryButtonImage_;
  InventoryClickModeType menuInventoryClickMode_ = InventoryClickModeType::Inspect;
};

}  // namespace qm
