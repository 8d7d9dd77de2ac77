/*
 * Guards the second dungeon tab: crystals show how far the gods have come, and a panel lets the
 * player open the way once all gods reach the required upgrade. ButtonClearTheMists starts the
 * animation, whose end calls ClearTheMists, and only there is the save changed and the new tab
 * shown. The map's location buttons are switched off while the panel is up, so opening and closing
 * it must go through the two panel methods.
 */
#include "dungeons/ui/world_map/mist_gate.h"

#include <algorithm>

#include "dungeons/ui/world_map/dungeon_select_menu.h"
#include "dungeons/ui/world_map/world_map_manager.h"
#include "engine/scene/animator.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/audio/audio_manager.h"
#include "frame/ids/sound_ids.h"
#include "frame/input/button_mapping_manager.h"
#include "frame/ui/button_color.h"
#include "guild/achievements/achievement_manager.h"
#include "guild/gods/god_info.h"
#include "guild/gods/gods_manager.h"
#include "guild/ids/achievement_ids.h"
#include "save/save_file.h"

namespace qm {

void MistCrystal::Bind(Binder& bind) {
  bind.Field("gods", gods_);
  bind.Field("crystal", crystal_);
  // Icon and text belong together: Refresh tests only for the icon and then uses both.
  bind.Optional("godIcon", godIcon_);
  bind.Optional("godPlusText", godPlusText_);
  bind.Field("metColor", metColor_);
  bind.Field("unmetColor", unmetColor_);
  bind.Field("hidesUntilMet", hidesUntilMet_);
}

void MistCrystal::Refresh(int requiredPlusUpgrade) {
  GodsManager& gods = *GodsManager::Instance;
  // The least honoured god decides: with 5 required, gods at 7 and 4 leave the crystal unmet.
  const bool isMet = std::ranges::all_of(
      gods_, [&](const std::string& godID) { return gods.GetGodPlusUpgrade(godID) >= requiredPlusUpgrade; });
  const Color color = isMet ? metColor_ : unmetColor_;
  crystal_->SetColor(color);
  crystal_->SetActive(isMet || !hidesUntilMet_);
  if (!godIcon_) return;
  // The big crystal is seen through; its god's icon and standing are drawn in the same colour at full strength.
  const Color opaque = color.WithAlpha(1);
  // at() throws if a crystal with an icon has no god, which also covers the plain index below.
  godIcon_->SetSprite(gods.GetGodInfo(gods_.at(0))->icon);
  godIcon_->SetColor(opaque);
  // A god at 3 with 5 required reads "+3 / +5".
  godPlusText_->SetText(fmt::format("+{} / +{}", gods.GetGodPlusUpgrade(gods_[0]), requiredPlusUpgrade));
  godPlusText_->SetColor(opaque);
}

void MistGate::Bind(Binder& bind) {
  bind.Field("mistButton", mistButton_);
  bind.Field("mistButtonImage", mistButtonImage_);
  bind.Field("mistButtonIncomplete", mistButtonIncomplete_);
  bind.Field("mistButtonComplete", mistButtonComplete_);
  bind.Field("mistButtonCrystals", mistButtonCrystals_);
  bind.Field("dungeons2ButtonFace", dungeons2ButtonFace_);
  bind.Field("mistPanel", mistPanel_);
  bind.Field("mistPanelCrystals", mistPanelCrystals_);
  bind.Field("mistPanelAnimator", mistPanelAnimator_);
  bind.Field("clearMistsButton", clearMistsButton_);
  bind.Handler("ButtonTurnOffMistPanel", &MistGate::ButtonTurnOffMistPanel);
  bind.Handler("ButtonClearTheMists", &MistGate::ButtonClearTheMists);
  bind.Handler("EndOpenAnimation", &MistGate::ClearTheMists);
}

// Asks about all gods directly, not through the crystals, so the crystals' god lists affect only
// what is drawn.
bool MistGate::CanClearTheMists() const {
  return GodsManager::Instance->AreAllGodsAtPlusUpgrade(godPlusUpgradeRequiredForMists);
}

void MistGate::UpdateMistButton() {
  const bool isCleared = SaveFile::Instance->clearedTheMists;
  // The mist button and the tab's ordinary face take turns: exactly one of them is active.
  mistButton_->SetActive(!isCleared);
  dungeons2ButtonFace_->SetActive(isCleared);
  mistButtonImage_->SetSprite(CanClearTheMists() ? mistButtonComplete_ : mistButtonIncomplete_);
  for (const Ref<MistCrystal>& crystal : mistButtonCrystals_) crystal->Refresh(godPlusUpgradeRequiredForMists);
}

void MistGate::UpdateMistPanel() {
  for (const Ref<MistCrystal>& crystal : mistPanelCrystals_) crystal->Refresh(godPlusUpgradeRequiredForMists);
  // This changes only the colour; ButtonClearTheMists makes the same check again before it acts.
  clearMistsButton_->SetColor(ButtonColor::On(CanClearTheMists()));
}

void MistGate::ButtonTurnOnMistPanel() {
  UpdateMistPanel();
  // Undoes the Hide from ButtonClearTheMists, which would otherwise last into the next showing of
  // the panel.
  clearMistsButton_->Show();
  mistPanel_->Show();
  WorldMapManager::Instance->ActivateAllLocationButtons(false);
}

void MistGate::ButtonTurnOffMistPanel() {
  ButtonMappingManager::ClosePanel(*mistPanel_);
  WorldMapManager::Instance->ActivateAllLocationButtons(true);
}

void MistGate::ButtonClearTheMists() {
  if (!CanClearTheMists()) return;
  // Hidden for the length of the animation, so that the opening cannot be started twice.
  clearMistsButton_->Hide();
  mistPanelAnimator_->Play("open");
  AudioManager::Instance->PlaySound(SoundId::kMistGateOpen);
  AchievementManager::Instance->CompleteAchievement(AchievementId::kOpenTheMists);
}

void MistGate::ClearTheMists() {
  // Must be set before ButtonViewTab, which would otherwise bring the mist panel up again instead
  // of the tab.
  SaveFile::Instance->clearedTheMists = true;
  ButtonTurnOffMistPanel();
  Owner().Require<DungeonSelectMenu>().ButtonViewTab(DungeonSelectMenu::kDungeonsTwo);
}

}  // namespace qm
