/*
 * Runs "equip best" for one member or for the whole roster without freezing the screen for long.
 * The buttons check the item limit, close the panels and start a routine; EquipBestAll awaits
 * EquipBest for one member after another. Both share calculatingPanel_, and whether it is shown
 * decides how long EquipBest may work before it yields a frame.
 */
#include "characters/character.h"
#include "characters/ui/portraits/character_face_display.h"
#include "engine/platform/platform.h"
#include "engine/render/text/rich_text.h"
#include "engine/scene/routine.h"
#include "engine/ui/label.h"
#include "frame/audio/audio_manager.h"
#include "frame/ids/sound_ids.h"
#include "frame/input/button_mapping_manager.h"
#include "frame/menu_manager.h"
#include "items/equip_best.h"
#include "items/ui/equipment/equip_best_panel.h"
#include "items/ui/equipment/equipment_menu.h"
#include "items/ui/equipment/expedition_points_change_panel.h"
#include "save/save_file.h"

namespace qm {

bool EquipmentMenu::CanUseEquipBest() {
  constexpr int kTooManyItems = 1000;
  // 999 items still pass, 1000 do not.
  return SaveFile::Instance->inventory.GetTotalAmountOfItems() < kTooManyItems;
}

void EquipmentMenu::ButtonEquipBest() {
  if (!CanUseEquipBest()) return;
  ButtonMappingManager::ClosePanel(equipBestPanel_->Owner());
  // Clears the name and face that an earlier run over the roster may have left on the panel.
  calculatingPanelCharacterName_->SetText("");
  calculatingPanelCharacterFace_->Hide();
  StartRoutine(EquipBest(MenuManager::Instance->currentCharacter, true));
}

void EquipmentMenu::ButtonEquipBestAll() {
  if (!CanUseEquipBest()) return;
  ButtonMappingManager::ClosePanel(equipBestPanel_->Owner());
  ButtonMappingManager::ClosePanel(*equipBestAllPanel_);
  StartRoutine(EquipBestAll());
}

Routine EquipmentMenu::EquipBest(CharacterPtr character, bool restorescreenonfinish) {
  // The game may stand still for a moment unannounced; once the waiting panel is up it keeps its frame rate.
  constexpr double kUnannouncedSeconds = 1.0 / 6;
  constexpr double kFrameSeconds = 1.0 / 60;
  MenuManager& menus = *MenuManager::Instance;
  const int startEP = character->totalExpeditionPoints;
  bool equippedSomethingBetter = false;
  double workingSince = Platform::Current().SteadySeconds();
  for (int pass = 0; pass < kWearBestTries; ++pass) {
    if (Platform::Current().SteadySeconds() - workingSince >
        (calculatingPanel_->IsShown() ? kFrameSeconds : kUnannouncedSeconds)) {
      calculatingPanel_->Show();
      co_await EndOfFrame();
      // Restarted after the frame has ended, so the wait itself does not count as work.
      workingSince = Platform::Current().SteadySeconds();
    }
    // A pass that reports no improvement ends the search early; kWearBestTries bounds it
    // otherwise.
    if (!RunEquipBestPass(*character, SaveFile::Instance->inventory, *menus.uiCharacter)) break;
    equippedSomethingBetter = true;
  }

  if (equippedSomethingBetter) AudioManager::Instance->PlaySound(SoundId::kEquip);
  menus.epChangePanel->Display(startEP, character->totalExpeditionPoints);
  if (!restorescreenonfinish) co_return;
  ButtonMappingManager::ClosePanel(*calculatingPanel_);
  UpdateMenu();
}

Routine EquipmentMenu::EquipBestAll() {
  calculatingPanel_->Show();
  calculatingPanelCharacterFace_->Show();
  // A copy, because the routine is suspended between members and a change to the save's roster
  // would upset the loop and the test for the last member.
  const std::vector<CharacterPtr> roster = SaveFile::Instance->characterRoster;
  for (const CharacterPtr& member : roster) {
    calculatingPanelCharacterName_->SetText(EscapeRichText(member->characterName));
    calculatingPanelCharacterFace_->GetCharactersFace(*member);
    co_await EquipBest(member, member == roster.back());
    co_await EndOfFrame();
  }
}

}  // namespace qm
