#pragma once

#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/sprite.h"
#include "engine/scene/component.h"

namespace qm {

class Character;
class CharacterFaceDisplay;
class Image;
class Label;
struct RaceInfo;

/// One skill of a recruit: its level, and how much faster or slower the recruit's people learn it. A top skill is
/// picked out in yellow.
class CharacterDescriptionSkillDisplay : public Component {
 public:
  void Bind(Binder& bind) override;
  /// The bonus levels show beside the level of a top skill only, and only when there are some.
  void UpdateDisplay(Sprite skillSprite, bool topSkill, int skillLevel, int bonusSkillLevel, float expBonus);

 private:
  Ref<Image> frame_;
  Ref<Image> skillIcon_;
  Ref<Label> skillLevelText_;
  Ref<Label> skillLevelBonusText_;
  Ref<Label> bonusExpNumberText_;
  Ref<Label> bonusExpTitleText_;
  Color plainColor_;
  Color topColor_;
};

/// All that the guild would get by hiring somebody at the tavern.
class RecruitPage : public Component {
 public:
  void Bind(Binder& bind) override;
  void Display(const Character& recruit);

 private:
  void ShowGifts(const RaceInfo& race);

  Ref<CharacterFaceDisplay> face_;
  Ref<Image> raceIcon_;
  Ref<Label> nameText_;
  Ref<Label> bonusStatsText_;
  std::vector<Ref<CharacterDescriptionSkillDisplay>> skills_;
  /// The race's own ability, then its two perks.
  std::vector<Ref<Image>> giftIcons_;
  std::vector<Ref<Label>> giftTexts_;
  Ref<Image> abilitySkillIcon_;
};

}  // namespace qm
