#pragma once

#include "engine/scene/component.h"

namespace qm {

class ChangeLootFilterMenu;
class Image;
class InventoryMenu;
class Label;
class LootFilterOptions;

/// Sells, or dismantles, every unlocked piece that matches a saved rule, after a second press to be sure. The scene
/// template is `<bulkPanel>`.
class SellItemsPanel : public Component {
 public:
  bool dismantleVersion = false;

  void Bind(Binder& bind) override;

  /// Forgets a first press.
  void Restart() { sellButtonPressed_ = false; }
  void UpdateMenu(InventoryMenu& inventoryMenu);
  void UpdateMenuNow();
  void ButtonSellAll();
  void ButtonOpenOptionsPanel();
  void ButtonReset();

 private:
  LootFilterOptions& Filter() const;
  void Act();

  Ref<InventoryMenu> inventoryMenu_;
  Ref<Label> sellAllButtonText_;
  Ref<Label> sellAllValueText_;
  Ref<Image> optionsButton_;
  Ref<ChangeLootFilterMenu> changeFilterMenu_;
  bool sellButtonPressed_ = false;
};

}  // namespace qm
