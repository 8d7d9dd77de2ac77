/*
 * Shows one member's worn pieces, stats and the storehouse, and takes pieces off into the save's
 * inventory. UpdateMenu is the centre: it rebuilds the header, grid, slots, stats and buttons from
 * Member() and the save file. Opening the menu, changing the member, a change of inventories and
 * the loot filter's callback all lead to it. Removals pass through FinishChange, which reports the
 * change in expedition points before redrawing. The chosen stats section and the remembered click
 * mode are state of the menu itself and outlast a redraw.
 */
#include "items/ui/equipment/equipment_menu.h"

#include <algorithm>

#include "characters/character.h"
#include "characters/definitions/stat_database.h"
#include "characters/ui/portraits/character_face_display.h"
#include "characters/ui/stat_texts.h"
#include "dungeons/expeditions/expedition_manager.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "frame/input/button_mapping_manager.h"
#include "frame/menu_manager.h"
#include "frame/tinted_text.h"
#include "frame/ui/button_color.h"
#include "frame/ui/tab_row.h"
#include "guild/achievements/achievement_manager.h"
#include "guild/ids/achievement_ids.h"
#include "items/equip_item_object.h"
#include "items/ui/equipment/equip_best_panel.h"
#include "items/ui/equipment/equipment_menu_equip_button.h"
#include "items/ui/equipment/expedition_points_change_panel.h"
#include "items/ui/filters/change_loot_filter_menu.h"
#include "items/ui/grid/inventory_menu.h"
#include "items/ui/grid/inventory_menu_manager.h"
#include "save/save_file.h"

