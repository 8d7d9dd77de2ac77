/*
 * Ties one building in the town view to its location data: its picture, name plate, level,
 * selection marks and upgrade effect. The location is found once, during binding, and the other
 * methods rely on it. Pressing does not change the selection here but passes the location to the
 * enclosing DistrictMenu.
 */
#include "guild/town/ui/map_location_button.h"

#include "engine/data/definitions.h"
#include "engine/render/world/billboard.h"
#include "engine/scene/animator.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "frame/audio/audio_manager.h"
#include "frame/ids/sound_ids.h"
#include "guild/town/location_info.h"
#include "guild/town/town_manager.h"
#include "guild/town/ui/camera_controller.h"
#include "guild/town/ui/district_menus.h"

namespace qm {

void MapLocationButton::Bind(Binder& bind) {
  // The object's name is the lookup key, so renaming the object in the scene breaks the link and
  // binding fails.
  locationInfo = Definitions::Current().Find<LocationInfo>(Owner().Name());
  if (!locationInfo) bind.Fail("a building's button is named after its location");
  bind.Field("locationNameText", locationNameText_);
  bind.Field("plateText", plateText_);
  bind.Field("selectedButtonObject", selectedButtonObject_);
  bind.Field("upgradeNotification", upgradeNotification_);
  bind.Field("locationIcon", locationIcon_);
  bind.Field("locationIconGlow", locationIconGlow_);
  bind.Field("selectedObject", selectedObject_);
  bind.Field("upgradeCloudParticle", upgradeCloudParticle_);
  bind.Handler("ButtonPress", &MapLocationButton::ButtonPress);
  bind.Handler("ButtonPressOn", &MapLocationButton::ButtonPressOn);
}

// Level 0 is an empty plot: it keeps its name plate but shows no level. The level also picks the
// sprite, so locationSprites needs an entry for 0 as well as for each level that can be reached.
void MapLocationButton::UpdateLocation() {
  const TownManager& town = *TownManager::Instance;
  const int level = town.GetLevelOfLocation(*locationInfo);
  plateText_->SetText(locationInfo->GetName());
  locationNameText_->SetText(level > 0 ? fmt::format("Lv {}", level) : "");
  locationNameText_->SetActive(level > 0);
  locationIcon_->SetSprite(locationInfo->locationSprites.at(level));
  // The glow lies on the same picture as the icon and must change with it, or it would light up
  // the outline of the former level.
  locationIconGlow_->SetSprite(locationInfo->locationSprites.at(level));
  locationIconGlow_->Hide();
  // The mark needs both a next level and the means to pay for it.
  upgradeNotification_->SetActive(town.GetNextUpgradeCost(*locationInfo) &&
                                  town.HasEnoughToUpgradeLocation(*locationInfo));
}

void MapLocationButton::ButtonPress() { Owner().GetInParents<DistrictMenu>()->ButtonSelectLocation(*locationInfo); }

void MapLocationButton::ButtonPressOn() {
  locationIconGlow_->Show();
  locationIconGlow_->Owner().Require<Animator>().Play("glow");
  AudioManager::Instance->PlaySound(SoundId::kMenuSelect);
}

void MapLocationButton::ShowSelection(bool isSelected) {
  selectedObject_->SetActive(isSelected);
  selectedButtonObject_->SetActive(isSelected);
  // The glow started by ButtonPressOn ends here, whether the building was selected or deselected.
  locationIconGlow_->Hide();
}

void MapLocationButton::UpgradeLocationEffect() {
  // Hiding first lets the cloud start afresh when it is still showing from an earlier upgrade.
  upgradeCloudParticle_->Hide();
  upgradeCloudParticle_->Show();
  CameraController::Instance->ShakeCamera();
  AudioManager::Instance->PlaySound(SoundId::kBuildBuilding);
}

void MapLocationButton::TurnOffEffects() { upgradeCloudParticle_->Hide(); }

}  // namespace qm
