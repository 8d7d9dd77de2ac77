#pragma once

#include "items/ui/equipment/worn_item_button.h"

namespace qm {

/// A slot on the equipment or the utility pack screen. A press describes its item, and from there the player can take
/// it off or lock it.
class EquipmentMenuEquipButton : public WornItemButton {
 public:
  void Bind(Binder& bind) override;
  /// Toggles the lock of the item, if there is one.
  void LockItem();
  void UnequipEquip();

 private:
  void ButtonPress() override;
  void Decorate() override;

  /// Shows while the slot is empty.
  Ref<Object> slotName_;
  Sprite fistSprite_;
};

}  // namespace qm
