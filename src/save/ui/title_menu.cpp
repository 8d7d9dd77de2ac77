/*
 * Runs the title screen as a little state: a page number, a delete mode and the slot picked for
 * deletion. Handlers change that state and then call UpdateMenu, which has the slot buttons read
 * it back through the getters and redraw. A deletion takes three steps: delete mode is switched
 * on, a slot press opens the confirmation panel with its number, and the panel's button removes
 * the file.
 */
#include "save/ui/title_menu.h"

#include "engine/locale/localization.h"
#include "engine/platform/platform.h"
#include "engine/scene/animator.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/audio/audio_manager.h"
#include "frame/ids/menu_ids.h"
#include "frame/ids/sound_ids.h"
#include "frame/input/button_mapping_manager.h"
#include "frame/menu_manager.h"
#include "frame/ui/pager.h"
#include "frame/widgets/flashes.h"
#include "guild/town/ui/camera_controller.h"
#include "save/save_file.h"
#include "save/save_manager.h"
#include "save/ui/title_load_file_button.h"

namespace qm {

void TitleMenu::Bind(Binder& bind) {
  bind.Field("titlePanel", titlePanel_);
  bind.Field("menuPanel", menuPanel_);
  bind.Field("loadFileButtons", loadFileButtons_);
  bind.Field("pager", pager_);
  bind.Field("deleteConfirmationPanel", deleteConfirmationPanel_);
  bind.Field("deleteModeOnTextObject", deleteModeOnTextObject_);
  bind.Field("deleteButtonImage", deleteButtonImage_);
  bind.Field("deleteSpriteOff", deleteSpriteOff_);
  bind.Field("deleteSpriteOn", deleteSpriteOn_);
  bind.Field("deleteFileInfoText", deleteFileInfoText_);
  bind.Field("screenEffectFlash", screenEffectFlash_);
  bind.Handler("ButtonPressToStart", &TitleMenu::ButtonPressToStart);
  bind.Handler("ButtonFilePageNext", [this] { TurnPage(1); });
  bind.Handler("ButtonFilePageBack", [this] { TurnPage(-1); });
  bind.Handler("ButtonDeleteAFile", &TitleMenu::ButtonDeleteAFile);
  bind.Handler("ButtonCloseDeleteConfirmationPanel", &TitleMenu::ButtonCloseDeleteConfirmationPanel);
  bind.Handler("ButtonDeleteFileInConfirmationPanel", &TitleMenu::ButtonDeleteFileInConfirmationPanel);
  bind.Handler("ButtonCredits", [] { MenuManager::Instance->GoToMenu(MenuId::kTitleCreditsMenu); });
  bind.Handler("ButtonQuitGame", [] { Platform::Current().Quit(); });
  BindSlotPanel(bind);
}

void TitleMenu::OnWake() {
  Localization::Current().changed.Connect(*this, [this] {
    // A hidden menu can skip this, because TurnOnMenu does a full refresh when it is next shown.
    if (IsShown()) UpdateMenu();
  });
}

void TitleMenu::TurnOnMenu() {
  MainMenu::TurnOnMenu();
  CameraController::Instance->StartFromBelowTown();
  menuPanel_->Hide();
  deleteConfirmationPanel_->Hide();
  saveFileSettingsPanel_->Hide();
  titlePanel_->Show();
  Show();
  // Page and delete mode must be reset before UpdateMenu, since the slot buttons read both while
  // they refresh.
  deleteModeOn_ = false;
  currentFilePage_ = 0;
  UpdateMenu();
}

void TitleMenu::UpdateMenu() {
  // This reads the slots' headers anew from their files, so a deleted or imported game shows up
  // without further bookkeeping.
  for (const Ref<TitleLoadFileButton>& slot : loadFileButtons_) slot->LoadFileHeaderOnButton();
  pager_->ShowPage(currentFilePage_, kPageCount);
  deleteButtonImage_->SetSprite(deleteModeOn_ ? deleteSpriteOn_ : deleteSpriteOff_);
  deleteModeOnTextObject_->SetActive(deleteModeOn_);
}

void TitleMenu::GoBackOneStep() {
  // Both panels are closed without asking which one is open. Page and delete mode stay as they
  // are.
  ButtonCloseDeleteConfirmationPanel();
  ButtonCloseSaveFileSettings();
}

void TitleMenu::ButtonPressToStart() {
  titlePanel_->Hide();
  menuPanel_->Show();
  MenuManager::Instance->transitionBackground->Flash();
  AudioManager::Instance->PlaySound(SoundId::kTitleStart);
}

void TitleMenu::TurnPage(int step) {
  currentFilePage_ = Pager::Wrap(currentFilePage_, step, kPageCount);
  UpdateMenu();
}

void TitleMenu::ButtonDeleteAFile() {
  deleteModeOn_ = !deleteModeOn_;
  UpdateMenu();
}

void TitleMenu::ButtonOpenDeleteConfirmationPanel(int saveFileNumber, std::string_view saveFileInfoText) {
  // Kept because the panel's confirm button passes no slot of its own.
  fileNumberToDelete_ = saveFileNumber;
  deleteFileInfoText_->SetText(saveFileInfoText);
  deleteConfirmationPanel_->Show();
}

void TitleMenu::ButtonCloseDeleteConfirmationPanel() { ButtonMappingManager::ClosePanel(*deleteConfirmationPanel_); }

void TitleMenu::ButtonDeleteFileInConfirmationPanel() {
  // The file goes first and the refresh comes last, so that the buttons find the slot empty.
  // Delete mode is cleared before that refresh, which draws the slots in their normal colours and
  // means that the next deletion has to switch the mode on again.
  SaveManager::Instance->DeleteSave(fileNumberToDelete_);
  if (SaveFile::Instance->flashingEffectsOption) screenEffectFlash_->Play("flash");
  ButtonCloseDeleteConfirmationPanel();
  deleteModeOn_ = false;
  AudioManager::Instance->PlaySound(SoundId::kCharacterDeath);
  UpdateMenu();
}

}  // namespace qm
