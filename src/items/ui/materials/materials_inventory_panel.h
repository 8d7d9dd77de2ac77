#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "items/ui/grid/square_cells.h"

namespace qm {

class Image;
class Label;
class MaterialCostIconButton;
class Widget;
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

/// Pages through the materials that the guild holds, in as many columns of square cells as its room holds. The scene
/// template is `<materialsPanel>`.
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
  void OnWake() override;
  void OnShown() override;
  void OnLateFrame() override;

  void FitColumns(bool always);
  int PageSize() const { return squareCells_.Columns() * rows_; }
  void TurnPage(int step);

  std::vector<Ref<MaterialsInventoryButton>> inventoryButtons_;
  Ref<Label> pageText_;
  Ref<Widget> cells_;
  int rows_ = 1;
  /// In layout units.
  float cellGap_ = 0;
  SquareCells squareCells_;
  int page_ = 0;
  int totalPages_ = 1;
};

}  // namespace qm
