#pragma once

#include <memory>

#include "items/ui/grid/inventory_menu.h"
#include "items/ui/grid/item_screen.h"

namespace qm {

class CharacterDisplayPanel;

/// The current location's shop: the guild's items on the left, its stock on the right.
class BarteringMenu : public ItemScreen {
 public:
  void Bind(Binder& bind) override;

  void TurnOnMenu() override;
  void UpdateDisplayedCharacter() { UpdateMenu(); }
  /// Between prices and changes of expedition points.
  void ButtonChangeDisplayMode();
  void ButtonBuyAll();

 private:
  void OnWake() override;
  ViewFilter GetViewFilter() const override;
  InventoryMenu& SetUpGrids() override;
  void ShowBuyAll();
  void StepCharacter(int step);

  Ref<InventoryMenu> leftInventoryMenu_;
  Ref<InventoryMenu> rightInventoryMenu_;
  Ref<CharacterDisplayPanel> characterDisplayPanel_;
  Ref<Image> buyAllButtonImage_;
  Ref<Label> buyAllCostText_;
  Ref<Label> displayModeText_;
  /// Held, since a restock replaces the town's.
  std::shared_ptr<Inventory> stock_;
  InventoryBottomNumberDisplayMode bottomNumberDisplayMode_ = InventoryBottomNumberDisplayMode::Value;
};

}  // namespace qm
