#pragma once

#include "items/ui/grid/item_screen.h"

namespace qm {

/// The storehouse: everything the guild owns, to look at, lock and sell.
class InventoryViewMenu : public ItemScreen {
 public:
  void Bind(Binder& bind) override;
  void TurnOnMenu() override;
  void ButtonLockAll();
  void ButtonUnlockAll();

 private:
  ViewFilter GetViewFilter() const override;
  InventoryMenu& SetUpGrids() override;
  void FinishPrompt(Object& prompt);

  Ref<InventoryMenu> inventoryMenu_;
  Ref<Object> lockAllPrompt_;
  Ref<Object> unlockAllPrompt_;
};

}  // namespace qm
