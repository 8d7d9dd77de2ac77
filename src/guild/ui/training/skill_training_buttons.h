#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "guild/training_costs.h"

namespace qm {

class Character;
class CostRow;
class Image;
class Label;
struct SkillInfo;
struct TrainingOffer;

/// One skill of the member in training.
class SkillTrainingSkillButton : public Component {
 public:
  void Bind(Binder& bind) override;

  void UpdateSkillInfo(const SkillInfo& skillInfo, const Character& member);
  /// In place of the experience rate.
  void ShowLevelUps(int levelUps);
  void SetColor(const Color& color);

 private:
  Ref<Image> buttonImage_, skillIconImage_, skillExpBar_;
  Ref<Label> skillNameText_, levelUpsText_, skillExpRateNumberText_, skillExpRateTitleText_;
  Color defaultBarColor_, maxedBarColor_;
  const SkillInfo* skillInfo_ = nullptr;
};

/// One offer of levels in the chosen skill, with its price.
class SkillTrainingUpgradeButton : public Component {
 public:
  void Bind(Binder& bind) override;

  /// Hides an offer that buys no level.
  void UpdateButton(const TrainingOffer& offer, const TrainingSkillUpgradeCost& cost);
  bool CanAffordUpgrade() const;
  void ButtonPress();

 private:
  Ref<Image> buttonImage_;
  Ref<Label> skillNameText_, extraSkillUpChanceText_;
  Ref<CostRow> costs_;
  TrainingSkillUpgradeCost cost_;
  float extraSkillUpChance_ = 0;
};

}  // namespace qm
