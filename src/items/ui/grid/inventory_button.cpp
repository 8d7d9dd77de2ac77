/*
 * Shows one item or stack of a grid and turns hovering and presses into tooltips, the description
 * panel or the grid's action. The grid calls `UpdateButton` whenever it draws a page, so one cell
 * stands for different items over time. Each update clears the visuals, then adds icon, price,
 * corner text and the comparison with the current member, later steps overwriting earlier ones.
 * What happens to the item itself is left to `InventoryMenu`, reached directly or through the
 * callbacks of an `ItemOffer`. The click mode button below switches the mode that the cells
 * consult when pressed.
 */
#include "items/ui/grid/inventory_button.h"

#include "characters/character.h"
#include "dungeons/run/dungeoning_menu.h"
#include "engine/core/lists.h"
#include "engine/input/input.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/ids/menu_ids.h"
#include "frame/menu_manager.h"
#include "frame/tinted_text.h"
#include "guild/quests/quest_manager.h"
#include "items/dismantling.h"
#include "items/equip_item_object.h"
#include "items/item_database.h"
#include "items/ui/grid/inventory_menu.h"
#include "items/ui/grid/inventory_menu_manager.h"
#include "items/ui/grid/item_display.h"
#include "save/save_file.h"
#include "screens/description/description_menu.h"
#include "screens/description/item_offer.h"
#include "screens/tooltips/tooltip_menu.h"

