#pragma once

#include <optional>

#include "frame/singleton.h"

namespace qm {

/// Restores the player's own controls when the main scene starts.
class InputManager : public Singleton<InputManager> {
 private:
  void OnStart() override;
};

/// Stops the keys from steering the cursor while they type into a text field.
class PlayerMouseInputFieldDisabler : public Component {
 private:
  void OnFrame() override;

  std::optional<bool> previousState_;
};

}  // namespace qm
