/*
 * Keeps and shows a running sum of the damage that BattleManager reports. The sum grows even while
 * the title is hidden, but StartDisplay sets it back to zero, so what is shown counts from there.
 */
#include "combat/effects/total_damage_title.h"

#include "combat/battle/battle_manager.h"
#include "engine/core/number_format.h"
#include "engine/core/saturate.h"
#include "engine/scene/animator.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"

namespace qm {

void TotalDamageTitle::Bind(Binder& bind) {
  bind.Field("damageText", damageText_);
  bind.Field("damageEffectText", damageEffectText_);
  bind.Own(animator_);
}

void TotalDamageTitle::OnWake() {
  Singleton::OnWake();
  BattleManager::Instance->partyDealtDamage.Connect(*this, [this](int amount) { AddDamage(amount); });
  StopDisplay();
}

void TotalDamageTitle::StartDisplay() {
  Show();
  currentdamage = 0;
  // Called directly, because AddDamage draws only when IsShowing, which is false at zero.
  // "initialize" is played after it, as DisplayDamage starts "animate".
  DisplayDamage();
  animator_->Play("initialize");
}

void TotalDamageTitle::AddDamage(int64_t damageAmount) {
  // At the top of its range the sum stays there instead of wrapping to a negative number.
  currentdamage = SaturatingAdd(currentdamage, damageAmount);
  if (IsShowing()) DisplayDamage();
}

void TotalDamageTitle::DisplayDamage() {
  const std::string text = FormatNumber(currentdamage, "N0");
  damageText_->SetText(text);
  damageEffectText_->SetText(text);
  animator_->Play("animate");
}

}  // namespace qm
