/*
 * Decides whether a tutorial is shown and records in the save file which ones have been seen. A
 * normal start passes several checks and then a short wait, while a forced start needs only an
 * existing id and opens without the wait. Both run through LaunchTutorial.
 */
#include "screens/story/tutorial_manager.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/data/definitions.h"
#include "engine/scene/binder.h"
#include "frame/gameplay_manager.h"
#include "frame/menu_manager.h"
#include "save/save_file.h"
#include "screens/story/tutorial_info.h"
#include "screens/story/tutorial_menu.h"

namespace qm {

void TutorialManager::Bind(Binder& bind) { bind.Field("inputBlocker", inputBlocker_); }

void TutorialManager::StartTutorial(std::string_view tutorialID) {
  if (!GameplayManager::Instance->playTutorials || HasTutorialBeenSeenAlready(tutorialID)) return;
  const TutorialInfo* tutorial = GetTutorial(tutorialID);
  if (!tutorial) return;
  // Skipped tutorials are recorded as seen, so GetAllSeenTutorials still lists them. An unknown id
  // has already returned above and is not recorded.
  if (SaveFile::Instance->skipTutorials) return CompleteTutorial(tutorialID);
  StartRoutine(LaunchTutorial(tutorial, false));
}

void TutorialManager::ForceStartTutorial(std::string_view tutorialID) {
  if (const TutorialInfo* tutorial = GetTutorial(tutorialID)) StartRoutine(LaunchTutorial(tutorial, true));
}

// Takes the definition and not the id, because a string_view could outlive its text during the
// wait. The blocker stays up for that wait and comes down just before the menu opens.
Routine TutorialManager::LaunchTutorial(const TutorialInfo* tutorial, bool noTimer) {
  constexpr float kMomentToLookAround = 1.5f;
  TutorialMenu::AllowMenus(false);
  inputBlocker_->Show();
  if (!noTimer) co_await Seconds(kMomentToLookAround);
  inputBlocker_->Hide();
  MenuManager::Instance->tutorialMenu->OpenMenu(*tutorial);
  CompleteTutorial(tutorial->tutorialID);
}

bool TutorialManager::HasTutorialBeenSeenAlready(std::string_view tutorialID) {
  return Contains(SaveFile::Instance->tutorialsSeen, tutorialID);
}

// A forced tutorial may have been seen before, so the check keeps each id in the list once.
void TutorialManager::CompleteTutorial(std::string_view tutorialID) {
  if (!HasTutorialBeenSeenAlready(tutorialID)) SaveFile::Instance->tutorialsSeen.emplace_back(tutorialID);
}

const TutorialInfo* TutorialManager::GetTutorial(std::string_view tutorialID) {
  const TutorialInfo* tutorial = Definitions::Current().Find<TutorialInfo>(tutorialID);
  if (!tutorial) Log::Warning("NO TUTORIAL OF THAT ID EXISTS!");
  return tutorial;
}

std::vector<const TutorialInfo*> TutorialManager::GetAllSeenTutorials() {
  std::vector<const TutorialInfo*> tutorials = Definitions::Current().All<TutorialInfo>();
  // Starts from the definitions and not from the saved list, so a saved id that no longer has a
  // definition is left out.
  std::erase_if(tutorials,
                [](const TutorialInfo* tutorial) { return !HasTutorialBeenSeenAlready(tutorial->tutorialID); });
  return tutorials;
}

}  // namespace qm
