#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/action.h"
#include "engine/scene/component.h"

namespace qm {

class Button;

/// What one named action of the pad presses: some buttons, or else some handlers.
struct ButtonMappingButton {
  std::vector<Ref<Button>> Buttons;
  Action Functions;

  /// True when there was something to press. A button is pressed whether or not it is interactable.
  bool RunPress() const;
};

/// Says which controls of a screen or panel the pad's actions press, and is in force while that is in front:
/// `<ButtonMapping MenuBack="back" TabLeft="previous" onHotkey1="ButtonSort"/>`. An action's own name takes the
/// paths of buttons; with "on" before it, it takes handlers.
class ButtonMapping : public Component {
 public:
  /// In the order in which they are tried.
  static constexpr std::array<std::string_view, 6> kActions = {"MenuBack", "CharacterLeft", "CharacterRight",
                                                               "TabLeft",  "TabRight",      "Hotkey1"};

  std::array<ButtonMappingButton, kActions.size()> buttons;

  void Bind(Binder& bind) override;
  void SetAsActiveMap();
  void ClearAsActiveMap();

 private:
  void OnShown() override { SetAsActiveMap(); }
  void OnHidden() override { ClearAsActiveMap(); }
};

}  // namespace qm
