#pragma once

#include <string>

#include "engine/scene/component.h"

namespace qm {

class Animator;
class Label;
class StoryEndCatcher;
struct TextCutsceneInfo;

/// Tells a piece of story over the whole screen. Each page types itself out, a letter fading in at a time; a press
/// finishes the page, and another turns it. What is left of the presses that hurried it to its end falls on nothing.
class TextCutsceneMenu : public Component {
 public:
  void Bind(Binder& bind) override;

  /// Does nothing while cutscenes are switched off.
  void StartCutscene(const TextCutsceneInfo& textCutscene);
  void ButtonSkip();

 private:
  void OnWake() override;
  void OnFrame() override;

  void NextPage();
  void FinishCurrentText();
  void EndCutscene();
  /// The fade-out ends with this.
  void TurnOffMenu();

  Ref<Label> textCutsceneText_;
  Ref<Object> pressToContinueIcon_;
  Ref<Animator> backgroundAnimator_;
  Ref<Object> background_;
  Ref<StoryEndCatcher> endCatcher_;

  const TextCutsceneInfo* currentTextCutscene_ = nullptr;
  std::string pageText_;
  int currentPage_ = 0;
  /// Letters are the characters that show: tags do not count.
  int currentLetter_ = 0;
  int maxLetters_ = 0;
  /// Of the letter that is fading in and of the one after it, from 0 to 99.
  float currentAlpha_ = 0;
  float nextAlpha_ = 0;
  bool isFadingOut_ = false;
};

}  // namespace qm
