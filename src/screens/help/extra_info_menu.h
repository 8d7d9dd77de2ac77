#pragma once

#include <vector>

#include "frame/main_menu.h"

namespace qm {

class Image;
class Label;
class TabRow;
struct StatusEffectInfo;
struct TutorialInfo;

/// One entry of the help index: a tutorial to see again, or a status effect to read about.
class ExtraInfoButton : public Component {
 public:
  void Bind(Binder& bind) override;
  /// With neither, the entry hides.
  void UpdateButton(const TutorialInfo* tutorial, const StatusEffectInfo* statusEffect);
  void ButtonPress();

 private:
  Ref<Image> icon_;
  Ref<Label> nameText_;
  const TutorialInfo* tutorialOnButton_ = nullptr;
  const StatusEffectInfo* statusEffectOnButton_ = nullptr;
};

/// The help index: the tutorials seen so far, and the good and the bad status effects.
class ExtraInfoMenu : public MainMenu {
 public:
  void Bind(Binder& bind) override;

  void TurnOnMenu() override;
  void TurnOffMenu() { Hide(); }
  void GoBackOneStep() override;

 private:
  enum Category { kTutorials, kPositiveEffects, kNegativeEffects, kCategoryCount };

  void ButtonCategory(int category);

  std::vector<Ref<ExtraInfoButton>> extraInfoButtons_;
  Ref<TabRow> categoryButtonImages_;
  int currentCategory_ = kTutorials;
};

}  // namespace qm
