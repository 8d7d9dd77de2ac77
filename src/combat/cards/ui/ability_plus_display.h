#pragma once

#include "combat/abilities/ability_info.h"
#include "engine/scene/binder.h"
#include "engine/scene/component.h"

namespace qm {

/// The "+" or "++" on the icon of an ability's stronger form.
class AbilityPlusDisplay : public Component {
 public:
  void Bind(Binder& bind) override {
    bind.Field("plus", plus_);
    bind.Field("plusplus", plusplus_);
  }

  void UpdateDisplay(const AbilityInfo& ability) {
    plus_->SetActive(ability.plusType == PlusType::Plus);
    plusplus_->SetActive(ability.plusType == PlusType::PlusPlus);
  }

 private:
  Ref<Object> plus_;
  Ref<Object> plusplus_;
};

}  // namespace qm
