#pragma once

#include "engine/scene/component.h"

namespace qm {

class Image;
class Label;
struct SkillInfo;

/// One skill on the character creation screen: its level, and how quickly the race learns it.
class CharacterCreationSkillInfo : public Component {
 public:
  void Bind(Binder& bind) override;
  void UpdateSkillInfo(const SkillInfo& skillInfo, int currentSkillLevel, float expBonus);

 private:
  void ShowDescription();

  Ref<Image> skillIconImage_;
  Ref<Label> skillNameText_;
  Ref<Label> skillExpRateNumberText_;
  Ref<Label> skillExpRateTitleText_;
  const SkillInfo* skillInfo_ = nullptr;
};

}  // namespace qm
