#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace qm {

class Image;
class Label;
class MaterialCostIconButton;
struct ItemInfo;

/// One material with its count. It describes the material through the `MaterialCostIconButton` beside it.
class MaterialsInventoryButton : public Component {
 public:
  void Bind(Binder& bind) override;
  /// Null leaves it empty.
  void UpdateButton(const ItemInfo* item, int amount);

 private:
  Ref<MaterialCostIconButton> describer_;
  Ref<Image> itemIcon_;
  Ref<Label> itemQuantityText_;
};

/// Pages through the materials that the guild holds. The scene template is `<materialsPanel>`.
class MaterialsInventoryPanel : public Component {
 public:
  void Bind(Binder& bind) override;

  void TurnOnMenu();
  void TurnOffMenu() { Hide(); }
  void SwitchActiveState() { IsActive() ? TurnOffMenu() : TurnOnMenu(); }
  void UpdateMenu();
  void ButtonPageNext() { TurnPage(1); }
  void ButtonPageBack() { TurnPage(-1); }

 private:
  void TurnPage(int step);

  std::vector<Ref<MaterialsInventoryButton>> inventoryButtons_;
  Ref<Label> pageText_;
  int page_ = 0;
  int totalPages_ = 1;
};

}  // namespace qm
