#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace qm {

class RosterMenuButton;
enum class RosterButtonDisplayMode;

/// The panel over any character screen in which the player picks another member of the roster.
class ChangeCharacterMenu : public Component {
 public:
  void Bind(Binder& bind) override;

  void TurnOnMenu();
  void TurnOffMenu();
  void ButtonChangeDisplayMode();

 private:
  std::vector<Ref<RosterMenuButton>> rosterButtons_;
  RosterButtonDisplayMode displayMode_{};
};

}  // namespace qm
