#pragma once

#include <vector>

#include "engine/core/sprite.h"
#include "engine/scene/component.h"

namespace qm {

class CostRow;
class HomeButton;
class Image;
class Label;
class TownAmbience;
struct LocationInfo;

/// The window of the selected building: the screens it offers, and the price of its next level.
class LocationWindowMenu : public Component {
 public:
  void Bind(Binder& bind) override;

  void UpdateWindow(const LocationInfo& location);
  bool IsLocationAtMaxLevel() const;
  bool HasEnoughToUpgrade() const;
  void ButtonUpgradeInfo();
  void ButtonUpgradeLocation();

 private:
  void ShowMenus(int level);
  void ShowUpgrade(int level);

  Ref<Label> locationTitleText_;
  Ref<Label> plotDescriptionText_;
  std::vector<Ref<HomeButton>> homeButtons_;
  std::vector<Ref<Image>> homeButtonIcons_;
  std::vector<Ref<Label>> homeButtonTexts_;
  std::vector<Ref<Object>> homeButtonNotifications_;
  Ref<Object> upgradeBackground_;
  Ref<Image> upgradeButton_;
  Ref<Label> upgradeButtonText_;
  Ref<CostRow> upgradeCosts_;
  const LocationInfo* currentLocationSelected_ = nullptr;
};

/// The flourish under the window's title, which plays its pictures every few seconds.
class LocationTitleUnderline : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnShown() override;
  void OnFrame() override;

  Ref<Image> titleUnderlineImage_;
  Ref<TownAmbience> ambience_;
  Sprite baseSprite_;
  std::vector<Sprite> titleUnderlineSprites_;
  float startAnimTimer_ = 0;
  float animationTimer_ = 0;
  size_t animState_ = 0;
};

}  // namespace qm
