#pragma once

#include "engine/scene/component.h"

namespace qm {

/// Holds the frame rate at the player's limit, or far below it while they work in another window.
class FocusFrameCapper : public Component {
 public:
  int UnfocusedFPS = 5;

  void Bind(Binder& bind) override;
  static void SetFPS(int fps);

 private:
  void OnFrame() override;

  bool lastfocused_ = false;
};

}  // namespace qm
