/*
 * Fills the tutorial overlay from one TutorialInfo and keeps the other menus locked while it is
 * open. OpenMenu sets the lock, and both buttons end in CloseMenu, which lifts it before the panel
 * closes.
 */
#include "screens/story/tutorial_menu.h"

#include "engine/core/lists.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/audio/audio_manager.h"
#include "frame/ids/sound_ids.h"
#include "frame/input/button_mapping_manager.h"
#include "frame/menu_manager.h"
#include "save/save_file.h"
#include "screens/story/tutorial_info.h"

namespace qm {

void TutorialMenu::Bind(Binder& bind) {
  bind.Field("tutorialTitleText", tutorialTitleText_);
  bind.Field("tutorialText", tutorialText_);
  bind.Field("tutorialScreenImages", tutorialScreenImages_);
  bind.Handler("CloseMenu", &TutorialMenu::CloseMenu);
  bind.Handler("ButtonSkipTutorials", &TutorialMenu::ButtonSkipTutorials);
}

void TutorialMenu::OpenMenu(const TutorialInfo& tutorial) {
  AudioManager::Instance->PlaySound(SoundId::kOpenBook);
  // The number of picture slots is fixed by what Bind finds, while the number of screens differs
  // by tutorial. With three slots and two screens, the third slot is switched off, and a screen
  // past the last slot is not shown.
  for (int picture = 0; picture < Count(tutorialScreenImages_); ++picture) {
    const bool isUsed = HasIndex(tutorial.tutorialScreens, picture);
    tutorialScreenImages_[picture]->SetActive(isUsed);
    if (isUsed) tutorialScreenImages_[picture]->SetSprite(tutorial.tutorialScreens[picture]);
  }
  tutorialTitleText_->SetText(tutorial.GetTitle());
  tutorialText_->SetText(tutorial.GetDescription());
  AllowMenus(false);
  Show();
}

void TutorialMenu::CloseMenu() {
  AllowMenus(true);
  ButtonMappingManager::ClosePanel(Owner());
}

void TutorialMenu::ButtonSkipTutorials() {
  SaveFile::Instance->skipTutorials = true;
  CloseMenu();
}

void TutorialMenu::AllowMenus(bool areAllowed) {
  // Both flags are plain switches, not counters, so one CloseMenu lifts the lock however often it
  // was set.
  MenuManager::Instance->canEnterANewMenu = MenuManager::Instance->canMakeMenuInput = areAllowed;
}

}  // namespace qm
