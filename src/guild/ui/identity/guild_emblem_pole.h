#pragma once

#include "engine/scene/component.h"

namespace qm {

class Animator;

/// The pole in the town on which the emblem hangs. Its object has an animator with the state "spin".
class GuildEmblemPole : public Component {
 public:
  void Bind(Binder& bind) override;
  void ButtonPress();

 private:
  Ref<Animator> animator_;
};

}  // namespace qm
