#pragma once

#include <vector>

#include "frame/main_menu.h"
#include "items/item_fwd.h"
#include "items/item_types.h"

namespace qm {

class EquipmentMenuEquipButton;
class InventoryMenu;
class Label;

/// The screen on which the utility packs are filled from the storehouse, one pack at a time.
class ItemUtilityEquipMenu : public MainMenu {
 public:
  void Bind(Binder& bind) override;
  void TurnOnMenu() override;
  void TurnOffMenu() { Hide(); }
  void UpdateMenu();

  /// Into the current pack, whichever screen is open. The caller sees to the storehouse and the old item.
  void EquipItemToSlot(EquipPtr equipItem, int slot);
  void RemoveEquipFromSlot(int slot);

 private:
  void TurnPack(int step);

  Ref<Label> currentUtilityLoadoutText_;
  std::vector<Ref<EquipmentMenuEquipButton>> equipButtons_;
  std::vector<Ref<Label>> itemNames_;
  std::vector<Ref<Label>> itemConditions_;
  Ref<InventoryMenu> inventoryMenu_;
  std::vector<SubItemType> defaultInventoryFilters_;
};

}  // namespace qm
