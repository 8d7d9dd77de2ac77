#pragma once

#include <vector>

#include "characters/character_types.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace qm {

class RosterMenuButton;
enum class RosterButtonDisplayMode;

/// The panel over any character screen in which the player picks another member of the roster.
class ChangeCharacterMenu : public Component {
 public:
  /// The current character has changed: a screen that is shown redraws for the new one.
  Signal<> memberPicked;

  void Bind(Binder& bind) override;

  void TurnOnMenu();
  void TurnOffMenu();
  void ButtonChangeDisplayMode();
  void Pick(const CharacterPtr& member);

 private:
  std::vector<Ref<RosterMenuButton>> rosterButtons_;
  RosterButtonDisplayMode displayMode_{};
};

}  // namespace qm
