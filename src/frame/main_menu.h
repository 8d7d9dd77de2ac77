#pragma once

#include "engine/scene/component.h"

namespace qm {

/// The base of the full screens, of which one shows at a time.
class MainMenu : public Component {
 public:
  /// 1 is the screen itself, 2 a panel over it, 3 a panel over that.
  int currentMenuLayer = 1;

  /// A screen's override also shows and refreshes it.
  virtual void TurnOnMenu() { currentMenuLayer = 1; }
  /// Shows the panels of the current layer.
  virtual void UpdateLayers() {}
  /// Leaves for the back menu from layer 1. Screens with panels close the deepest one instead.
  virtual void GoBackOneStep();
};

}  // namespace qm
