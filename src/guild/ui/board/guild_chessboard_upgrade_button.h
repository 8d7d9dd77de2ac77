#pragma once

#include "engine/scene/component.h"

namespace qm {

class Image;
class Label;
struct GuildUpgradeInfo;

/// One cell of the guild's upgrade board.
class GuildChessboardUpgradeButton : public Component {
 public:
  static constexpr int kColumns = 7;

  /// A starting cell, which takes points without a neighbour.
  bool noRequirements = false;

  void Bind(Binder& bind) override;

  void SetUpgrade(const GuildUpgradeInfo& upgrade) { guildUpgradeOnButton_ = &upgrade; }
  void UpdateButton(bool isOpen);
  void SetAsSelected();
  void SetAsDeselected();
  void ActivateUpgradeEffect();

  /// Column and row, from 1.
  int GetXCoord() const;
  int GetYCoord() const;
  const GuildUpgradeInfo& GetGuildUpgrade() const { return *guildUpgradeOnButton_; }
  int Points() const;
  bool IsFull() const;
  void ButtonPress();

 private:
  Ref<Image> buttonImage_;
  Ref<Image> upgradeIconImage_;
  Ref<Label> upgradesAllocatedText_;
  Ref<Object> buttonHighlight_;
  Ref<Object> starIcon_;
  Ref<Object> upgradeEffect_;
  const GuildUpgradeInfo* guildUpgradeOnButton_ = nullptr;
};

}  // namespace qm
