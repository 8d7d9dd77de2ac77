#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace qm {

/// Hides what moves by itself (the objects named `restsWhenAway`) while the player is away, so that an unwatched screen
/// costs nothing.
class Ambience : public Component {
 public:
  void Bind(Binder& bind) override;
  /// The window is in the background, or nothing has been touched for a while.
  bool IsResting() const;

 private:
  void OnShown() override { idleSeconds_ = 0; }
  void OnFrame() override;

  std::vector<Ref<Object>> restingObjects_;
  float restAfterSeconds_ = 20;
  float idleSeconds_ = 0;
  Vec2 lastPointer_{0};
};

}  // namespace qm
