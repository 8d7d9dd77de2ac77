#pragma once

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/binder.h"

namespace qm {

/// The heading of a treasure floor, which glints somewhere every few seconds.
class TreasureFloorTitle : public Component {
 public:
  void Bind(Binder& bind) override {
    bind.Field("effect", effect_);
    bind.Field("glintRange", glintRange_);
    bind.Handler("HideGlint", [this] { effect_->Hide(); });
  }

 private:
  static constexpr float kSecondsBetweenGlints = 4;

  void OnShown() override { effect_->Hide(); }

  void OnFrame() override {
    timer_ += Time::Delta();
    if (timer_ < kSecondsBetweenGlints) return;
    timer_ = 0;
    effect_->SetPosition(
        {Random::Range(-glintRange_.x, glintRange_.x), Random::Range(-glintRange_.y, glintRange_.y), 0});
    effect_->Show();
  }

  Ref<Object> effect_;
  Vec2 glintRange_{0};  // either way from the middle
  float timer_ = 0;
};

}  // namespace qm
