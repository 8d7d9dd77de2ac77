#pragma once

#include <string>

#include "engine/scene/component.h"

namespace qm {

/// Shows a logo until its time is up or any key is pressed.
class BeforeMainMenuScreen : public Component {
 public:
  /// Seconds left; at 0 or less from the start, only a key ends the scene.
  float nextScreenTimer = 0;
  int nextSceneToLoad = 0;

  void Bind(Binder& bind) override;
  void GoToNextScreen();

 private:
  void OnStart() override;
  void OnFrame() override;

  std::string sound_;
  bool hasATimer_ = false;
  bool pressed_ = false;
  float delayTimer_ = 0;
};

}  // namespace qm
