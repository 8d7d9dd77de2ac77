#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/sprite.h"
#include "engine/scene/component.h"

namespace qm {

class Character;
class Image;
class Label;
struct SkillInfo;

/// One skill on a member's sheet: its level, the way to the next, and how often it has ascended.
class CharacterStatsSkillInfo : public Component {
 public:
  void Bind(Binder& bind) override;
  /// With `showExpRate` it tells the race's knack for the skill in place of the experience still needed.
  void UpdateSkillInfo(const SkillInfo& skillInfo, const Character& member, bool showExpRate);

 private:
  void ShowExpRate(float expBonus);
  void ShowDescription();

  Ref<Label> skillNameText_;
  Ref<Label> skillExpNextText_;
  Ref<Label> skillExpRateNumberText_;
  Ref<Image> skillIconImage_;
  Ref<Image> skillExpBar_;
  Ref<Object> buttonGlowNotification_;
  std::vector<Ref<Object>> ascensionPips_;
  Color defaultBarColor_;
  Color maxedBarColor_;
  Sprite lockedSprite_;
  const SkillInfo* skillInfo_ = nullptr;
};

}  // namespace qm
