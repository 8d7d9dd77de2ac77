#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/main_menu.h"

namespace qm {

class GuildCard;
class GuildChessboardUpgradeButton;
class Image;
class Label;

/// The guild's upgrade board, which opens outwards from its starting cells as points are spent.
class GuildChessboardMenu : public MainMenu {
 public:
  void Bind(Binder& bind) override;

  void TurnOnMenu() override;
  void TurnOffMenu() { Hide(); }
  void UpdateMenu();

  void SelectUpgrade(GuildChessboardUpgradeButton& cell);
  void DeselectAllUpgradeButtons();
  /// A starting cell, or one beside a cell that holds a point.
  bool CanUpgradeButton(const GuildChessboardUpgradeButton& cell) const;
  /// Null off the board.
  GuildChessboardUpgradeButton* GetButtonWithCoordinates(int xCoord, int yCoord) const;
  static bool HasPointsToSpend();
  static bool HasEnoughToReset();

  void ButtonUpgrade();
  void ButtonReset();

 private:
  static int64_t ResetPointsCost();
  std::string DescribeSelection() const;

  std::vector<Ref<GuildChessboardUpgradeButton>> upgradeButtons_;
  Ref<GuildChessboardUpgradeButton> currentUpgradeButton_;
  Ref<GuildCard> guildCard_;
  Ref<Label> pointsLeftText_;
  Ref<Label> resetPointsCostText_;
  Ref<Label> selectedUpgradeText_;
  Ref<Image> selectedUpgradeIcon_;
  Ref<Image> upgradeButton_;
  Ref<Image> resetButtonImage_;
  int firstUpgradeButton_ = 0;
};

}  // namespace qm
