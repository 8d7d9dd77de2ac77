#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace qm {

class Image;
class Label;

/// One of a dungeon's upgrades, with the buttons that put one point or five into it.
class DungeonLevelUpgradeButton : public Component {
 public:
  std::string upgradeID;

  void Bind(Binder& bind) override;

  void InitializeButton();
  bool CanUpgrade(int points) const;
  void ButtonPress(int points);

 private:
  float BaseAmount() const;

  Ref<Label> upgradeAmountText_, upgradePointsSpentText_;
  Ref<Image> plusOneButton_, plusFiveButton_, pointsBar_;
};

/// Where the points that mastery earns in a dungeon are spent, and bought back.
class DungeonUpgradesPanel : public Component {
 public:
  void Bind(Binder& bind) override;

  void Refresh();
  void ButtonResetDungeonPoints();

 private:
  std::vector<Ref<DungeonLevelUpgradeButton>> dungeonUpgradeButtons_;
  Ref<Label> pointsLeftText_, resetCostText_;
  Ref<Image> resetButton_;
};

}  // namespace qm
