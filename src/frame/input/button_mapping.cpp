/*
 * Ties the pad's named actions to a screen's controls. Binding fills one slot per action, and
 * showing or hiding the component hands its slots to the manager or withdraws them.
 */
#include "frame/input/button_mapping.h"

#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "frame/input/button_mapping_manager.h"

namespace qm {

bool ButtonMappingButton::RunPress() const {
  for (const Ref<Button>& button : Buttons) button->RunPressHandlers();
  Functions();
  // A false result lets the manager's frame loop go on to the next action.
  return !Buttons.empty() || Functions;
}

void ButtonMapping::Bind(Binder& bind) {
  for (size_t action = 0; action < kActions.size(); ++action) {
    if (bind.Has(kActions[action])) bind.Field(kActions[action], buttons[action].Buttons);
    bind.Field(Concat("on", kActions[action]), buttons[action].Functions);
  }
}

void ButtonMapping::SetAsActiveMap() {
  if (ButtonMappingManager::Instance) ButtonMappingManager::Instance->SetMapping(*this);
}

void ButtonMapping::ClearAsActiveMap() {
  if (ButtonMappingManager::Instance) ButtonMappingManager::Instance->ClearMapping(*this);
}

}  // namespace qm
