/*
 * Runs the shop screen, where the guild's items and the shop's stock stand side by side.
 * TurnOnMenu looks up the stock of the current location, and SetUpGrids fills both grids from it
 * and from the save. SetUpGrids dereferences stock_ and the current location, so TurnOnMenu has to
 * succeed first. The price of the whole stock is read back from the right grid, which must
 * therefore be filled before ShowBuyAll runs.
 */
#include "items/ui/shop/bartering_menu.h"

#include "characters/ui/portraits/change_character_menu.h"
#include "characters/ui/portraits/character_display_panel.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/audio/audio_manager.h"
#include "frame/ids/sound_ids.h"
#include "frame/menu_manager.h"
#include "frame/ui/button_color.h"
#include "frame/ui/text_color.h"
#include "guild/ids/location_ids.h"
#include "guild/town/location_info.h"
#include "guild/town/town_manager.h"
#include "items/ui/materials/materials_inventory_panel.h"
#include "save/save_file.h"

namespace qm {

void BarteringMenu::Bind(Binder& bind) {
  ItemScreen::Bind(bind);
  bind.Field("leftInventoryMenu", leftInventoryMenu_);
  bind.Field("rightInventoryMenu", rightInventoryMenu_);
  bind.Field("characterDisplayPanel", characterDisplayPanel_);
  bind.Field("buyAllButtonImage", buyAllButtonImage_);
  bind.Field("buyAllCostText", buyAllCostText_);
  bind.Field("displayModeText", displayModeText_);
  bind.Handler("ButtonChangeDisplayMode", &BarteringMenu::ButtonChangeDisplayMode);
  bind.Handler("ButtonChangeCharacter", [] { MenuManager::Instance->changeCharacterMenu->TurnOnMenu(); });
  bind.Handler("ButtonNextCharacter", [this] { StepCharacter(1); });
  bind.Handler("ButtonBackCharacter", [this] { StepCharacter(-1); });
  bind.Handler("ButtonBuyAll", &BarteringMenu::ButtonBuyAll);
}

void BarteringMenu::OnWake() {
  ItemScreen::OnWake();
  // The picker belongs to the MenuManager and can report a pick while this screen is hidden. Such
  // a pick is ignored, since the grids may have no stock yet.
  MenuManager::Instance->changeCharacterMenu->memberPicked.Connect(*this, [this] {
    if (IsShown()) UpdateDisplayedCharacter();
  });
}

void BarteringMenu::TurnOnMenu() {
  const LocationInfo* shop = MenuManager::Instance->currentLocation;
  stock_ = shop ? TownManager::Instance->GetInventoryOfLocation(shop->locationID) : nullptr;
  // Thrown before the base class opens the screen. A null location also leaves stock_ null, so
  // shop can be dereferenced below.
  if (!stock_) throw Error("the current location has no shop");
  ItemScreen::TurnOnMenu();
  if (shop->locationID == LocationId::kShopItems) ButtonMaterialsInventory();
}

ItemScreen::ViewFilter BarteringMenu::GetViewFilter() const {
  return {SaveFile::Instance->barteringFilterOptions, ChangeLootFilterMode::Barter, true};
}

// Each grid gets its own inventory and then the opposite one: owned and stock on the left, stock
// and owned on the right. The left grid is returned to the base class.
InventoryMenu& BarteringMenu::SetUpGrids() {
  // A filter would give away what the lucky dip hides.
  static const LootFilterOptions kEmptyFilter;
  const LocationInfo& shop = *MenuManager::Instance->currentLocation;
  const LootFilterOptions& filter = GetViewFilter().options;
  Inventory& owned = SaveFile::Instance->inventory;
  characterDisplayPanel_->UpdatePanel(MenuManager::Instance->currentCharacter);
  leftInventoryMenu_->SetUpInventoryMenuWithFilter(Localize("InventoryMenuTitle"), InventoryMode::Sell,
                                                   bottomNumberDisplayMode_, true, filter, owned, *stock_);
  rightInventoryMenu_->SetUpInventoryMenuWithFilter(
      shop.GetShopName(), shop.gambleShop ? InventoryMode::Gamble : InventoryMode::Buy, bottomNumberDisplayMode_, true,
      shop.gambleShop ? kEmptyFilter : filter, *stock_, owned);
  const bool showsPrices = bottomNumberDisplayMode_ == InventoryBottomNumberDisplayMode::Value;
  displayModeText_->SetKey(showsPrices ? "BarteringMenuShowsPrices" : "BarteringMenuShowsPoints");
  // Comes after both grids are set up, because the total is summed from the right one.
  ShowBuyAll();
  return *leftInventoryMenu_;
}

// One test drives both colours, so the price and the button cannot disagree. With 1000 in the
// purse and a total of 1200, the text reads "(1200 Vt)" and both take the colour for a price that
// is not met.
void BarteringMenu::ShowBuyAll() {
  const int64_t total = rightInventoryMenu_->GetValueOfAllItems();
  const bool isAffordable = SaveFile::Instance->inventory.HasEnoughCurrency(total);
  buyAllCostText_->SetText(fmt::format("({} Vt)", total));
  buyAllCostText_->SetColor(TextColor::Price(isAffordable));
  buyAllButtonImage_->SetColor(ButtonColor::Allowed(isAffordable));
}

void BarteringMenu::ButtonChangeDisplayMode() {
  using enum InventoryBottomNumberDisplayMode;
  // The mode is changed first because SetUpGrids reads it. Going through TurnOnMenu also looks the
  // stock up again.
  bottomNumberDisplayMode_ = bottomNumberDisplayMode_ == Value ? EP : Value;
  TurnOnMenu();
}

void BarteringMenu::ButtonBuyAll() {
  // The total is taken afresh at the press and not from the label. A purse that falls short buys
  // nothing, not even a part of the stock, and the sound plays only when BuyAll reports a
  // purchase.
  if (!SaveFile::Instance->inventory.HasEnoughCurrency(rightInventoryMenu_->GetValueOfAllItems())) return;
  if (rightInventoryMenu_->BuyAll()) AudioManager::Instance->PlaySound(SoundId::kBuy);
}

void BarteringMenu::StepCharacter(int step) {
  MenuManager::Instance->StepCurrentCharacter(step);
  UpdateMenu();
}

}  // namespace qm
