#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace qm {

class AbilityPlusDisplay;
class Character;
class Image;
class Label;
struct AbilityInfo;

enum class AbilityMenuButtonDisplayMode { ShowReqs, ShowEP };

/// The ability that the member really uses for this one: the plain attack stands for its weapon's.
const AbilityInfo& GetAbilityInEffect(const AbilityInfo& ability, const Character& member);

/// An ability on the loadout screen, in the list or in one of the member's slots.
class AbilityMenuButton : public Component {
 public:
  const AbilityInfo* abilityOnButton = nullptr;
  /// On a slot: the member's level at which it opens.
  int equipSlotLevelEquirement = 0;

  void Bind(Binder& bind) override;
  void UpdateButton(const AbilityInfo& ability, const Character& member, AbilityMenuButtonDisplayMode displayMode);
  void SetButtonAsEmpty();
  void ShowFreeSlot(const Character& member);
  bool IsSlotOpen(const Character& member) const;
  void MarkAsEquipped();
  void MarkAsAssigning(bool isAssigning);

 private:
  void ShowRequirements(const Character& member);
  void OnButtonOver() const;

  Ref<Image> abilityButtonImage_;
  Ref<Image> abilityIcon_;
  Ref<AbilityPlusDisplay> abilityPlusDisplay_;
  Ref<Image> levelRequirementIcon_;
  Ref<Label> abilityNameText_;
  Ref<Label> levelRequirementText_;
  Ref<Label> equipStatusText_;
  Ref<Object> equippingSymbol_;
  Color idleColor_;
  Color dontMeetRequirementsColor_;
  Color emptyColor_;
};

}  // namespace qm