namespace qm {

void EquipmentMenu::Bind(Binder& bind) {
  MemberMenu::Bind(bind);
  bind.Field("slot", equipButtons_);
  stats_.Bind(bind, "stats");
  bind.Field("statsScroll", statsScroll_);
  bind.Field("tabs", statsTabs_);
  bind.Field("statsUniqueEffectsText", statsUniqueEffectsText_);
  bind.Field("inventoryMenu", inventoryMenu_);
  bind.Field("changeLootFilterMenu", changeLootFilterMenu_);
  bind.Field("filterInventoryButtonImage", filterInventoryButtonImage_);
  bind.Field("onExpeditionLabel", onExpeditionLabel_);
  bind.Field("menuButtons", menuButtons_);
  bind.Field("equipBest", equipBestButtonImage_);
  bind.Field("equipBestAll", equipBestAllButtonImage_);
  bind.Field("equipBestButtonErrorMessage", equipBestButtonErrorMessage_);
  bind.Field("equipBestPanel", equipBestPanel_);
  bind.Field("equipBestAllPanel", equipBestAllPanel_);
  bind.Field("calculatingPanel", calculatingPanel_);
  bind.Field("calculatingPanelCharacterName", calculatingPanelCharacterName_);
  bind.Field("calculatingPanelCharacterFace", calculatingPanelCharacterFace_);

  bind.Handler("ButtonShowMainStats", [this] { ShowSection(StatsSection::MainStats); });
  bind.Handler("ButtonShowBonusStats", [this] { ShowSection(StatsSection::BonusStats); });
  bind.Handler("ButtonShowSkills", [this] { ShowSection(StatsSection::Skills); });
  bind.Handler("ButtonShowUniqueEffects", [this] { ShowSection(StatsSection::UniqueEffects); });
  bind.Handler("ButtonRemoveAll", &EquipmentMenu::ButtonRemoveAll);
  bind.Handler("ButtonOpenInventoryFilter", &EquipmentMenu::ButtonOpenInventoryFilter);
  bind.Handler("ButtonEquipBest", &EquipmentMenu::ButtonEquipBest);
  bind.Handler("ButtonEquipBestAll", &EquipmentMenu::ButtonEquipBestAll);
  bind.Handler("ButtonTurnOnEquipBestPanel", [this] { equipBestPanel_->Open(); });
  bind.Handler("ButtonTurnOnEquipBestAllPanel", [this] { equipBestAllPanel_->Show(); });
  bind.Handler("ButtonTurnOffEquipBestAllPanel", [this] { ButtonMappingManager::ClosePanel(*equipBestAllPanel_); });
}

void EquipmentMenu::OnWake() {
  MemberMenu::OnWake();
  // Changes made while the menu is hidden can be ignored, because TurnOnMenu ends in a full
  // redraw.
  InventoryMenuManager::Instance->inventoriesChanged.Connect(*this, [this] {
    if (IsShown()) UpdateMenu();
  });
}

void EquipmentMenu::TurnOnMenu() {
  MainMenu::TurnOnMenu();
  // Brings back the click mode that OnHidden saved. This must come before Show(), after which
  // IsShown() could no longer tell an opening from a call on a menu that is already open; in the
  // latter case the mode in use is left alone.
  if (!IsShown()) InventoryMenuManager::Instance->inventoryClickMode = menuInventoryClickMode_;
  equipBestPanel_->Hide();
  equipBestAllPanel_->Hide();
  changeLootFilterMenu_->Hide();
  Show();
  ResetMenu();
}

void EquipmentMenu::OnHidden() {
  // With no manager there is nothing to read, and the mode saved earlier stays.
  if (InventoryMenuManager::Instance) menuInventoryClickMode_ = InventoryMenuManager::Instance->inventoryClickMode;
}

void EquipmentMenu::UpdateLayers() {
  bool isCovered = equipBestPanel_->IsShown() || equipBestAllPanel_->IsShown();
  isCovered = isCovered || changeLootFilterMenu_->IsShown();
  // The deepest layer is tested first, because the equip best panel can itself be shown while its
  // stat chooser is open. The chooser gives 3, a panel or the filter without it gives 2, and the
  // bare menu gives 1.
  currentMenuLayer = equipBestPanel_->IsChoosingStat() ? 3 : isCovered ? 2 : 1;
}

void EquipmentMenu::GoBackOneStep() {
  // Has to run before anything closes: it reads which panels are shown, so afterwards a step back
  // from the chooser would no longer count as layer 3.
  UpdateLayers();
  equipBestPanel_->CloseOneLayer();
  ButtonMappingManager::ClosePanel(*equipBestAllPanel_);
  if (changeLootFilterMenu_->IsShown()) changeLootFilterMenu_->TurnOffMenu();
  MainMenu::GoBackOneStep();
}

// Returns both paged lists to their start before the redraw, so that UpdateMenu draws the first
// page. UpdateMenu alone leaves the pages as they are, which suits a redraw after a single change.
void EquipmentMenu::ResetMenu() {
  equipBestPanel_->ResetPage();
  ButtonMappingManager::ClosePanel(*calculatingPanel_);
  inventoryMenu_->ResetPage();
  UpdateMenu();
}

void EquipmentMenu::UpdateMenu() {
  UpdateHeader();
  SaveFile& save = *SaveFile::Instance;
  inventoryMenu_->SetUpSoloInventoryMenuWithFilter(Localize("InventoryMenuTitle"), InventoryMode::Equipment,
                                                   InventoryBottomNumberDisplayMode::EP, true,
                                                   save.equipmentFilterOptions, save.inventory);
  UpdateSlots();
  UpdateStatsSection();
  UpdateActions();
}

void EquipmentMenu::UpdateSlots() {
  const auto& worn = Member().equippedEquipment;
  // The slot number set on the button picks the piece, not the button's place in the list. A
  // number outside the worn slots makes at() throw.
  for (const auto& button : equipButtons_) button->UpdateButton(worn.at(button->equipSlot));
  // Not one empty slot is left. This is checked at every redraw, so CompleteAchievement is called
  // again each time a fully dressed member is drawn.
  if (std::ranges::count(worn, nullptr) == 0) {
    AchievementManager::Instance->CompleteAchievement(AchievementId::kReadyToDive);
  }
}

void EquipmentMenu::UpdateActions() {
  const bool isAway = ExpeditionManager::Instance->IsCharacterOnAnExpedition(Member());
  onExpeditionLabel_->SetActive(isAway);
  menuButtons_->SetActive(!isAway);
  // The colours and the message use the same test that makes ButtonEquipBest and
  // ButtonEquipBestAll return early, so a button's look agrees with what a press does.
  equipBestButtonImage_->SetColor(ButtonColor::Allowed(CanUseEquipBest()));
  equipBestAllButtonImage_->SetColor(ButtonColor::Allowed(CanUseEquipBest()));
  equipBestButtonErrorMessage_->SetActive(!CanUseEquipBest());
  filterInventoryButtonImage_->SetColor(
      ChangeLootFilterMenu::ButtonColorOf(SaveFile::Instance->equipmentFilterOptions));
}

void EquipmentMenu::ShowSection(StatsSection section) {
  currentStatsSection_ = section;
  UpdateStatsSection();
  // Scrolling belongs to a change of section; a redraw through UpdateMenu does not ask for it, so
  // a player reading further down is not sent back up.
  statsScroll_->ScrollToTop();
}

void EquipmentMenu::UpdateStatsSection() {
  statsTabs_->Select(static_cast<int>(currentStatsSection_));
  // Lines of the previous section go first. Unique effects use a text instead of lines, so for
  // that section the list stays empty.
  stats_.Clear();
  statsUniqueEffectsText_->SetActive(currentStatsSection_ == StatsSection::UniqueEffects);
  switch (currentStatsSection_) {
    case StatsSection::MainStats:
      return DisplayStats(StatGroup::MainStat);
    case StatsSection::BonusStats:
      return DisplayStats(StatGroup::BonusStat);
    case StatsSection::Skills:
      return EquipmentMenuStat::ListSkills(stats_, Member());
    case StatsSection::UniqueEffects:
      return DisplayUniqueEffects();
  }
}

void EquipmentMenu::DisplayStats(StatGroup group) {
  const Character& member = Member();
  for (const StatInfo* stat : StatDatabase::Instance->statDatabaseList) {
    if (stat->statGroup != group) continue;
    // The 0 leaves the line's bar empty, as a stat has no progress to show. The cap is judged by
    // the member's total, not by the formatted text.
    stats_.Next().UpdateStat(stat->GetName(), GetStatTotalText(member, *stat), 0,
                             IsShownAsCapped(*stat, member.GetTotalStatFloat(stat->statID)));
  }
}

void EquipmentMenu::DisplayUniqueEffects() {
  std::string text;
  // Colours alternate by position so that neighbouring effects can be told apart: three effects
  // come out even, odd, even. With no effects the text is empty, which also wipes that of the
  // member shown before.
  bool isEven = true;
  for (const std::string& effect : Member().GetAllUniqueLegendaryEffectsAsStrings()) {
    text += Tinted(isEven ? TextColorId::kUniqueEven : TextColorId::kUniqueOdd, effect) + "\n";
    isEven = !isEven;
  }
  statsUniqueEffectsText_->SetText(text);
}

void EquipmentMenu::EquipItemToSlot(EquipPtr equipItem, int overrideSlot) {
  // Unlike a removal, this does not report the change in expedition points.
  Member().EquipEquipment(std::move(equipItem), overrideSlot);
  if (IsShown()) UpdateMenu();
}

void EquipmentMenu::RemoveEquipFromSlot(int equipSlotToRemoveItemFrom) {
  Character& member = Member();
  // A copy of the pointer, not a reference into the slot, so the piece is still at hand for the
  // inventory once RemoveEquipment has taken it off.
  const EquipPtr worn = member.equippedEquipment.at(equipSlotToRemoveItemFrom);
  if (!worn) return;
  const int pointsBefore = member.totalExpeditionPoints;
  member.RemoveEquipment(equipSlotToRemoveItemFrom);
  SaveFile::Instance->inventory.AddItem(worn);
  FinishChange(pointsBefore);
}

void EquipmentMenu::ButtonRemoveAll() {
  Character& member = Member();
  // Read before the first removal and reported once after the loop. Going from 500 to 120 points
  // shows a single change of -380 instead of one for each piece.
  const int pointsBefore = member.totalExpeditionPoints;
  for (int slot = 0; slot < Character::kEquipSlotCount; ++slot) {
    if (!member.equippedEquipment[slot]) continue;
    // Here the piece is read straight from the slot, so it must reach the inventory before
    // RemoveEquipment takes it out of there.
    SaveFile::Instance->inventory.AddItem(member.equippedEquipment[slot]);
    member.RemoveEquipment(slot);
  }
  FinishChange(pointsBefore);
}

void EquipmentMenu::FinishChange(int pointsBefore) {
  // Display stays silent when the points are equal, but the redraw is needed even then, since the
  // slots and the grid have changed.
  MenuManager::Instance->epChangePanel->Display(pointsBefore, Member().totalExpeditionPoints);
  UpdateMenu();
}

void EquipmentMenu::ButtonOpenInventoryFilter() {
  changeLootFilterMenu_->TurnOnMenu(SaveFile::Instance->equipmentFilterOptions, ChangeLootFilterMode::Equipment, true,
                                    [this] { UpdateMenu(); });
}

}  // namespace qm
