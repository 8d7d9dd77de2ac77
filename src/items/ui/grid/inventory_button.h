#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/sprite.h"
#include "engine/scene/component.h"
#include "items/item_fwd.h"

namespace qm {

class Image;
class InventoryMenu;
class Label;
struct ItemOffer;

/// One cell of an item grid.
class InventoryButton : public Component {
 public:
  Ref<InventoryMenu> inventoryMenu;
  /// Null in an empty cell.
  ItemPtr itemOnButton;
  int itemQuantity = 0;

  void Bind(Binder& bind) override;

  void UpdateButton(InventoryMenu& grid, ItemPtr item, int amount);
  void ButtonPress();
  void OnButtonOver();
  /// The grid's action; 0 or less is the whole cell.
  void DoItem(int quantity);
  void LockItem();

 private:
  ItemOffer MakeOffer() const;
  void ClearButton();
  void ShowPrice();
  void ShowPointChange(const EquipPtr& equip);

  Ref<Image> itemIconBackground_;
  Ref<Image> itemIcon_;
  Ref<Image> epDifferenceArrow_;
  Ref<Object> lockedIcon_;
  Ref<Object> newItemIcon_;
  Ref<Object> cannotUseIcon_;
  Ref<Object> unwearableBackground_;
  Ref<Label> quantityText_;
  Ref<Label> valueText_;
  Color plainColor_;
};

/// Cycles the click mode of all grids, and names it for its screen.
class InventoryClickModeButton : public Component {
 public:
  void Bind(Binder& bind) override;
  void UpdateButton();
  void ButtonPress();

 private:
  void OnShown() override { UpdateButton(); }
  static int MenuType();

  Ref<Label> buttonText_;
  std::vector<Ref<Image>> buttonIcons_;
  std::vector<Sprite> middleIcons_;
  Color restingColor_;
};

}  // namespace qm
