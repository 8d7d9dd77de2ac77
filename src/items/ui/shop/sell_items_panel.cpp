/*
 * Sells or dismantles in bulk the pieces of a grid that match a saved filter. UpdateMenu remembers
 * the grid and has to run before the other updates and presses, which all dereference it. The
 * first press of the button only arms it, and the second calls Act. Every press ends in
 * UpdateMenuNow, which redraws the value, the wording and the purse.
 */
#include "items/ui/shop/sell_items_panel.h"

#include "engine/core/lists.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/audio/audio_manager.h"
#include "frame/ids/sound_ids.h"
#include "frame/menu_manager.h"
#include "frame/ui/currency_panel.h"
#include "frame/ui/text_color.h"
#include "guild/achievements/achievement_manager.h"
#include "guild/ids/achievement_ids.h"
#include "items/dismantling.h"
#include "items/ui/filters/change_loot_filter_menu.h"
#include "items/ui/grid/inventory_menu.h"
#include "save/save_file.h"

namespace qm {

void SellItemsPanel::Bind(Binder& bind) {
  bind.Field("dismantleVersion", dismantleVersion);
  bind.Field("sellAllButtonText", sellAllButtonText_);
  bind.Field("sellAllValueText", sellAllValueText_);
  bind.Field("bulkOptions", optionsButton_);
  bind.Field("changeFilterMenu", changeFilterMenu_);
  bind.Handler("ButtonSellAll", &SellItemsPanel::ButtonSellAll);
  bind.Handler("ButtonOpenOptionsPanel", &SellItemsPanel::ButtonOpenOptionsPanel);
}

// The two versions keep separate rules in the save. The reference lets the filter menu work on the
// saved options themselves.
LootFilterOptions& SellItemsPanel::Filter() const {
  return dismantleVersion ? SaveFile::Instance->bulkDismantleFilterOptions : SaveFile::Instance->sellItemsFilterOptions;
}

void SellItemsPanel::UpdateMenu(InventoryMenu& inventoryMenu) {
  inventoryMenu_ = &inventoryMenu;
  UpdateMenuNow();
}

void SellItemsPanel::UpdateMenuNow() {
  // Needed in both versions, since the count in the button's text comes from here even when
  // dismantling. Only the selling version shows the value, for example as "+350", while
  // dismantling shows a cost coloured by whether the purse holds it.
  const InventoryMenu::BulkValue sale = inventoryMenu_->GetValueOfAllSellableItemsUnsorted(Filter());
  if (dismantleVersion) {
    const int64_t cost =
        Dismantling::TotalCostOfSelectedItems(inventoryMenu_->GetEquipItemsWithFiltersUnsorted(Filter()));
    sellAllValueText_->SetText(std::to_string(cost));
    sellAllValueText_->SetColor(TextColor::Price(SaveFile::Instance->inventory.HasEnoughCurrency(cost)));
  } else {
    sellAllValueText_->SetText("+" + std::to_string(sale.value));
  }
  const std::string_view offer =
      dismantleVersion ? "SellItemsPanelDismantleFilteredItems" : "SellItemsPanelFilteredItems";
  // An armed button asks for confirmation in place of the offer, with the same count. UpdateMenu
  // does not disarm it; that takes a second press or Restart.
  sellAllButtonText_->SetText(
      Localize(sellButtonPressed_ ? "SellItemsPanelYouSure" : offer, {{"x", std::to_string(sale.count)}}));
  optionsButton_->SetColor(ChangeLootFilterMenu::ButtonColorOf(Filter()));
  MenuManager::Instance->currencyPanel->UpdatePanel();
}

void SellItemsPanel::ButtonSellAll() {
  // The first press turns the flag true and does nothing more. The second turns it false and acts,
  // so a third press has to ask again.
  sellButtonPressed_ = !sellButtonPressed_;
  if (!sellButtonPressed_) Act();
  UpdateMenuNow();
}

void SellItemsPanel::Act() {
  if (dismantleVersion) {
    const int64_t cost =
        Dismantling::TotalCostOfSelectedItems(inventoryMenu_->GetEquipItemsWithFiltersUnsorted(Filter()));
    // The cost is worked out again at the second press. If the purse falls short, nothing is
    // dismantled and the confirmation is used up all the same.
    if (SaveFile::Instance->inventory.HasEnoughCurrency(cost)) inventoryMenu_->DismantleAllUnsorted(Filter());
  } else if (inventoryMenu_->SellAllUnsorted(Filter())) {
    AchievementManager::Instance->CompleteAchievement(AchievementId::kJunk);
    AudioManager::Instance->PlaySound(SoundId::kBuy);
  }
}

void SellItemsPanel::ButtonOpenOptionsPanel() {
  // A first press must not carry over to another rule.
  changeFilterMenu_->TurnOnMenu(Filter(), ChangeLootFilterMode::SellItems, false, [this] { ButtonReset(); });
}

void SellItemsPanel::ButtonReset() {
  // The flag is cleared before the redraw, which picks the button's text by it.
  Restart();
  UpdateMenuNow();
}

}  // namespace qm
