#pragma once

#include <span>
#include <vector>

#include "items/item_fwd.h"
#include "items/ui/grid/item_screen.h"

namespace qm {

class Animator;
class MaterialCostIconButton;
struct ItemInfo;

/// A material that dismantling gave, or may give. The scene template is `<itemGain>`.
class DismantlingMenuItemGained : public Component {
 public:
  void Bind(Binder& bind) override;

  /// A `chance` above 0, in percent, is shown in place of the amount. A null item hides it.
  void DisplayItem(const ItemInfo* itemToDisplay, int amount, int chance);
  void SetAsEmpty() { Hide(); }
  void PlayGainAnimation();

 private:
  Ref<MaterialCostIconButton> describer_;
  Ref<Image> itemIcon_;
  Ref<Label> quantityText_;
  Ref<Animator> animator_;
};

/// The bench where equipment is taken apart for materials.
class DismantlingMenu : public ItemScreen {
 public:
  void Bind(Binder& bind) override;
  void TurnOnMenu() override;

  // Both charge for the work and roll the gains. The grid has already removed the items.
  void Dismantle(const EquipPtr& itemToDismantle) { DismantleBulk({&itemToDismantle, 1}); }
  void DismantleBulk(std::span<const EquipPtr> itemsToDismantle);

 private:
  struct Gain {
    const ItemInfo* material;
    int count;
  };

  ViewFilter GetViewFilter() const override;
  InventoryMenu& SetUpGrids() override;
  void GainItem(const ItemInfo& item);
  void ShowGains();

  Ref<InventoryMenu> inventoryMenu_;
  std::vector<Ref<DismantlingMenuItemGained>> itemsGained_;
  /// In the order first gained.
  std::vector<Gain> itemsGainedAfterDismantle_;
};

}  // namespace qm
