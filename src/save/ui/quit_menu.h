#pragma once

#include "engine/scene/component.h"

namespace qm {

/// The prompt that offers to save before leaving for the title screen.
class QuitMenu : public Component {
 public:
  void Bind(Binder& bind) override;

  void StartMenu() { Show(); }
  void TurnOffMenu();

 private:
  static void ButtonConfirmQuitNoSave();
  void ButtonConfirmQuitSave();
};

}  // namespace qm
