#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace qm {

class Image;
class Label;

enum class GodShrinesFavor { ChangeRace, GainBeastiaryKills, IncreaseMonsterStrength };

/// A service that a god of high level does for a price.
class GodShrinesFavorButton : public Component {
 public:
  int godLevelRequired = 100;

  void Bind(Binder& bind) override;
  void UpdateButton(GodShrinesFavor newFavor);
  void ButtonPress();

 private:
  bool MeetsGodRequirement() const;
  /// The first of the world settings' strengths above the present one.
  static std::optional<float> NextMonsterStrength();
  void Grant() const;

  Ref<Image> godIcon_;
  Ref<Label> godRequirementText_;
  Ref<Label> favorText_;
  Ref<Label> currencyNeededText_;
  GodShrinesFavor favor_ = GodShrinesFavor::ChangeRace;
};

}  // namespace qm
