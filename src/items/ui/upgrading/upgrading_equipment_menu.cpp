/*
 * Runs the main view of the forge: the slots to pick a piece from, the piece on the anvil and the
 * improvements on offer. A piece arrives through SetNewEquip, and UpdateMenu then redraws
 * everything from currentEquipObject_, which may be null. The level of the forge decides which
 * buttons appear, and a quote decides how each one looks. The storehouse panel and its filter open
 * as layers above this view. The handlers that carry out the improvements share this state and
 * return to UpdateMenu when they are done.
 */
#include "items/ui/upgrading/upgrading_equipment_menu.h"

#include <array>

#include "characters/character.h"
#include "engine/core/lists.h"
#include "engine/core/number_format.h"
#include "engine/locale/localization.h"
#include "engine/scene/animator.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/audio/audio_manager.h"
#include "frame/ids/sound_ids.h"
#include "frame/input/button_mapping_manager.h"
#include "frame/menu_manager.h"
#include "frame/ui/pager.h"
#include "guild/ids/location_ids.h"
#include "guild/town/town_manager.h"
#include "items/equip_item_object.h"
#include "items/ui/filters/change_loot_filter_menu.h"
#include "items/ui/grid/inventory_menu.h"
#include "items/ui/grid/item_display.h"
#include "items/ui/materials/cost_row.h"
#include "items/ui/upgrading/upgrade_buttons.h"
#include "items/ui/utility/change_utility_pack_menu.h"
#include "save/save_file.h"
#include "screens/description/description_texts.h"

