/*
 * Plays a cutscene page by page. StartCutscene opens the first page, OnFrame types it out, and
 * FinishCurrentText shows the whole page with the continue icon. A press either finishes the page
 * or turns it; turning past the last one starts the fade-out, whose end calls TurnOffMenu to close
 * the panel and carry out the cutscene's closing action.
 */
#include "screens/story/text_cutscene_menu.h"

#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "engine/scene/animator.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "frame/gameplay_manager.h"
#include "frame/ids/menu_ids.h"
#include "frame/input/button_mapping_manager.h"
#include "frame/menu_manager.h"
#include "guild/ui/quests/quest_menu.h"
#include "save/save_file.h"
#include "screens/story/story_end_catcher.h"
#include "screens/story/text_cutscene_info.h"
#include "screens/story/typed_text.h"

namespace qm {

void TextCutsceneMenu::Bind(Binder& bind) {
  bind.Field("textCutsceneText", textCutsceneText_);
  bind.Field("pressToContinueIcon", pressToContinueIcon_);
  bind.Own(backgroundAnimator_);
  bind.Field("background", background_);
  bind.Handler("ButtonSkip", &TextCutsceneMenu::ButtonSkip);
  bind.Handler("TurnOffMenu", &TextCutsceneMenu::TurnOffMenu);
}

void TextCutsceneMenu::OnWake() { endCatcher_ = GetScene().Find<StoryEndCatcher>(); }

void TextCutsceneMenu::StartCutscene(const TextCutsceneInfo& textCutscene) {
  if (!GameplayManager::Instance->playTextCutscenes) return;
  Show();
  // Only the address is kept, so the cutscene must outlive its showing; TurnOffMenu still reads
  // it.
  currentTextCutscene_ = &textCutscene;
  background_->SetActive(textCutscene.showBackground);
  // NextPage counts up before it reads, so this makes page 0 the first.
  currentPage_ = -1;
  backgroundAnimator_->Play("Fade In");
  // Cleared before NextPage, which sets it again at once if the cutscene has no pages.
  isFadingOut_ = false;
  NextPage();
}

void TextCutsceneMenu::NextPage() {
  pressToContinueIcon_->Hide();
  if (++currentPage_ >= Count(currentTextCutscene_->cutsceneText)) return EndCutscene();
  pageText_ = currentTextCutscene_->GetCutsceneText(currentPage_);
  currentAlpha_ = nextAlpha_ = 1;
  currentLetter_ = 0;
  maxLetters_ = CountVisibleCharacters(pageText_);
  // A page without visible characters has no letter to fade in, so it counts as finished straight
  // away.
  if (maxLetters_ == 0) return FinishCurrentText();
  textCutsceneText_->SetText(TypedText(pageText_, currentLetter_, currentAlpha_, nextAlpha_));
}

void TextCutsceneMenu::OnFrame() {
  constexpr float kAlphaPerSecond = 500;
  constexpr float kFullAlpha = 99;
  // The continue icon doubles as the mark of a finished page: while it is active there is nothing
  // left to type.
  if (isFadingOut_ || pressToContinueIcon_->IsActive()) return;

  const float gain = static_cast<float>(SaveFile::Instance->textTypeSpeedOption) * kAlphaPerSecond * Time::Delta();
  currentAlpha_ += gain;
  nextAlpha_ += gain / 2;
  if (currentAlpha_ >= kFullAlpha) {
    // The next letter fades at half the speed and takes its progress along when its turn comes.
    // With a type speed of 1 at 60 frames a second the gain is 8.33, so the first letter needs 12
    // frames; the second then starts at 51 and needs 6. At most one letter is completed per frame.
    currentAlpha_ = std::exchange(nextAlpha_, 1.0f);
    if (++currentLetter_ >= maxLetters_) return FinishCurrentText();
  }
  textCutsceneText_->SetText(TypedText(pageText_, currentLetter_, currentAlpha_, nextAlpha_));
}

void TextCutsceneMenu::FinishCurrentText() {
  textCutsceneText_->SetText(pageText_);
  pressToContinueIcon_->Show();
}

void TextCutsceneMenu::ButtonSkip() {
  // Noted even during the fade-out, since the late presses are the ones that the catcher has to
  // know about.
  endCatcher_->NotePress();
  if (isFadingOut_) return;
  pressToContinueIcon_->IsActive() ? NextPage() : FinishCurrentText();
}

void TextCutsceneMenu::EndCutscene() {
  // Stops OnFrame from writing text again and ButtonSkip from turning further pages during the
  // fade.
  isFadingOut_ = true;
  textCutsceneText_->SetText("");
  backgroundAnimator_->Play("Fade Out");
}

void TextCutsceneMenu::TurnOffMenu() {
  ButtonMappingManager::ClosePanel(Owner());
  MenuManager& menus = *MenuManager::Instance;
  if (currentTextCutscene_->afterCutsceneAction == AfterCutsceneAction::BackToMainMenu) {
    menus.GoToMenu(MenuId::kTitleMenu);
  } else if (currentTextCutscene_->afterCutsceneAction == AfterCutsceneAction::FinishQuestCutscene) {
    menus.questMenu->CompleteQuest(1);
  }
  // Comes last, after the closing action may have brought up another screen, so that the catcher
  // is shown on top of it.
  endCatcher_->CatchRest();
}

}  // namespace qm
