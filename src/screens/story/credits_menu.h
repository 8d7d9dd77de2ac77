#pragma once

#include <array>
#include <string>

#include "frame/main_menu.h"

namespace qm {

class Animator;
class Label;
class Widget;

/// Rolls the credits, after the ending of the story or by themselves.
class CreditsMenu : public MainMenu {
 public:
  void Bind(Binder& bind) override;
  /// "progress" carries the text from below its window (0) to above it (1).
  AnimatedProperty Animated(std::string_view name) override;

  void TurnOnMenu() override { TurnOnMenu(false); }
  void TurnOnMenu(bool showStory);
  void TurnOffMenu() { Hide(); }

 private:
  void OnFrame() override;

  void SetUpCredits(bool showStory);
  void RollTo(float progress);
  void EnableThanksForPlayingMessage();
  void ButtonClose();

  Ref<Widget> window_;
  Ref<Label> creditsText_;
  Ref<Animator> creditsTextAnimator_;
  Ref<Object> thanksForPlayingMessage_;
  std::array<std::string, 7> creditsSections_;
  std::string specialThanksList_;
  bool showStory_ = false;
  float progress_ = 0;
};

}  // namespace qm
