#pragma once

#include <vector>

#include "frame/main_menu.h"

namespace qm {

class GuildEmblemDisplay;
class LocationWindowMenu;
class MapLocationButton;
struct LocationInfo;

/// One of the town's two districts: its buildings, and the window of the one that is selected.
class DistrictMenu : public MainMenu {
 public:
  void Bind(Binder& bind) override;

  void TurnOnMenu() override;
  void TurnOffMenu();
  virtual void UpdateMenu();

  void ButtonSelectLocation(const LocationInfo& locationInfo);
  /// Celebrates a building's new level.
  void UpgradeLocationButton(const LocationInfo& location);
  void DeselectAllMapLocationButtons();
  /// Brings every building's picture up to date, for when the district is seen from afar.
  void UpdateBuildings();

 private:
  void OnWake() override;
  void StepSelection(int step);
  MapLocationButton& ButtonOf(const LocationInfo& location) const;
  /// One background house stands for each level.
  virtual int TotalLevel() const = 0;

  std::vector<Ref<MapLocationButton>> mapLocationButtons_;
  Ref<MapLocationButton> firstBuilding_;
  std::vector<Ref<Object>> backgroundHomes_;
  Ref<LocationWindowMenu> locationWindowMenu_;
  Ref<Object> godShrinesButton_;
  const LocationInfo* currentLocationSelected_ = nullptr;
};

/// The guild's own buildings, and the hub of the game.
class HomeMenu : public DistrictMenu {
 public:
  void Bind(Binder& bind) override;
  void StartMenu();
  void UpdateMenu() override;

 private:
  int TotalLevel() const override;

  Ref<GuildEmblemDisplay> guildEmblemDisplay_;
  Ref<Object> emblemPole_;
  Ref<Object> questsAvailableNotification_;
  Ref<Object> questsUnclaimedNotification_;
};

/// The market.
class ShoppingDistrictMenu : public DistrictMenu {
 private:
  int TotalLevel() const override;
};

}  // namespace qm
