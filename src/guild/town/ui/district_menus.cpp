/*
 * Runs the two screens on which the player picks a building, the home town and the shopping
 * district. The shared base keeps one selected location and passes it to the menu manager, the map
 * buttons and the location window. Choosing, stepping and upgrading all lead to
 * ButtonSelectLocation, which refreshes the whole screen. The two districts differ in the total
 * level that fills their background with houses, and the home screen adds the guild's emblem and
 * the quest notices.
 */
#include "guild/town/ui/district_menus.h"

#include "engine/core/error.h"
#include "engine/core/lists.h"
#include "engine/scene/binder.h"
#include "frame/menu_manager.h"
#include "frame/ui/pager.h"
#include "guild/ids/location_ids.h"
#include "guild/ids/tutorial_ids.h"
#include "guild/quests/quest_manager.h"
#include "guild/town/location_info.h"
#include "guild/town/town_manager.h"
#include "guild/town/ui/location_window_menu.h"
#include "guild/town/ui/map_location_button.h"
#include "guild/ui/identity/guild_emblem_display.h"
#include "save/save_file.h"
#include "screens/story/tutorial_manager.h"

namespace qm {

void DistrictMenu::Bind(Binder& bind) {
  bind.Field("mapLocationButtons", mapLocationButtons_);
  bind.Field("firstBuilding", firstBuilding_);
  bind.Field("backgroundHomes", backgroundHomes_);
  bind.Field("locationWindowMenu", locationWindowMenu_);
  bind.Field("godShrinesButton", godShrinesButton_);
  bind.Handler("StepSelection", &DistrictMenu::StepSelection);
}

void DistrictMenu::OnWake() {
  // TurnOnMenu and UpdateMenu read through this pointer, so a building is selected from the start.
  currentLocationSelected_ = firstBuilding_->locationInfo;
  MenuManager::Instance->godShrinesUnlockedShown.Connect(
      *this, [this](bool isUnlocked) { godShrinesButton_->SetActive(isUnlocked); });
}

void DistrictMenu::TurnOnMenu() {
  MainMenu::TurnOnMenu();
  Show();
  // Selecting the remembered building again also refreshes the screen, so a return to the district
  // shows levels gained in the meantime and keeps the player's last choice.
  ButtonSelectLocation(*currentLocationSelected_);
  MenuManager::Instance->SetCurrentCharacter(SaveFile::Instance->characterRoster.at(0));
  MenuManager::Instance->UpdateGodShrineTownButtons();
}

// Effects and highlights are cleared before the screen is hidden, so neither is left over when it
// opens again.
void DistrictMenu::TurnOffMenu() {
  for (const auto& building : mapLocationButtons_) building->TurnOffEffects();
  DeselectAllMapLocationButtons();
  Hide();
}

void DistrictMenu::UpdateMenu() {
  UpdateBuildings();
  locationWindowMenu_->UpdateWindow(*currentLocationSelected_);
}

void DistrictMenu::UpdateBuildings() {
  for (const auto& building : mapLocationButtons_) building->UpdateLocation();
  const int houses = TotalLevel();
  // One house appears for each level in the district: a total of 3 shows houses 0, 1 and 2 and
  // hides the rest. A total beyond the list shows them all.
  for (int house = 0; house < Count(backgroundHomes_); ++house) backgroundHomes_[house]->SetActive(house < houses);
}

// The order matters: UpdateMenu reads the selection, so that is set first, and the highlight goes
// on after all buttons have been deselected, or it would be cleared again.
void DistrictMenu::ButtonSelectLocation(const LocationInfo& locationInfo) {
  currentLocationSelected_ = &locationInfo;
  MenuManager::Instance->SetCurrentLocation(&locationInfo);
  DeselectAllMapLocationButtons();
  UpdateMenu();
  ButtonOf(locationInfo).SetAsSelected();
}

// Goes through the neighbour's ButtonPress rather than changing the selection here, so stepping
// has the same effect as pressing that button.
void DistrictMenu::StepSelection(int step) {
  const int selected = IndexOf(mapLocationButtons_, &ButtonOf(*currentLocationSelected_));
  mapLocationButtons_[Pager::Wrap(selected, step, Count(mapLocationButtons_))]->ButtonPress();
}

// Only shows the result of an upgrade; payment and the new level belong to TownManager. The
// selection afterwards redraws the window and the houses with the new level.
void DistrictMenu::UpgradeLocationButton(const LocationInfo& location) {
  ButtonOf(location).UpgradeLocationEffect();
  ButtonSelectLocation(location);
}

void DistrictMenu::DeselectAllMapLocationButtons() {
  for (const auto& building : mapLocationButtons_) building->SetAsDeselected();
}

// Compares addresses, not ids, so a button must hold the very record that the caller passes; an
// equal copy would not be found. A location from the other district throws.
MapLocationButton& DistrictMenu::ButtonOf(const LocationInfo& location) const {
  for (const auto& building : mapLocationButtons_) {
    if (building->locationInfo == &location) return *building;
  }
  throw Error("'{}' does not stand in this district", location.locationID);
}

void HomeMenu::Bind(Binder& bind) {
  DistrictMenu::Bind(bind);
  bind.Field("guildEmblemDisplay", guildEmblemDisplay_);
  bind.Field("emblemPole", emblemPole_);
  bind.Field("questsAvailableNotification", questsAvailableNotification_);
  bind.Field("questsUnclaimedNotification", questsUnclaimedNotification_);
}

// The menu is shown and a building selected before the tutorial starts on top of it.
void HomeMenu::StartMenu() {
  TurnOnMenu();
  TutorialManager::Instance->StartTutorial(TutorialId::kTut1BuildGuildhouse);
}

void HomeMenu::UpdateMenu() {
  DistrictMenu::UpdateMenu();
  // The emblem and its pole need a guildhouse of at least level 1. The emblem is still updated
  // while hidden, so it is right when it first appears.
  const bool hasAHome = TownManager::Instance->GetLevelOfLocation(LocationId::kGuildhouse) > 0;
  emblemPole_->SetActive(hasAHome);
  guildEmblemDisplay_->SetActive(hasAHome);
  guildEmblemDisplay_->UpdateGuildEmblemFromSaveFile();
  questsAvailableNotification_->SetActive(QuestManager::Instance->AreThereAcceptableQuests());
  questsUnclaimedNotification_->SetActive(QuestManager::Instance->AreThereClaimableQuestRewards());
}

// Supplies the number of houses that UpdateBuildings shows: four town buildings at level 2 give 8.
int HomeMenu::TotalLevel() const { return TownManager::Instance->GetTotalTownLevel(); }

int ShoppingDistrictMenu::TotalLevel() const { return TownManager::Instance->GetTotalMarketLevel(); }

}  // namespace qm
