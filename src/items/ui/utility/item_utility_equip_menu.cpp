/*
 * Edits the current utility pack: items go into its slots and back to the storehouse, and the
 * screen is redrawn from the result. EquipItemToSlot, RemoveEquipFromSlot and TurnPack change the
 * shared state in MenuManager and SaveFile first and then call UpdateMenu, which reads it afresh.
 * No copy of the pack is kept here, so a change made elsewhere shows only after another
 * UpdateMenu.
 */
#include "items/ui/utility/item_utility_equip_menu.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/lists.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "frame/menu_manager.h"
#include "frame/ui/pager.h"
#include "guild/achievements/achievement_manager.h"
#include "guild/ids/achievement_ids.h"
#include "items/equip_item_object.h"
#include "items/ui/equipment/equipment_menu_equip_button.h"
#include "items/ui/grid/inventory_menu.h"
#include "items/ui/grid/inventory_menu_manager.h"
#include "items/ui/utility/change_utility_pack_menu.h"
#include "save/save_file.h"

namespace qm {

void ItemUtilityEquipMenu::Bind(Binder& bind) {
  bind.Field("currentUtilityLoadoutText", currentUtilityLoadoutText_);
  bind.Field("slot", equipButtons_);
  bind.Field("itemName", itemNames_);
  bind.Field("itemCondition", itemConditions_);
  bind.Field("inventoryMenu", inventoryMenu_);
  bind.Field("defaultInventoryFilters", defaultInventoryFilters_);
  bind.Handler("ButtonClearLoadout", [this] {
    for (int slot = 0; slot < UtilityLoadout::kSize; ++slot) RemoveEquipFromSlot(slot);
  });
  bind.Handler("ButtonChangeLoadout", [] { MenuManager::Instance->changeUtilityPackMenu->TurnOnMenu(); });
  bind.Handler("ButtonChangeLoadoutNext", [this] { TurnPack(1); });
  bind.Handler("ButtonChangeLoadoutBack", [this] { TurnPack(-1); });
}

void ItemUtilityEquipMenu::TurnOnMenu() {
  // The click mode belongs to the shared InventoryMenuManager, so it is set again on each opening
  // instead of relying on what another screen left there.
  InventoryMenuManager::Instance->inventoryClickMode = InventoryClickModeType::Inspect;
  Show();
  inventoryMenu_->ResetPage();
  inventoryMenu_->SetUpSoloInventoryMenu(Localize("UtilityLoadoutMenuYourUtilities"), InventoryMode::Equipment,
                                         InventoryBottomNumberDisplayMode::Value, true, false, defaultInventoryFilters_,
                                         SaveFile::Instance->inventory);
  UpdateMenu();
}

void ItemUtilityEquipMenu::UpdateMenu() {
  MenuManager& menus = *MenuManager::Instance;
  const auto& items = menus.GetCurrentUtilityLoadout().utilityItems;
  const auto emptySlots = std::ranges::count(items, nullptr);
  // Both tests come before the IsShown return, so a pack filled while this screen is hidden counts
  // too. One filled slot is enough for the first achievement; the second needs every slot filled.
  if (emptySlots < UtilityLoadout::kSize) AchievementManager::Instance->CompleteAchievement(AchievementId::kJustInCase);
  if (emptySlots == 0) AchievementManager::Instance->CompleteAchievement(AchievementId::kReadyForAnything);
  if (!IsShown()) return;

  for (int slot = 0; slot < UtilityLoadout::kSize; ++slot) {
    const EquipPtr& item = items[slot];
    equipButtons_.at(slot)->UpdateButton(item);
    itemNames_.at(slot)->SetText(item ? item->GetDisplayName() : "");
    itemConditions_.at(slot)->SetText(item ? item->GetUseCondition() : Localize("UtilityLoadoutMenuEmptySlot"));
    itemNames_[slot]->SetActive(item != nullptr);
  }
  // The pack's index counts from zero and is shown from one: index 0 of 10 packs reads "1 / 10"
  // after the title.
  currentUtilityLoadoutText_->SetText(fmt::format("{} {} / {}", Localize("UtilityLoadoutMenuTitle"),
                                                  menus.currentUtilityLoadout + 1,
                                                  SaveFile::Instance->utilityLoadouts.size()));
}

void ItemUtilityEquipMenu::EquipItemToSlot(EquipPtr equipItem, int slot) {
  MenuManager::Instance->GetCurrentUtilityLoadout().utilityItems.at(slot) = std::move(equipItem);
  UpdateMenu();
}

void ItemUtilityEquipMenu::RemoveEquipFromSlot(int slot) {
  EquipPtr& item = MenuManager::Instance->GetCurrentUtilityLoadout().utilityItems.at(slot);
  // An empty slot ends here, so no null item reaches the storehouse, and clearing a pack that is
  // already empty changes nothing.
  if (!item) return;
  // The exchange empties the slot through the reference before AddItem runs, so the item is never
  // in the pack and the storehouse at once. The inventory menus are refreshed after that, when the
  // item is there to be listed.
  SaveFile::Instance->inventory.AddItem(std::exchange(item, nullptr));
  InventoryMenuManager::Instance->UpdateInventoryMenus();
  UpdateMenu();
}

void ItemUtilityEquipMenu::TurnPack(int step) {
  // Taken by reference, so the assignment below moves MenuManager's own index and UpdateMenu draws
  // the pack turned to.
  int& pack = MenuManager::Instance->currentUtilityLoadout;
  pack = Pager::Wrap(pack, step, Count(SaveFile::Instance->utilityLoadouts));
  UpdateMenu();
}

}  // namespace qm
