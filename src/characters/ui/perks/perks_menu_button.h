#pragma once

#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/sprite.h"
#include "engine/scene/component.h"

namespace qm {

class Image;
class Label;
struct PerkInfo;

/// A button of the perk screen: a racial perk, a slot, a skill's category, or one of that skill's perks.
class PerksMenuButton : public Component {
 public:
  /// Null on a category or an empty slot.
  const PerkInfo* perkOnButton = nullptr;
  /// On a category: one for each of the skill's perks.
  std::vector<Ref<Image>> availablePips;

  void Bind(Binder& bind) override;
  /// Green when chosen, else blue or red as its requirement is met or not.
  void UpdateButton(const Sprite& icon, bool meetsPerkRequirements, bool isChosen);
  void ShowPerk(const PerkInfo* perk, bool meetsPerkRequirements, bool isChosen);
  void SetRequirementText(std::string_view text);
  void SetChecked(bool isEquipped);

 private:
  void OnButtonOver() const;

  Ref<Image> perkIcon_;
  Ref<Image> buttonImage_;
  Ref<Label> perkName_;
  Ref<Label> requirementText_;
  Ref<Object> checkmarkIcon_;
};

}  // namespace qm
