/*
 * Lists the saved utility packs as buttons and makes the pressed one the current or the second
 * loadout. TurnOnMenu fills the buttons from the packs in SaveFile; a press writes the button's
 * sibling index to MenuManager, closes the panel and refreshes the screens that are showing. Since
 * only that index is stored, the buttons must stand among their siblings in the same order as the
 * packs.
 */
#include "items/ui/utility/change_utility_pack_menu.h"

#include <algorithm>

#include "dungeons/ui/preparation/dungeon_view_menu.h"
#include "engine/core/lists.h"
#include "engine/scene/binder.h"
#include "frame/input/button_mapping_manager.h"
#include "frame/menu_manager.h"
#include "items/equip_item_object.h"
#include "items/ui/grid/item_display.h"
#include "items/ui/upgrading/upgrading_equipment_menu.h"
#include "items/ui/utility/item_utility_equip_menu.h"
#include "save/save_file.h"
#include "screens/description/description_menu.h"

namespace qm {

void ChangeUtilityPackButton::Bind(Binder& bind) {
  bind.Field("item", utilityItemDisplays_);
  bind.Field("selectedCheck1", selectedCheck1_);
  bind.Field("selectedCheck2", selectedCheck2_);
  bind.Handler("ButtonPress", &ChangeUtilityPackButton::ButtonPress);
}

void ChangeUtilityPackButton::UpdateButton(const UtilityLoadout& utilityPackLoadout) {
  for (int slot = 0; slot < UtilityLoadout::kSize; ++slot) {
    utilityItemDisplays_.at(slot)->DisplayItem(utilityPackLoadout.utilityItems[slot], 0, true);
  }
  // Addresses are compared, not contents, so two packs with equal items are still told apart. The
  // argument must be the very object that MenuManager refers to, as a copy would light neither
  // mark.
  selectedCheck1_->SetActive(&utilityPackLoadout == &MenuManager::Instance->GetCurrentUtilityLoadout());
  selectedCheck2_->SetActive(&utilityPackLoadout == &MenuManager::Instance->GetSecondUtilityLoadout());
}

void ChangeUtilityPackButton::ButtonPress() {
  MenuManager& menus = *MenuManager::Instance;
  const bool isSecond = menus.dungeonViewMenu->IsShown() && menus.dungeonViewMenu->currentChangingLoadout == 1;
  (isSecond ? menus.secondUtilityLoadout : menus.currentUtilityLoadout) = Owner().SiblingIndex();
  // The index is already written, so the screens turned on below draw the new pack. They are open
  // at this point, and TurnOnMenu serves to redraw them.
  menus.changeUtilityPackMenu->TurnOffMenu();
  if (menus.itemUtilityEquipMenu->IsShown()) menus.itemUtilityEquipMenu->TurnOnMenu();
  if (menus.dungeonViewMenu->IsShown()) menus.dungeonViewMenu->TurnOnMenu();
  if (menus.descriptionMenu->IsShown()) menus.descriptionMenu->GetDescriptionOfLastItem();
  if (menus.upgradingEquipmentMenu->IsShown()) menus.upgradingEquipmentMenu->TurnOnMenu();
}

void ChangeUtilityPackMenu::Bind(Binder& bind) {
  bind.Field("pack", utilityLoadoutButtons_);
  bind.Handler("TurnOnMenu", &ChangeUtilityPackMenu::TurnOnMenu);
  bind.Handler("TurnOffMenu", &ChangeUtilityPackMenu::TurnOffMenu);
}

void ChangeUtilityPackMenu::OnWake() {
  MenuManager::Instance->descriptionMenu->utilityPackWanted.Connect(*this, [this] { TurnOnMenu(); });
}

void ChangeUtilityPackMenu::TurnOnMenu() {
  Show();
  const std::vector<UtilityLoadout>& packs = SaveFile::Instance->utilityLoadouts;
  for (int pack = 0; pack < Count(utilityLoadoutButtons_); ++pack) {
    // A button with no pack behind it is hidden, and the same test keeps the next line from
    // indexing past the end of the packs.
    utilityLoadoutButtons_[pack]->SetActive(pack < Count(packs));
    if (pack < Count(packs)) utilityLoadoutButtons_[pack]->UpdateButton(packs[pack]);
  }
}

void ChangeUtilityPackMenu::TurnOffMenu() { ButtonMappingManager::ClosePanel(Owner()); }

}  // namespace qm
