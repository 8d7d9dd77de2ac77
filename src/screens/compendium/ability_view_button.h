#pragma once

#include "characters/character_types.h"
#include "engine/core/sprite.h"
#include "engine/scene/component.h"

namespace qm {

class AbilityPlusDisplay;
class Image;
class Label;
struct AbilityInfo;

/// One ability of a monster, to be read about; question marks until the guild has learnt of it.
class AbilityViewButton : public Component {
 public:
  void Bind(Binder& bind) override;

  void UpdateButton(const AbilityInfo& ability, CharacterPtr character, bool allowTooltips);
  void SetAsUnknown();
  void TurnOffButton();
  bool IsAbilityOnButton() const { return abilityOnButton_ != nullptr; }

  void ButtonPress();
  void OnButtonOver();

 private:
  void ClearButton();

  Ref<Image> abilityIcon_;
  Ref<Image> buttonImage_;
  Ref<AbilityPlusDisplay> abilityPlusDisplay_;
  Ref<Label> abilityNameText_;
  Sprite unknownSpriteIcon_;

  const AbilityInfo* abilityOnButton_ = nullptr;
  CharacterPtr characterOnButton_;
  bool allowTooltips_ = false;
};

}  // namespace qm
