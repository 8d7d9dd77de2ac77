/*
 * Loads the saved controls at start, and switches keyboard steering of the pointer off while a
 * keyboard user has a text field focused.
 */
#include "frame/input/input_manager.h"

#include "engine/input/input.h"
#include "engine/input/pointer_actions.h"
#include "frame/extensions.h"
#include "frame/input/input_settings.h"
#include "frame/menu_manager.h"

namespace qm {

void InputManager::OnStart() { InputSettings::LoadInput(); }

void PlayerMouseInputFieldDisabler::OnFrame() {
  Input& input = Input::Current();
  const bool keysSteer = !(Extensions::IsUsingKeyboard(&input) && MenuManager::IsAnInputFieldFocused());
  // The empty first state equals neither value, so the first frame always applies the setting.
  if (std::exchange(previousState_, keysSteer) == keysSteer) return;
  input.EnableKeyboardFor(PointerAction::kHorizontal, keysSteer);
  input.EnableKeyboardFor(PointerAction::kVertical, keysSteer);
}

}  // namespace qm
