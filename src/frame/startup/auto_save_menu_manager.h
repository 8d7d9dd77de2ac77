#pragma once

#include "engine/scene/component.h"

namespace qm {

/// Runs the loading scene, which tells the player that the game saves by itself while the main scene is readied.
class AutoSaveMenuManager : public Component {
 public:
  /// The least seconds that the scene stays, unless a key is pressed.
  float nextScreenTimer = 0;
  int nextSceneToLoad = 0;

  void Bind(Binder& bind) override;
  void SetBarValue(float value);

 private:
  void OnStart() override;
  void OnFrame() override;
  Routine LoadMainScene();

  Ref<Object> barTransform_;
  float currentTimer_ = 0;
};

}  // namespace qm