namespace qm {
namespace {

/// The level of the forge that each MainUpgrade needs, and that work on single bonus stats does.
constexpr std::array kForgeLevelForUpgrade = {3, 2, 4, 1};
constexpr int kForgeLevelForBonusStats = 5;
// A fraction for each forge level: level 3 gives 3 * 0.02 = 0.06, or 6 rerolls in 100.
constexpr float kPerfectChancePerLevel = 0.02f;

// Asked of the town at each call, while rollPerfectChance_ is worked out once when the menu opens.
int ForgeLevel() { return TownManager::Instance->GetLevelOfLocation(LocationId::kEquipUpgrade); }

}  // namespace

void UpgradingEquipmentMenu::Bind(Binder& bind) {
  MemberMenu::Bind(bind);
  bind.Field("slot", equipButtons_);
  bind.Field("utility", utilityButtons_);
  bind.Field("instruction", instruction_);
  bind.Field("anvil", anvil_);
  bind.Field("itemDisplay", itemDisplay_);
  bind.Field("itemDisplayAnimator", itemDisplayAnimator_);
  bind.Field("equipmentInfoText", equipmentInfoText_);
  bind.Field("equipmentInfoUpgradeText", equipmentInfoUpgradeText_);
  bind.Field("equipmentInfoUpgradeAnimator", equipmentInfoUpgradeAnimator_);
  bind.Field("perfectRollPopup", perfectRollPopup_);
  bind.Field("upgradeButtons", upgradeButtons_);
  bind.Field("perfectRollChanceText", perfectRollChanceText_);
  bind.Field("bonusActions", bonusActions_);
  bind.Field("reroll", rerollButtons_);
  bind.Field("choose", chooseButtons_);
  bind.Field("rerollCost", rerollCost_);
  bind.Field("chooseCost", chooseCost_);
  bind.Field("chooseSpecificModPanel", chooseSpecificModPanel_);
  bind.Field("choice", specificModUpgradeButtons_);
  bind.Field("choiceItemDisplay", choiceItemDisplay_);
  bind.Field("currentModOnSlotText", currentModOnSlotText_);
  bind.Field("specificModCost", specificModCost_);
  bind.Field("specificModPager", specificModPager_);
  bind.Field("inventoryPanel", inventoryPanel_);
  bind.Field("inventoryMenu", inventoryMenu_);
  bind.Field("filterInventoryButtonImage", filterInventoryButtonImage_);
  bind.Field("changeLootFilterMenu", changeLootFilterMenu_);
  BindHandlers(bind);
}

void UpgradingEquipmentMenu::BindHandlers(Binder& bind) {
  bind.Handler("ButtonUpgrade", &UpgradingEquipmentMenu::ButtonUpgrade);
  bind.Handler("ButtonRerollStatUpgrade", &UpgradingEquipmentMenu::ButtonRerollStatUpgrade);
  bind.Handler("ButtonOpenChooseSpecificModPanel", &UpgradingEquipmentMenu::ButtonOpenChooseSpecificModPanel);
  bind.Handler("ButtonCloseChooseSpecificModPanel",
               [this] { ButtonMappingManager::ClosePanel(*chooseSpecificModPanel_); });
  bind.Handler("ButtonSpecificModUpgrade", &UpgradingEquipmentMenu::ButtonSpecificModUpgrade);
  bind.Handler("ButtonSpecificModPageNext", [this] { TurnSpecificModPage(1); });
  bind.Handler("ButtonSpecificModPageBack", [this] { TurnSpecificModPage(-1); });
  bind.Handler("ButtonOpenInventoryPanel", &UpgradingEquipmentMenu::ButtonOpenInventoryPanel);
  bind.Handler("ButtonCloseInventoryPanel", [this] { ButtonMappingManager::ClosePanel(*inventoryPanel_); });
  bind.Handler("ButtonOpenInventoryFilter", &UpgradingEquipmentMenu::ButtonOpenInventoryFilter);
  bind.Handler("ButtonChangeUtilityLoadout", [] { MenuManager::Instance->changeUtilityPackMenu->TurnOnMenu(); });
}

void UpgradingEquipmentMenu::TurnOnMenu() {
  MainMenu::TurnOnMenu();
  // The panels may still be open from an earlier visit, and UpdateLayers and GoBackOneStep go by
  // whether they are shown.
  chooseSpecificModPanel_->Hide();
  inventoryPanel_->Hide();
  changeLootFilterMenu_->Hide();
  Show();
  // Cleared before UpdateMenu, which then shows the instruction in place of the anvil.
  currentEquipObject_ = nullptr;
  SaveFile::Instance->inventory.SortInventory();
  rollPerfectChance_ = static_cast<float>(ForgeLevel()) * kPerfectChancePerLevel;
  UpdateMenu();
}

// The filter menu is tested last because it opens over the inventory panel. With both shown, the
// layer must be 3 and not 2.
void UpgradingEquipmentMenu::UpdateLayers() {
  currentMenuLayer = chooseSpecificModPanel_->IsShown() || inventoryPanel_->IsShown() ? 2 : 1;
  if (changeLootFilterMenu_->IsShown()) currentMenuLayer = 3;
}

void UpgradingEquipmentMenu::GoBackOneStep() {
  // Runs while the panels are still shown, so that currentMenuLayer holds the layer this step
  // starts from. After the closes below it would no longer find them.
  UpdateLayers();
  // Only the filter closes here. The early return keeps the inventory panel beneath it open and
  // the base class out of this step.
  if (changeLootFilterMenu_->IsShown()) return changeLootFilterMenu_->TurnOffMenu();
  ButtonMappingManager::ClosePanel(*chooseSpecificModPanel_);
  ButtonMappingManager::ClosePanel(*inventoryPanel_);
  MainMenu::GoBackOneStep();
}

// A null piece is accepted and clears the anvil, since UpdateMenu checks for it. The inventory
// panel is closed whether or not the piece came from there.
void UpgradingEquipmentMenu::SetNewEquip(EquipPtr newEquip) {
  currentEquipObject_ = std::move(newEquip);
  AudioManager::Instance->PlaySound(SoundId::kEquip);
  ButtonMappingManager::ClosePanel(*inventoryPanel_);
  UpdateMenu();
}

void UpgradingEquipmentMenu::UpdateMenu() {
  UpdateHeader();
  UpdateSlots();
  instruction_->SetActive(!currentEquipObject_);
  anvil_->SetActive(currentEquipObject_ != nullptr);
  // Everything below dereferences the piece. The header and the slots above are refreshed even
  // when the anvil is empty.
  if (!currentEquipObject_) return;
  itemDisplay_->DisplayItem(currentEquipObject_, 0, true);
  equipmentInfoText_->SetText(DescriptionTexts::GetEquipDescription(*currentEquipObject_, InventoryMode::Sell));
  UpdateActions();
}

// Each button looks its item up by its own equipSlot, so the order of the buttons in the two lists
// does not matter. The first list reads the member's equipment, the second the current utility
// loadout.
void UpgradingEquipmentMenu::UpdateSlots() {
  const UtilityLoadout& pack = MenuManager::Instance->GetCurrentUtilityLoadout();
  for (const auto& button : equipButtons_) button->UpdateButton(Member().equippedEquipment.at(button->equipSlot));
  for (const auto& button : utilityButtons_) button->UpdateButton(pack.utilityItems.at(button->equipSlot));
}

// Needs a piece on the anvil.
void UpgradingEquipmentMenu::UpdateActions() {
  const EquipItemObject& piece = *currentEquipObject_;
  const int level = ForgeLevel();
  for (int upgrade = 0; upgrade < Count(upgradeButtons_); ++upgrade) {
    // At level 2 the buttons at indexes 1 and 3 appear, which need levels 2 and 1, while 0 and 2
    // stay hidden. The index is also the MainUpgrade value, so the table, the buttons and the enum
    // must keep one order. A fifth button would make at() throw.
    upgradeButtons_[upgrade]->SetActive(level >= kForgeLevelForUpgrade.at(upgrade));
    upgradeButtons_[upgrade]->UpdateButton(EquipUpgrades::Quote(piece, static_cast<MainUpgrade>(upgrade)));
  }
  // The chance is stored as a fraction and shown as a percentage, so 0.06 reads as 6.
  perfectRollChanceText_->SetText(
      Localize("EquipUpgradeMenuPerfectRollChance", {{"x", FormatNumber(rollPerfectChance_ * 100, "0")}}));

  bonusActions_->SetActive(level >= kForgeLevelForBonusStats);
  for (int slot = 0; slot < Count(rerollButtons_); ++slot) {
    rerollButtons_[slot]->UpdateButton(EquipUpgrades::QuoteStatReroll(piece, slot));
    // Reroll and choose buttons are paired by index. There must be at least as many choose buttons
    // as reroll buttons, or at() throws.
    chooseButtons_.at(slot)->UpdateButton(EquipUpgrades::QuoteStatChoice(piece, slot));
  }
  // Each of the two rows of buttons shares one price display, which is filled from the quote for
  // slot 0. The buttons themselves are coloured by the quote for their own slot.
  ShowUpgradeCost(*rerollCost_, EquipUpgrades::QuoteStatReroll(piece, 0));
  ShowUpgradeCost(*chooseCost_, EquipUpgrades::QuoteStatChoice(piece, 0));
}

// Also runs as the callback of the filter menu, so it has to bring an already open panel up to
// date: the colour of the filter button and the contents of the grid both follow the saved
// options.
void UpgradingEquipmentMenu::ButtonOpenInventoryPanel() {
  SaveFile& save = *SaveFile::Instance;
  filterInventoryButtonImage_->SetColor(ChangeLootFilterMenu::ButtonColorOf(save.upgradingFilterOptions));
  inventoryPanel_->Show();
  inventoryMenu_->SetUpSoloInventoryMenuWithFilter(Localize("EquipUpgradeMenuChooseItemToUpgradeTitle"),
                                                   InventoryMode::UpgradeEquip, InventoryBottomNumberDisplayMode::Value,
                                                   false, save.upgradingFilterOptions, save.inventory);
}

void UpgradingEquipmentMenu::ButtonOpenInventoryFilter() {
  // Hands over the saved options that the grid reads, so the callback refills the panel by the
  // changed rule.
  changeLootFilterMenu_->TurnOnMenu(SaveFile::Instance->upgradingFilterOptions, ChangeLootFilterMode::ViewInventory,
                                    true, [this] { ButtonOpenInventoryPanel(); });
}

}  // namespace qm
