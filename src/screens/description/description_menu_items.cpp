/// The description panel's pages for items, and the comparison with what is worn or packed.

#include <fmt/format.h>

#include "characters/character.h"
#include "characters/ui/portraits/character_display_panel.h"
#include "engine/locale/localization.h"
#include "frame/ids/menu_ids.h"
#include "frame/menu_manager.h"
#include "items/equip_item_object.h"
#include "items/loadouts.h"
#include "screens/description/description_menu.h"
#include "screens/description/description_page.h"
#include "screens/description/description_widgets.h"

namespace qm {
namespace {

bool IsOpen(std::string_view menuID) { return MenuManager::Instance->currentMenuID == menuID; }

}  // namespace

// The item and offer are stored after StartPage, which clears those members. Both come by value,
// so they survive the clearing even if the caller passed the panel's own copies.
void DescriptionMenu::GetDescriptionOfItem(ItemPtr item, InventoryMode mode, ItemOffer offer) {
  StartPage();
  currentItemObject_ = std::move(item);
  currentInventoryMode_ = mode;
  offer_ = std::move(offer);
  DrawItem();
}

void DescriptionMenu::GetDescriptionOfEquippedItem(ItemPtr item, ItemOffer offer) {
  StartPage();
  currentItemObject_ = std::move(item);
  currentInventoryMode_ = InventoryMode::Equipment;
  offer_ = std::move(offer);
  // This turns the button into unequip, lets CanEquip pass and leaves out the comparison, which
  // would set the piece against itself.
  itemIsWorn_ = true;
  DrawItem();
}

// The item is not stored, so the page gets no buttons and GetDescriptionOfLastItem will not draw
// it again.
void DescriptionMenu::GetDescriptionOfEquip(ItemPtr item) {
  StartPage();
  descriptionPanel_->DisplayEquip(AsEquip(item), InventoryMode::Default, false, {});
}

void DescriptionMenu::GetDescriptionOfLastItem() {
  if (IsActive() && currentItemObject_ && IsItemStillThere()) DrawItem();
}

// An offer without the check counts as still there. When the item is gone the panel closes and
// forgets it, so after a false result currentItemObject_ is null and must not be used.
bool DescriptionMenu::IsItemStillThere() {
  if (!offer_.isStillThere || offer_.isStillThere()) return true;
  ButtonCloseMenu();
  return false;
}

// Draws from the stored state alone, so it serves the first showing and each redraw. Plain items
// branch off early, as the rest needs a piece of equipment.
void DescriptionMenu::DrawItem() {
  ResetDescriptions();
  const EquipPtr equip = AsEquip(currentItemObject_);
  if (!equip) return DisplayPlainItem();

  const bool showEPChange = offer_.showEPChange && currentInventoryMode_ != InventoryMode::Dismantle;
  descriptionPanel_->DisplayEquip(equip, currentInventoryMode_, showEPChange, offer_.dismantling);
  // Runs while the quantity row is hidden by the reset, so prices here are for one piece.
  SetupBottomButtons();
  if (!itemIsWorn_) DisplayComparison(*equip);
}

void DescriptionMenu::DisplayPlainItem() {
  descriptionPanel_->DisplayItem(*currentItemObject_, currentInventoryMode_);
  // In these dungeon menus the item is only read about: the quantity row stays hidden and no
  // bottom button is set up.
  if (IsOpen(MenuId::kDungeoning) || IsOpen(MenuId::kDungeonViewMenu) || IsOpen(MenuId::kDungeonResultsMenu)) return;
  quantityMenuPanel_->Open(offer_.quantity);
}

// Ordinary equipment is compared with what the current member wears in the same slot, and a
// utility piece with the chosen slot of the current pack. A shop can show either; each of the two
// equipment menus shows its own kind. The first branch dereferences the current character, so one
// must be set in those menus.
void DescriptionMenu::DisplayComparison(const EquipItemObject& equip) {
  MenuManager& menus = *MenuManager::Instance;
  const bool shopping = IsOpen(MenuId::kShopping) || IsOpen(MenuId::kShoppingTown);
  const bool utility = equip.GetEquipSlot() == EquipSlot::Utility;

  if ((IsOpen(MenuId::kEquipmentMenu) || shopping) && !utility) {
    DisplayEquippedSide(menus.currentCharacter->GetEquipInSlot(equip.GetEquipSlot()), "DescriptionMenuNothingEquipped");
    characterDisplayPanel_->Show();
    characterDisplayPanel_->UpdatePanel(menus.currentCharacter);
  } else if (IsOpen(MenuId::kItemUtilityEquipMenu) || shopping) {
    const UtilityLoadout& pack = menus.GetCurrentUtilityLoadout();
    DisplayEquippedSide(pack.utilityItems.at(menus.currentUtilitySlot), "DescriptionMenuNoUtilityItemInSlot");
    utilityLoadoutButtons_->Display(pack, menus.currentUtilitySlot);
  }
}

void DescriptionMenu::DisplayEquippedSide(const EquipPtr& worn, std::string_view emptyKey) {
  comparison_->Show();
  // An empty slot still opens the second side, with a notice in place of a piece, and stops before
  // rarity and lock are read from null.
  if (!worn) return equippedDescriptionPanel_->Display({}, Localize(emptyKey));
  equippedDescriptionPanel_->Display(worn->GetIcon(), GetEquipDescription(*worn, InventoryMode::Sell));
  equippedDescriptionPanel_->SetRarity(worn->GetRarity());
  equippedDescriptionPanel_->SetLocked(worn->isLocked);
}

void DescriptionMenu::ButtonChangeToUtilitySlot(int slot) {
  // The slot is not checked here. DisplayComparison reads it with at(), which throws when the slot
  // is outside the pack.
  MenuManager::Instance->currentUtilitySlot = slot;
  GetDescriptionOfLastItem();
}

void DescriptionMenu::DisplayItemDescription(const ItemInfo& material) {
  StartPage();
  descriptionPanel_->DisplayMaterial(material);
}

void DescriptionMenu::DisplayEmptySlotDescription() { ShowText({}, Localize("WordNothing")); }

}  // namespace qm
