#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace qm {

class CostRow;
class Image;
class Label;
struct GodInfo;
struct GodStatUpgrade;

// The parts of the shrine screen that each show one side of a god.

/// The amount with its sign, as a percentage where the stat is one.
std::string DescribeBlessingAmount(const GodStatUpgrade& upgrade, float amount);
/// The amount with its sign, in large figures, then the stat's name.
std::string DescribeBlessing(const GodStatUpgrade& upgrade, float amount);

/// Selects a god, and shows the level, the plus upgrade and the points waiting to be spent.
class GodShrineButton : public Component {
 public:
  void Bind(Binder& bind) override;
  void UpdateButton(const GodInfo& godInfo);
  void SetAsSelected();
  void SetAsDeselected();

 private:
  Ref<Label> nameText_;
  Ref<Label> levelText_;
  Ref<Label> plusUpgradeText_;
  Ref<Label> shrinePointsText_;
  Ref<Image> buttonImage_;
  Ref<Image> iconImage_;
  Ref<Image> expBar_;
  Color expBarColor_;
  const GodInfo* godInfoOnButton_ = nullptr;
};

/// One stat that a god can raise, with the buttons that spend one point or ten on it.
class GodShrineUpgradeBar : public Component {
 public:
  /// Which of the god's stat upgrades it shows.
  int upgradeNumber = 0;

  void Bind(Binder& bind) override;
  void UpdateBar(const GodInfo& godInfo);
  void TurnOffBar() { Hide(); }
  void ButtonUpgrade(int upgradeAmount);

 private:
  bool CanUpgradeBy(int amount) const;
  int Points() const;

  Ref<Label> upgradeAmountText_;
  Ref<Label> statUpgradeText_;
  Ref<Image> upgradeBarImage_;
  Ref<Image> upgradeButtonImage1_;
  Ref<Image> upgradeButtonImage2_;
  const GodInfo* god_ = nullptr;
  const GodStatUpgrade* upgrade_ = nullptr;
};

/// The offering that raises a god's statue, with its price. It is hidden once there is nothing left to raise.
class GodPlusUpgradeButton : public Component {
 public:
  void Bind(Binder& bind) override;
  void UpdateButton(const GodInfo& godInfo);

 private:
  Ref<Image> plusUpgradeButtonImage_;
  Ref<Label> plusUpgradeButtonText_;
  Ref<CostRow> costs_;
};

/// What a god's ability does, and how it is charged or unlocked.
class GodAbilityPage : public Component {
 public:
  void Bind(Binder& bind) override;
  void UpdatePage(const GodInfo& godInfo);

 private:
  Ref<Image> godAbilityIconImage_;
  Ref<Label> godAbilityNameText_;
  Ref<Label> godAbilityDescriptionText_;
  Ref<Label> godAbilityDelayText_;
  Ref<Label> godAbilityBonusText_;
};

}  // namespace qm
