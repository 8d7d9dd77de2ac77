/*
 * Runs the bench: equipment picked in the grid is rolled for materials, paid for, and its yield
 * shown in a fixed set of rows. DismantleBulk drives it all; GainItem puts each material in the
 * inventory and tallies it, and ShowGains draws the tally. The tally covers one batch, as it is
 * cleared at the start of the next and when the menu opens.
 */
#include "items/ui/dismantling/dismantling_menu.h"

#include <algorithm>

#include "engine/locale/localization.h"
#include "engine/scene/animator.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/audio/audio_manager.h"
#include "frame/extensions.h"
#include "frame/ids/sound_ids.h"
#include "guild/guild_manager.h"
#include "items/dismantling.h"
#include "items/item_info.h"
#include "items/ui/grid/inventory_menu.h"
#include "items/ui/materials/cost_row.h"
#include "save/save_file.h"

namespace qm {

void DismantlingMenuItemGained::Bind(Binder& bind) {
  bind.Own(describer_);
  bind.Own(animator_);
  bind.Field("itemIcon", itemIcon_);
  bind.Field("quantityText", quantityText_);
}

void DismantlingMenuItemGained::DisplayItem(const ItemInfo* itemToDisplay, int amount, int chance) {
  if (!itemToDisplay) return SetAsEmpty();
  Show();
  describer_->itemOnButton = itemToDisplay;
  describer_->tellsWhereFound = false;
  itemIcon_->SetSprite(itemToDisplay->itemIcon);
  // Amounts up to 999 show in full, 1000 and above as "999+", and 0 or less as nothing.
  const std::string count = amount > 999 ? "999+" : amount > 0 ? std::to_string(amount) : "";
  quantityText_->SetText(chance > 0 ? fmt::format("{}%", chance) : count);
  animator_->Play("idle");
}

void DismantlingMenuItemGained::PlayGainAnimation() { animator_->Play("gain"); }

void DismantlingMenu::Bind(Binder& bind) {
  ItemScreen::Bind(bind);
  bind.Field("inventoryMenu", inventoryMenu_);
  bind.Field("itemsGained", itemsGained_);
}

void DismantlingMenu::TurnOnMenu() {
  // Emptied before the rows are drawn, so the last visit's gains don't reappear.
  itemsGainedAfterDismantle_.clear();
  ShowGains();
  ItemScreen::TurnOnMenu();
}

ItemScreen::ViewFilter DismantlingMenu::GetViewFilter() const {
  return {SaveFile::Instance->dismantlingFilterOptions, ChangeLootFilterMode::Dismantling, false};
}

InventoryMenu& DismantlingMenu::SetUpGrids() {
  inventoryMenu_->SetUpSoloInventoryMenuWithFilter(Localize("DismantlingMenuChooseItemToDismantle"),
                                                   InventoryMode::Dismantle, InventoryBottomNumberDisplayMode::Value,
                                                   false, GetViewFilter().options, SaveFile::Instance->inventory);
  return *inventoryMenu_;
}

void DismantlingMenu::DismantleBulk(std::span<const EquipPtr> itemsToDismantle) {
  itemsGainedAfterDismantle_.clear();
  for (const EquipPtr& equip : itemsToDismantle) {
    for (const auto& [material, chance] : Dismantling::GetPossibleItemGainsFromItem(*equip)) {
      // Each possible material has its own roll, so one piece may give several different materials
      // or none.
      if (Helper::RollChance(chance)) GainItem(*material);
    }
  }
  // The price depends on the pieces handed in, not on the rolls, so a batch that yields nothing
  // still costs the same.
  const int64_t cost = Dismantling::TotalCostOfSelectedItems(itemsToDismantle);
  SaveFile::Instance->inventory.ChangeCurrencyAmount(-cost);
  GuildManager::Instance->DataAddCurrencySpent(cost);
  AudioManager::Instance->PlaySound(SoundId::kAbilityIceBlade);
  ShowGains();
  UpdateMenu();
}

void DismantlingMenu::GainItem(const ItemInfo& item) {
  SaveFile::Instance->inventory.AddToMaterialInventory(item.itemID);
  // Materials are matched by the address of their definition, not by itemID. A second gain of one
  // material raises its count to 2 instead of taking another row.
  const auto gain = std::ranges::find(itemsGainedAfterDismantle_, &item, &Gain::material);
  if (gain == itemsGainedAfterDismantle_.end()) return itemsGainedAfterDismantle_.push_back({&item, 1});
  ++gain->count;
}

void DismantlingMenu::ShowGains() {
  // All rows are hidden first, or a batch with two gains after one with five would leave three old
  // rows showing.
  for (const auto& row : itemsGained_) row->SetAsEmpty();
  // Gains beyond the last row are in the inventory but not displayed.
  for (size_t row = 0; row < std::min(itemsGained_.size(), itemsGainedAfterDismantle_.size()); ++row) {
    itemsGained_[row]->DisplayItem(itemsGainedAfterDismantle_[row].material, itemsGainedAfterDismantle_[row].count, 0);
    itemsGained_[row]->PlayGainAnimation();
  }
}

}  // namespace qm
