/*
 * Shows the materials the guild holds as pages of square cells, each cell an icon with a count.
 * OnWake checks the grid, and FitColumns sets how many cells are active whenever the columns are
 * refitted. UpdateMenu then rebuilds the held list from the save and fills the active cells. Page
 * turns, reopening and refitting all end in UpdateMenu, so no list is kept between calls.
 */
#include "items/ui/materials/materials_inventory_panel.h"

#include <algorithm>

#include "engine/core/lists.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "frame/ui/pager.h"
#include "items/item_database.h"
#include "items/item_info.h"
#include "items/ui/materials/cost_row.h"
#include "save/save_file.h"

namespace qm {

void MaterialsInventoryButton::Bind(Binder& bind) {
  bind.Own(describer_);
  bind.Field("itemIcon", itemIcon_);
  bind.Field("itemQuantityText", itemQuantityText_);
}

void MaterialsInventoryButton::UpdateButton(const ItemInfo* item, int amount) {
  describer_->itemOnButton = item;
  itemIcon_->SetSprite(item ? item->itemIcon : Sprite());
  itemQuantityText_->SetText(item ? std::to_string(amount) : "");
}

void MaterialsInventoryPanel::Bind(Binder& bind) {
  bind.Field("inventoryButtons", inventoryButtons_);
  bind.Field("pageText", pageText_);
  bind.Field("cells", cells_);
  bind.Field("rows", rows_);
  bind.Field("cellGap", cellGap_);
  bind.Handler("ButtonPageNext", &MaterialsInventoryPanel::ButtonPageNext);
  bind.Handler("ButtonPageBack", &MaterialsInventoryPanel::ButtonPageBack);
}

void MaterialsInventoryPanel::OnWake() {
  // The test for less than one row comes first, so the remainder never divides by zero. With 3
  // rows, 12 buttons give up to 4 columns, while 10 buttons throw.
  if (rows_ < 1 || Count(inventoryButtons_) % rows_ != 0) throw Error("the materials do not fill {} rows", rows_);
  squareCells_.Start(*cells_, rows_, cellGap_, Count(inventoryButtons_) / rows_);
}

void MaterialsInventoryPanel::OnShown() { FitColumns(true); }

void MaterialsInventoryPanel::OnLateFrame() { FitColumns(false); }

void MaterialsInventoryPanel::FitColumns(bool always) {
  if (!squareCells_.Refit(always)) return;
  const int firstShown = page_ * PageSize();
  for (int button = 0; button < Count(inventoryButtons_); ++button) {
    // Buttons beyond the new page size are switched off, because UpdateMenu fills only the first
    // PageSize() of them.
    inventoryButtons_[button]->Owner().SetActive(button < PageSize());
  }
  page_ = firstShown / PageSize();
  UpdateMenu();
}

void MaterialsInventoryPanel::TurnOnMenu() {
  Show();
  page_ = 0;
  UpdateMenu();
}

void MaterialsInventoryPanel::UpdateMenu() {
  const Inventory& inventory = SaveFile::Instance->inventory;
  std::vector<const ItemInfo*> held = ItemDatabase::Instance->itemDatabaseList;
  // This works on a copy of the database list, so the database keeps its entries and the rest stay
  // in its order.
  std::erase_if(held, [&](const ItemInfo* item) { return inventory.GetTotalAmountOfMaterial(item->itemID) <= 0; });
  totalPages_ = Pager::PageCount(Count(held), PageSize());
  // The held list may have shrunk since the last call: page 2 of a list that now has 2 pages
  // becomes page 1, its last.
  page_ = std::min(page_, totalPages_ - 1);
  for (int button = 0; button < PageSize(); ++button) {
    const int place = page_ * PageSize() + button;
    // With 8 cells a page, button 2 on page 1 is place 10. If only 10 materials are held, that is
    // past the end and the cell is emptied.
    const ItemInfo* material = HasIndex(held, place) ? held[place] : nullptr;
    inventoryButtons_[button]->UpdateButton(material,
                                            material ? inventory.GetTotalAmountOfMaterial(material->itemID) : 0);
  }
  pageText_->SetText(fmt::format("{}/{}", page_ + 1, totalPages_));
}

void MaterialsInventoryPanel::TurnPage(int step) {
  page_ = Pager::Wrap(page_, step, totalPages_);
  UpdateMenu();
}

}  // namespace qm
