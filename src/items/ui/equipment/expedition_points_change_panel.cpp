/*
 * Turns expedition points before and after a change into a total, a signed difference and a
 * matching arrow and colour, then plays the "start" animation.
 */
#include "items/ui/equipment/expedition_points_change_panel.h"

#include <cstdint>

#include "engine/scene/animator.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"

namespace qm {

void ExpeditionPointsChangePanel::Bind(Binder& bind) {
  bind.Field("currentEPText", currentEPText_);
  bind.Field("differenceEPText", differenceEPText_);
  bind.Field("positiveArrow", positiveArrow_);
  bind.Field("negativeArrow", negativeArrow_);
  bind.Field("positiveChangeColor", positiveChangeColor_);
  bind.Field("negativeChangeColor", negativeChangeColor_);
  bind.Own(animator_);
  bind.Handler("TurnOffDisplay", &ExpeditionPointsChangePanel::TurnOffDisplay);
}

void ExpeditionPointsChangePanel::Display(int beforeEP, int afterEP) {
  if (beforeEP == afterEP) return;
  const bool rose = afterEP > beforeEP;
  Show();
  currentEPText_->SetText(std::to_string(afterEP));
  // Widened before subtracting, as the difference of two ints may not fit in an int: from
  // -2000000000 to 2000000000 it is 4000000000. A loss brings its own minus sign; a gain gets no
  // plus.
  differenceEPText_->SetText(std::to_string(int64_t{afterEP} - beforeEP));
  differenceEPText_->SetColor(rose ? positiveChangeColor_ : negativeChangeColor_);
  positiveArrow_->SetActive(rose);
  negativeArrow_->SetActive(!rose);
  animator_->Play("start");
}

}  // namespace qm
