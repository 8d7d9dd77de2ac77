#pragma once

#include <cstdint>

#include "frame/singleton.h"

namespace qm {

class Animator;
class Label;

/// The running total of the party's damage, from the moment a god's ability strikes until the run ends.
class TotalDamageTitle : public Singleton<TotalDamageTitle> {
 public:
  void Bind(Binder& bind) override;

  void StartDisplay();
  void StopDisplay() { Hide(); }
  void AddDamage(int64_t damageAmount);
  bool IsShowing() const { return IsActive() && currentdamage > 0; }

  int64_t currentdamage = 0;

 private:
  void OnWake() override;
  void DisplayDamage();

  Ref<Label> damageText_;
  Ref<Label> damageEffectText_;
  Ref<Animator> animator_;
};

}  // namespace qm
