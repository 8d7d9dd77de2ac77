/*
 * Edits two sets of rules held by the current character, wearBestEquipTypes and wearBestStats,
 * through toggles, slot buttons and a paged stat chooser. The handlers change the character
 * directly and then redraw from it, so the panel keeps no copy of the rules that could go stale.
 * What it does keep is the slot being set and the page of the chooser. Drawing, paging and
 * choosing each rebuild the stat list with GetEquipBestSettingStats, so a button index means the
 * same entry in all three as long as that list stays the same.
 */
#include "items/ui/equipment/equip_best_panel.h"

#include "characters/character.h"
#include "characters/definitions/stat_database.h"
#include "engine/core/lists.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/input/button_mapping_manager.h"
#include "frame/menu_manager.h"
#include "frame/tinted_text.h"
#include "frame/ui/button_color.h"
#include "frame/ui/pager.h"
#include "items/equip_type_info.h"
#include "items/item_database.h"

namespace qm {

void EquipBestEquipTypeSetting::Bind(Binder& bind) {
  std::vector<SubItemType> types;
  // InitializeButton reads subItemTypes[0] when there is no typeKey, so an empty list counts as a
  // failed binding.
  if (!bind.Field("subItemTypes", types) || types.empty()) bind.Fail("subItemTypes is missing");
  for (const SubItemType type : types) subItemTypes.push_back(static_cast<int>(type));
  bind.Field("iconImage", iconImage_);
  bind.Field("typeName", typeName_);
  bind.Field("typeKey", typeKey_);
  bind.Field("activeColor", activeColor_);
  bind.Field("inactiveColor", inactiveColor_);
  bind.Own(buttonBackground_);
}

void EquipBestEquipTypeSetting::InitializeButton(const Character& member) {
  // Besides driving the colours, this flag decides whether the next press adds or removes the
  // types, so it has to be refreshed after every edit of the rules.
  isButtonActive = member.HasEquipTypesInEquipBestSettings(subItemTypes);
  buttonBackground_->SetColor(ButtonColor::Selected(isButtonActive));
  iconImage_->SetColor(isButtonActive ? activeColor_ : inactiveColor_);
  // Without a key of its own, the group goes by the name of its first type, so the order in
  // subItemTypes matters.
  typeName_->SetText(
      typeKey_.empty() ? ItemDatabase::Instance->GetEquipTypeInfo(static_cast<SubItemType>(subItemTypes[0]))->GetName()
                       : Localize(typeKey_));
}

std::vector<const StatInfo*> EquipBestPanel::GetEquipBestSettingStats() {
  // Expedition power is put in front by hand, which makes it entry 0 on the first page; the other
  // stats follow in database order.
  std::vector<const StatInfo*> stats{StatDatabase::Instance->expeditionPowerStatInfo};
  for (const StatInfo* stat : StatDatabase::Instance->statDatabaseList) {
    if (!stat->cannotBeGeneratedOnEquips) stats.push_back(stat);
  }
  return stats;
}

void EquipBestPanel::Bind(Binder& bind) {
  bind.Field("type", equipBestEquipTypeSettingButtons_);
  bind.Field("slotStat", equipBestStatButtonTexts_);
  bind.Field("equipBestSettingStatPanel", equipBestSettingStatPanel_);
  bind.Field("choice", equipBestSettingButtons_);
  bind.Field("statName", statNames_);
  bind.Field("currentEquipBestSettingText", currentEquipBestSettingText_);
  bind.Field("pager", pager_);

  bind.Handler("ButtonTurnOffEquipBestPanel", [this] { ButtonMappingManager::ClosePanel(Owner()); });
  bind.Handler("ButtonCloseEquipBestSettingsPanel",
               [this] { ButtonMappingManager::ClosePanel(*equipBestSettingStatPanel_); });
  bind.Handler("ButtonEquipBestSettingForSlot", &EquipBestPanel::ButtonEquipBestSettingForSlot);
  bind.Handler("ButtonSetEquipBestStat", &EquipBestPanel::ButtonSetEquipBestStat);
  bind.Handler("ButtonEquipBestSettingsPageNext", [this] { TurnPage(1); });
  bind.Handler("ButtonEquipBestSettingsPageBack", [this] { TurnPage(-1); });
  BindEdit(bind, "ButtonTurnOnAllEquipBestEquipTypes", [](Character& member) { member.ResetEquipBestEquipTypes(); });
  BindEdit(bind, "ButtonTurnOffAllEquipBestEquipTypes", [](Character& member) { member.wearBestEquipTypes.clear(); });
  BindEdit(bind, "ButtonResetEquipBestStat", [](Character& member) { member.ResetEquipBestStats(); });
  BindEdit(bind, "ButtonResetEquipBestSettings", [](Character& member) {
    member.ResetEquipBestEquipTypes();
    member.ResetEquipBestStats();
  });
  // Runs after the "type" field has been bound, because it walks the list filled there. The toggle
  // is captured by value, as the loop variable is gone by the time of a press.
  for (const auto& toggle : equipBestEquipTypeSettingButtons_) {
    toggle->Owner().Get<Button>()->pressed.Connect(*this, [this, toggle] { ButtonEquipBestChangeEquipType(*toggle); });
  }
}

// The edit is a plain function pointer, so the lambdas passed in cannot capture anything. They get
// the member who is current at the press, not the one at binding.
void EquipBestPanel::BindEdit(Binder& bind, std::string_view name, void (*edit)(Character&)) {
  bind.Handler(name, [this, edit] {
    edit(*MenuManager::Instance->currentCharacter);
    UpdateEquipBestPanel();
  });
}

void EquipBestPanel::Open() {
  // A chooser left open last time is put away first, so the panel opens on its own layer. The
  // chooser's page is not reset here but by EquipmentMenu::ResetMenu.
  equipBestSettingStatPanel_->Hide();
  UpdateEquipBestPanel();
  Show();
}

void EquipBestPanel::CloseOneLayer() {
  ButtonMappingManager::ClosePanel(IsChoosingStat() ? *equipBestSettingStatPanel_ : Owner());
}

bool EquipBestPanel::IsChoosingStat() const { return equipBestSettingStatPanel_->IsShown(); }

void EquipBestPanel::UpdateEquipBestPanel() {
  const Character& member = *MenuManager::Instance->currentCharacter;
  for (const auto& toggle : equipBestEquipTypeSettingButtons_) toggle->InitializeButton(member);
  for (int slot = 0; slot < Count(equipBestStatButtonTexts_); ++slot) {
    equipBestStatButtonTexts_[slot]->SetText(member.GetEquipBestStat(slot)->GetName());
  }
  UpdateStatChooser();
}

void EquipBestPanel::UpdateStatChooser() {
  const StatInfo* sought = MenuManager::Instance->currentCharacter->GetEquipBestStat(currentEquipBestSlot_);
  const std::vector<const StatInfo*> stats = GetEquipBestSettingStats();
  const int perPage = Count(equipBestSettingButtons_);
  for (int button = 0; button < perPage; ++button) {
    // Translates a button to an index in the whole list: with 8 buttons, button 3 on page 2 is
    // entry 2 * 8 + 3 = 19. If there are just 19 stats, the last is entry 18, so that button is
    // switched off and skipped.
    const int entry = currentEquipBestSettingsPage_ * perPage + button;
    equipBestSettingButtons_[button]->SetActive(entry < Count(stats));
    if (entry >= Count(stats)) continue;
    // Stats are compared by address, so GetEquipBestStat has to return the same object that the
    // database list holds.
    equipBestSettingButtons_[button]->SetColor(ButtonColor::Selected(stats[entry] == sought));
    statNames_[button]->SetText(stats[entry]->GetName());
  }
  pager_->ShowPage(currentEquipBestSettingsPage_, Pager::PageCount(Count(stats), perPage));
  currentEquipBestSettingText_->SetText(
      Concat(Localize("EquipmentMenuEquipGearWithHighest"), "\n", Tinted(TextColorId::kHighlight, sought->GetName())));
}

void EquipBestPanel::ButtonEquipBestSettingForSlot(int slot) {
  // Set before the redraw, because UpdateStatChooser marks the stat of this slot.
  currentEquipBestSlot_ = slot;
  UpdateStatChooser();
  equipBestSettingStatPanel_->Show();
}

void EquipBestPanel::ButtonSetEquipBestStat(int button) {
  const int entry = currentEquipBestSettingsPage_ * Count(equipBestSettingButtons_) + button;
  // The reference outlives the temporary list, since the list holds pointers and the string
  // belongs to the StatInfo. An entry past the end makes at() throw.
  const std::string& statID = GetEquipBestSettingStats().at(entry)->statID;
  std::vector<std::string>& sought = MenuManager::Instance->currentCharacter->wearBestStats;
  if (currentEquipBestSlot_ < Character::kEquipSlotCount) {
    sought.at(currentEquipBestSlot_) = statID;
  } else {
    // The slot past the last one gives the same stat to every slot. The chooser then goes back to
    // slot 0, so that the redraw below shows a real slot.
    sought.assign(Character::kEquipSlotCount, statID);
    currentEquipBestSlot_ = 0;
  }
  UpdateEquipBestPanel();
}

void EquipBestPanel::ButtonEquipBestChangeEquipType(const EquipBestEquipTypeSetting& toggle) {
  Character& member = *MenuManager::Instance->currentCharacter;
  if (toggle.isButtonActive) {
    member.RemoveEquipBestEquipTypes(toggle.subItemTypes);
  } else {
    member.AddEquipBestEquipTypes(toggle.subItemTypes);
  }
  UpdateEquipBestPanel();
}

void EquipBestPanel::TurnPage(int step) {
  const int pages = Pager::PageCount(Count(GetEquipBestSettingStats()), Count(equipBestSettingButtons_));
  currentEquipBestSettingsPage_ = Pager::Wrap(currentEquipBestSettingsPage_, step, pages);
  // Turning a page changes no rule, so the toggles and slot labels need no redraw.
  UpdateStatChooser();
}

}  // namespace qm
