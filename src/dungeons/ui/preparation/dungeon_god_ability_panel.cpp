/*
 * Lets the player look over the gods' abilities and equip one. A press on a select button sends an
 * ability ID to SetSelectedGodAbility, which stores it and redraws the panel through Refresh.
 * Equipping writes that ID to the save and asks the dungeon view menu to update, which comes back
 * to Refresh. The menu also sets the selection to the equipped ability each time it is turned on.
 */
#include "dungeons/ui/preparation/dungeon_god_ability_panel.h"

#include "dungeons/ui/preparation/dungeon_view_menu.h"
#include "engine/core/lists.h"
#include "engine/core/utf8.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/audio/audio_manager.h"
#include "frame/ids/sound_ids.h"
#include "frame/menu_manager.h"
#include "frame/ui/button_color.h"
#include "frame/ui/text_color.h"
#include "guild/gods/god_ability_info.h"
#include "guild/gods/god_info.h"
#include "guild/gods/gods_manager.h"
#include "guild/gods/ui/god_ability_choice.h"
#include "save/save_file.h"

namespace qm {
namespace {

// The god's maximum ability power is what is shown as the delay in seconds.
std::string DescribeGodDelay(const GodInfo& god) {
  const std::string seconds = std::to_string(GodsManager::Instance->GetGodAbilityMaxPower(god.godID));
  return fmt::format("{} {}\n{}\n{}", Localize("DescriptionMenuAbilityInfoDelay"),
                     Localize("DescriptionMenuAbilityInfoDelaySeconds", {{"x", seconds}}),
                     Localize("GodSpeedUpAbilityDelay"), god.GetHowToGainFavor());
}

// Takes the place of the delay text when the selected ability cannot be equipped.
std::string DescribeGodRequirement(const GodInfo& god) {
  const std::string level = std::to_string(GodsManager::Instance->GodAbilityLevelRequirement);
  return fmt::format("{}\n{} {}", Localize("DescriptionMenuAbilityInfoRequires"), god.GetDisplayName(),
                     Localize("DungeoningMenuMasteryLevel", {{"x1", level}}));
}

}  // namespace

void DungeonGodAbilityPanel::Bind(Binder& bind) {
  bind.Field("godAbilitySelectButtons", godAbilitySelectButtons_);
  bind.Field("abilityNameText", abilityNameText_);
  bind.Field("abilityDescriptionText", abilityDescriptionText_);
  bind.Field("abilityDelayText", abilityDelayText_);
  bind.Field("equipButton", equipButton_);
  bind.Field("statueImage", statueImage_);
  bind.Handler("ButtonEquipGodAbility", &DungeonGodAbilityPanel::ButtonEquipGodAbility);
}

void DungeonGodAbilityPanel::OnWake() {
  for (const Ref<GodAbilitySelectButton>& button : godAbilitySelectButtons_) {
    // Connected on waking, not in Refresh, which runs many times and would add a connection at
    // each run.
    button->chosen.Connect(*this, &DungeonGodAbilityPanel::SetSelectedGodAbility);
  }
}

void DungeonGodAbilityPanel::Refresh() {
  GodsManager& gods = *GodsManager::Instance;
  // Null stands for no ability chosen, and each use of it below allows for that.
  const GodAbilityInfo* selected = gods.GetGodAbilityInfo(godAbilitySelected);
  for (int index = 0; index < Count(godAbilitySelectButtons_); ++index) {
    // Buttons sit one place after the database list, as button 0 is the choice of none: button 3
    // shows entry 2. More buttons than entries plus one would make at() throw.
    const GodAbilityInfo* ability = index > 0 ? gods.godAbilityDatabaseList.at(index - 1) : nullptr;
    godAbilitySelectButtons_[index]->UpdateButton(ability);
    // Compares pointers, so both must come from the same database. With nothing selected, null
    // equals null and button 0 is marked.
    godAbilitySelectButtons_[index]->SetAsSelected(ability == selected);
  }

  // Choosing none counts as allowed, so the button is not coloured as refused.
  const bool canEquip = !selected || gods.CanEquipGodAbility(godAbilitySelected);
  equipButton_->SetColor(ButtonColor::On(canEquip));
  statueImage_->SetSprite(selected ? selected->god->GetStatueTexture() : Sprite());
  abilityNameText_->SetText(selected ? Utf8::Uppercased(selected->GetName()) : "");
  abilityDescriptionText_->SetText(selected ? selected->GetDescription()
                                            : Localize("DungeonViewMenuNoGodAbilityChosen"));
  // Picks one of the two describing functions, then calls it with the god. The null test has to
  // come first because the call dereferences the selection.
  abilityDelayText_->SetText(!selected ? "" : (canEquip ? DescribeGodDelay : DescribeGodRequirement)(*selected->god));
  abilityDelayText_->SetColor(canEquip ? TextColor::LightBlue() : TextColor::Red());
}

void DungeonGodAbilityPanel::SetSelectedGodAbility(std::string_view godAbilityID) {
  // Copied into an owned string, as the view may not outlive the call.
  godAbilitySelected = std::string(godAbilityID);
  Refresh();
}

void DungeonGodAbilityPanel::ButtonEquipGodAbility() {
  if (!GodsManager::Instance->CanEquipGodAbility(godAbilitySelected)) return;
  SaveFile::Instance->godAbilityEquipped = godAbilitySelected;
  // Power starts again from zero at every equip, even if the same ability was already equipped.
  SaveFile::Instance->godAbilityPower = 0;
  AudioManager::Instance->PlaySound(SoundId::kEquip);
  MenuManager::Instance->dungeonViewMenu->UpdateMenu();
}

}  // namespace qm
