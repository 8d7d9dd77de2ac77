#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace qm {

class GodAbilitySelectButton;
class Image;
class Label;

/// Where the god's ability for the coming run is looked over and equipped.
class DungeonGodAbilityPanel : public Component {
 public:
  /// The one being looked at, which need not be the one equipped.
  std::string godAbilitySelected;

  void Bind(Binder& bind) override;

  void Refresh();
  void SetSelectedGodAbility(std::string_view godAbilityID);
  void ButtonEquipGodAbility();

 private:
  void OnWake() override;

  std::vector<Ref<GodAbilitySelectButton>> godAbilitySelectButtons_;  // the first stands for none
  Ref<Label> abilityNameText_, abilityDescriptionText_, abilityDelayText_;
  Ref<Image> equipButton_, statueImage_;
};

}  // namespace qm
