/*
 * Shows the help index as one fixed set of buttons that is refilled for the category chosen. Tabs
 * and arrows lead to ButtonCategory, which hands each button a tutorial, a status effect or
 * nothing through UpdateButton. The button remembers what it was given, and ButtonPress later
 * replays the tutorial or opens the effect's description.
 */
#include "screens/help/extra_info_menu.h"

#include "combat/status/status_effect_database.h"
#include "combat/status/status_effect_info.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/menu_manager.h"
#include "frame/ui/pager.h"
#include "frame/ui/tab_row.h"
#include "screens/description/description_menu.h"
#include "screens/story/tutorial_info.h"
#include "screens/story/tutorial_manager.h"

namespace qm {

void ExtraInfoButton::Bind(Binder& bind) {
  bind.Field("icon", icon_);
  bind.Field("nameText", nameText_);
  bind.Handler("ButtonPress", &ExtraInfoButton::ButtonPress);
}

void ExtraInfoButton::UpdateButton(const TutorialInfo* tutorial, const StatusEffectInfo* statusEffect) {
  // Both pointers are set on each call, so a button that changes category forgets its former
  // entry. They are kept until the next call and not copied, so what they point to must live that
  // long.
  tutorialOnButton_ = tutorial;
  statusEffectOnButton_ = statusEffect;
  SetActive(tutorial || statusEffect);
  if (tutorial) {
    nameText_->SetText(tutorial->GetTitle());
    icon_->SetSprite(tutorial->GetIcon());
  } else if (statusEffect) {
    nameText_->SetText(statusEffect->GetName());
    icon_->SetSprite(statusEffect->icon);
  }
}

void ExtraInfoButton::ButtonPress() {
  if (tutorialOnButton_) TutorialManager::Instance->ForceStartTutorial(tutorialOnButton_->tutorialID);
  if (statusEffectOnButton_)
    MenuManager::Instance->descriptionMenu->ShowStatusEffectDescription(*statusEffectOnButton_);
}

void ExtraInfoMenu::Bind(Binder& bind) {
  bind.Field("extraInfoButtons", extraInfoButtons_);
  bind.Field("categoryButtonImages", categoryButtonImages_);
  bind.Handler("ButtonCategory", &ExtraInfoMenu::ButtonCategory);
  bind.Handler("ButtonNextCategoryLeft", [this] { ButtonCategory(Pager::Wrap(currentCategory_, -1, kCategoryCount)); });
  bind.Handler("ButtonNextCategoryRight", [this] { ButtonCategory(Pager::Wrap(currentCategory_, 1, kCategoryCount)); });
  // The back button returns with the overview open, while GoBackOneStep goes to the last menu
  // without asking for that.
  bind.Handler("ButtonBackPress", [] { MenuManager::Instance->GoToLastMenuWithOverviewOpen(); });
}

void ExtraInfoMenu::TurnOnMenu() {
  MainMenu::TurnOnMenu();
  Show();
  // The category outlives closing the menu, so it reopens where the player left it. Filling it
  // again also picks up tutorials seen in the meantime.
  ButtonCategory(currentCategory_);
}

void ExtraInfoMenu::GoBackOneStep() { MenuManager::Instance->GoToLastMenu(); }

void ExtraInfoMenu::ButtonCategory(int category) {
  currentCategory_ = category;
  categoryButtonImages_->Select(category);

  // Counts the buttons used, across whichever loop runs and the clearing at the end. With 5
  // tutorials and 12 buttons, 0 to 4 are filled and 5 to 11 hidden. There must be a button for
  // each entry, as at() throws otherwise.
  size_t entry = 0;
  if (category == kTutorials) {
    for (const TutorialInfo* tutorial : TutorialManager::GetAllSeenTutorials()) {
      extraInfoButtons_.at(entry++)->UpdateButton(tutorial, nullptr);
    }
  } else {
    const StatusEffectDatabase& effects = *StatusEffectDatabase::Instance;
    for (const StatusEffectInfo* effect :
         category == kPositiveEffects ? effects.GetAllPositiveStatusEffects() : effects.GetAllNegativeStatusEffects()) {
      extraInfoButtons_.at(entry++)->UpdateButton(nullptr, effect);
    }
  }
  while (entry < extraInfoButtons_.size()) extraInfoButtons_[entry++]->UpdateButton(nullptr, nullptr);
}

}  // namespace qm