namespace qm {

void InventoryButton::Bind(Binder& bind) {
  bind.Own(itemIconBackground_);
  bind.Field("itemIcon", itemIcon_);
  bind.Field("epDifferenceArrow", epDifferenceArrow_);
  bind.Field("lockedIcon", lockedIcon_);
  bind.Field("newItemIcon", newItemIcon_);
  bind.Field("cannotUseIcon", cannotUseIcon_);
  bind.Field("unwearableBackground", unwearableBackground_);
  bind.Field("quantityText", quantityText_);
  bind.Field("valueText", valueText_);
  bind.Field("plainColor", plainColor_);
  bind.Handler("ButtonPress", &InventoryButton::ButtonPress);
  bind.Handler("OnButtonOver", &InventoryButton::OnButtonOver);
  bind.Handler("OnButtonExit", [] { TooltipMenu::TurnOffTooltips(); });
}

void InventoryButton::ClearButton() {
  itemIcon_->SetSprite({});
  quantityText_->SetText("");
  valueText_->SetText("");
  itemIconBackground_->SetColor(plainColor_);
  epDifferenceArrow_->Hide();
  cannotUseIcon_->Hide();
  unwearableBackground_->Hide();
  // Reads the item now on the cell, so `UpdateButton` must store the new item before it clears.
  // The null test hides both marks in an empty cell.
  lockedIcon_->SetActive(itemOnButton && itemOnButton->isLocked);
  newItemIcon_->SetActive(itemOnButton && itemOnButton->isNew);
}

void InventoryButton::UpdateButton(InventoryMenu& grid, ItemPtr item, int amount) {
  inventoryMenu = &grid;
  itemOnButton = std::move(item);
  itemQuantity = amount;
  ClearButton();
  // An empty cell stops here, already cleared of whatever the last page showed in it.
  if (!itemOnButton) return;

  const bool isGamble = grid.inventoryMode == InventoryMode::Gamble;
  // A gamble shows a picture for the sub type in place of the item's own, which would give the
  // piece away.
  itemIcon_->SetSprite(isGamble ? ItemDatabase::Instance->GetGambleItemIcon(itemOnButton->GetSubItemType())
                                : itemOnButton->GetIcon());
  ShowPrice();
  const EquipPtr equip = AsEquip(itemOnButton);
  // A gambled piece also keeps its corner text, rarity colour and point change hidden. Its price
  // is already drawn.
  if (equip && isGamble) return;
  quantityText_->SetText(ItemDisplay::CornerText(*itemOnButton, amount));
  itemIconBackground_->SetColor(ItemDisplay::RarityColor(*itemOnButton).value_or(plainColor_));
  // Comes after `ShowPrice` because in EP mode it replaces the number written there.
  if (equip && grid.showEPChange && equip->GetEquipSlot() != EquipSlot::Utility) ShowPointChange(equip);
}

void InventoryButton::ShowPrice() {
  const InventoryMode mode = inventoryMenu->inventoryMode;
  // What the press will pay or cost, so that the cell, the description panel and the trade agree.
  const int64_t price = GetShownPrice(*itemOnButton, mode);
  // Only a price that the player pays can be too dear; with any other kind of price the currency
  // is not looked at.
  const bool isTooDear =
      GetPriceKind(mode) == PriceKind::Cost && !SaveFile::Instance->inventory.HasEnoughCurrency(price);
  valueText_->SetColor(MenuManager::Instance->currencyColor);
  // An unmet guild rank takes the place of the price. Without that, a price of 0 leaves the text
  // empty, as `ClearButton` set it.
  if (!itemOnButton->MeetsGuildRankRequirements()) {
    valueText_->SetText(
        Tinted(TextColorId::kUnmet, QuestManager::Instance->GetQuestRankString(itemOnButton->rankRequired)));
  } else if (price > 0) {
    const std::string shown = MenuManager::ShortenPriceDisplay(price);
    valueText_->SetText(isTooDear ? Tinted(TextColorId::kTooDear, shown) : shown);
  }
}

void InventoryButton::ShowPointChange(const EquipPtr& equip) {
  MenuManager& menus = *MenuManager::Instance;
  const Character& member = *menus.currentCharacter;
  const bool usable = equip->MeetsRequirementsToEquip(member);
  cannotUseIcon_->SetActive(!usable);
  // A piece the member cannot wear sits on red inside the frame of its rarity.
  unwearableBackground_->SetActive(!usable);
  menus.uiCharacter->ApplyClone(member);
  menus.uiCharacter->EquipEquipment(equip);
  const EPDifferenceTypeInfo change =
      menus.GetEPDifference(member.totalExpeditionPoints, menus.uiCharacter->totalExpeditionPoints);
  // The arrow tells what the piece would do on the member even when the member cannot wear it yet.
  epDifferenceArrow_->Show();
  epDifferenceArrow_->SetSprite(change.sprite);
  // In Value mode the arrow is all that is added, and the price from `ShowPrice` stays.
  if (inventoryMenu->bottomNumberDisplayMode != InventoryBottomNumberDisplayMode::EP) return;
  valueText_->SetText((change.difference > 0 ? "+" : "") + MenuManager::ShortenEPDisplay(change.difference));
  valueText_->SetColor(change.color);
}

void InventoryButton::ButtonPress() {
  if (!itemOnButton) return;
  TooltipMenu::TurnOffTooltips();
  const InventoryClickModeType clickMode = InventoryMenuManager::Instance->inventoryClickMode;
  const bool actsAtOnce = inventoryMenu->inventoryMode == InventoryMode::UpgradeEquip || Input::Current().ShiftHeld();
  // Tested before the lock mode, so holding Shift acts on the item even while the click mode is
  // Lock. The 0 stands for the whole cell: a stack of 40 is passed on as 40.
  if (actsAtOnce || clickMode == InventoryClickModeType::BuySellEquip) return DoItem(0);
  if (clickMode == InventoryClickModeType::Lock) return LockItem();

  MenuManager::Instance->descriptionMenu->GetDescriptionOfItem(itemOnButton, inventoryMenu->inventoryMode, MakeOffer());
  // Opening the description counts as having seen the item. The mark is hidden here by hand
  // because the cell is not redrawn.
  itemOnButton->isNew = false;
  newItemIcon_->Hide();
  if (DungeoningMenu::Instance->IsShown()) DungeoningMenu::Instance->ButtonOpenInventory();
}

void InventoryButton::OnButtonOver() {
  if (!itemOnButton) return;
  const InventoryMode mode = inventoryMenu->inventoryMode;
  const EquipPtr equip = AsEquip(itemOnButton);
  const bool isLeaving = mode == InventoryMode::Sell || mode == InventoryMode::Dismantle;
  if (equip && mode == InventoryMode::Gamble) return TooltipMenu::Instance->DisplayGambleEquipTooltip(*equip);
  if (equip) return TooltipMenu::Instance->DisplayEquipTooltip(equip, !isLeaving, mode, MakeOffer().dismantling);
  // Of the items that are not equipment, only materials get a tooltip.
  if (itemOnButton->GetItemType() == ItemType::Material) TooltipMenu::Instance->DisplayItemTooltip(itemOnButton);
}

ItemOffer InventoryButton::MakeOffer() const {
  ItemOffer offer{.quantity = itemQuantity, .showEPChange = inventoryMenu->showEPChange};
  // The costs and gains of dismantling are filled in only for equipment in a dismantling grid.
  // Otherwise that part of the offer keeps its defaults.
  if (const EquipItemObject* equip = itemOnButton->AsEquip();
      equip && inventoryMenu->inventoryMode == InventoryMode::Dismantle) {
    offer.dismantling.cost = Dismantling::GetCostOfItemDismantle(*equip);
    for (const auto& [material, chance] : Dismantling::GetPossibleItemGainsFromItem(*equip))
      offer.dismantling.gains.emplace_back(material, chance);
  }
  // The callbacks hold their own copies of the grid, the item and the stack size instead of this
  // cell, because the cell may show another item by the time they run. An amount of 0 or less
  // means the stack as it was when the offer was made: with 12 in the cell, 0 becomes 12.
  offer.act = [grid = inventoryMenu, item = itemOnButton, stack = itemQuantity](int amount) {
    grid->DoItem(item, amount > 0 ? amount : stack);
  };
  offer.buyAndEquip = [grid = inventoryMenu, item = itemOnButton] { grid->BuyAndEquipItem(item); };
  offer.toggleLock = [item = itemOnButton] { InventoryMenu::LockItem(*item); };
  // Asks the grid's inventory at the time of the call, where a negative index means that the item
  // has gone.
  offer.isStillThere = [grid = inventoryMenu, item = itemOnButton] { return grid->inventory->GetIndexOf(*item) >= 0; };
  return offer;
}

void InventoryButton::DoItem(int quantity) {
  inventoryMenu->DoItem(itemOnButton, quantity > 0 ? quantity : itemQuantity);
}

void InventoryButton::LockItem() { InventoryMenu::LockItem(*itemOnButton); }

void InventoryClickModeButton::Bind(Binder& bind) {
  bind.Field("buttonText", buttonText_);
  bind.Field("buttonIcons", buttonIcons_);
  bind.Field("middleIcons", middleIcons_);
  bind.Field("restingColor", restingColor_);
  bind.Handler("ButtonPress", &InventoryClickModeButton::ButtonPress);
}

/// The pack screen's grid equips into the pack, so its caption says so rather than offering to buy or sell.
int InventoryClickModeButton::MenuType() {
  // Gives 2 for dismantling, 1 for the two equipping screens and 0 for the rest. The number picks
  // both the middle icon and the caption, so `middleIcons_` needs three entries in this order.
  const std::string& menuID = MenuManager::Instance->currentMenuID;
  if (menuID == MenuId::kDismantlingMenu) return 2;
  return menuID == MenuId::kEquipmentMenu || menuID == MenuId::kItemUtilityEquipMenu ? 1 : 0;
}

void InventoryClickModeButton::UpdateButton() {
  const InventoryMenuManager& grids = *InventoryMenuManager::Instance;
  // Only the icon at index 1 changes with the screen. The loop below compares each index with the
  // click mode, so the icons must be listed in the order of `InventoryClickModeType`.
  buttonIcons_.at(1)->SetSprite(middleIcons_.at(MenuType()));
  for (int mode = 0; mode < Count(buttonIcons_); ++mode) {
    buttonIcons_[mode]->SetColor(mode == static_cast<int>(grids.inventoryClickMode) ? Color::White() : restingColor_);
  }
  buttonText_->SetText(grids.GetInventoryClickModeString(MenuType()));
}

void InventoryClickModeButton::ButtonPress() {
  // The mode lives in the manager and holds for all grids. Only this button is redrawn here;
  // others read the mode again when they are next shown.
  InventoryMenuManager::Instance->ToggleInventoryClickMode();
  UpdateButton();
}

}  // namespace qm
