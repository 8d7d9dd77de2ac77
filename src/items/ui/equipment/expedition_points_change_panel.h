#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace qm {

class Animator;
class Label;

/// The pop-up that tells what a change of equipment, abilities or skills did to a member's expedition points.
class ExpeditionPointsChangePanel : public Component {
 public:
  void Bind(Binder& bind) override;
  /// Shows nothing when the two are equal.
  void Display(int beforeEP, int afterEP);
  void TurnOffDisplay() { Hide(); }

 private:
  Ref<Label> currentEPText_;
  Ref<Label> differenceEPText_;
  Ref<Object> positiveArrow_;
  Ref<Object> negativeArrow_;
  Ref<Animator> animator_;
  Color positiveChangeColor_;
  Color negativeChangeColor_;
};

}  // namespace qm
