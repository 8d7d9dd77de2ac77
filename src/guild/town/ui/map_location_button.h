#pragma once

#include "engine/scene/component.h"

namespace qm {

class Billboard;
class Label;
struct LocationInfo;

/// The place to press over one building of the town, with its name plate; it keeps the building's picture up to date.
class MapLocationButton : public Component {
 public:
  const LocationInfo* locationInfo = nullptr;

  void Bind(Binder& bind) override;

  void UpdateLocation();
  void ButtonPress();
  /// The pointer has gone down on it.
  void ButtonPressOn();
  void SetAsSelected() { ShowSelection(true); }
  void SetAsDeselected() { ShowSelection(false); }
  void UpgradeLocationEffect();
  void TurnOffEffects();

 private:
  void ShowSelection(bool isSelected);

  Ref<Label> locationNameText_;
  Ref<Label> plateText_;
  Ref<Object> selectedButtonObject_;
  Ref<Object> upgradeNotification_;
  // These stand in the 3D world.
  Ref<Billboard> locationIcon_;
  Ref<Billboard> locationIconGlow_;
  Ref<Object> selectedObject_;
  Ref<Object> upgradeCloudParticle_;
};

}  // namespace qm
