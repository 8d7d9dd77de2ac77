#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace qm {

class Image;
class Label;
struct TutorialInfo;

/// The overlay that shows one tutorial. No other screen can be reached while it is open.
class TutorialMenu : public Component {
 public:
  void Bind(Binder& bind) override;

  void OpenMenu(const TutorialInfo& tutorial);
  void CloseMenu();
  void ButtonSkipTutorials();
  static void AllowMenus(bool areAllowed);

 private:
  Ref<Label> tutorialTitleText_;
  Ref<Label> tutorialText_;
  std::vector<Ref<Image>> tutorialScreenImages_;
};

}  // namespace qm
