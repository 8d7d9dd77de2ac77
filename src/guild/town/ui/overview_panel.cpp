/*
 * Runs the overview panel, which gathers shortcuts to the buildings' screens, counts of things
 * waiting, and upgrade marks. TurnOnMenu shows the component with its inner panel closed, and
 * ButtonMainButton opens and closes that inner panel. UpdateMenu redraws everything from the
 * managers' current numbers, while UpdatePanel does so only when the component is shown. A
 * shortcut holds a menu id and a location, set by ShowLocations, and an empty id marks it as
 * locked. Keyboard or controller shortcuts go through GoToMenu, which presses the matching
 * on-screen shortcut.
 */
#include "guild/town/ui/overview_panel.h"

#include "dungeons/expeditions/expedition_manager.h"
#include "engine/core/lists.h"
#include "engine/input/input.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/ids/menu_ids.h"
#include "frame/input/button_mapping_manager.h"
#include "frame/menu_manager.h"
#include "guild/achievements/achievement_manager.h"
#include "guild/quests/quest_manager.h"
#include "guild/town/location_info.h"
#include "guild/town/town_manager.h"
#include "guild/town/ui/district_menus.h"
#include "guild/ui/identity/guild_card.h"
#include "guild/ui/quests/quest_menu.h"
#include "save/save_manager.h"

namespace qm {

void OverviewLocationButton::Bind(Binder& bind) {
  bind.Field("icon", icon_);
  bind.Field("label", label_);
  bind.Handler("ButtonPress", &OverviewLocationButton::ButtonPress);
}

// Keeps the location's address, so the location has to outlive the shortcut's use of it. A
// building with a single menu is labelled with its own name, and one with several by each menu's
// name.
void OverviewLocationButton::UpdateButton(const LocationMenu& menu, const LocationInfo& location) {
  Show();
  menuID_ = menu.menuID;
  location_ = &location;
  Owner().SetName(menu.menuID);
  icon_->SetSprite(menu.menuIcon);
  // Four buttons that all said "Shop" would tell the player nothing.
  label_->SetText(location.locationMenus.size() == 1 ? location.GetName() : Localize(menu.menuName));
}

void OverviewLocationButton::LockButton() {
  Hide();
  // Hiding alone would not be enough: GoToMenu searches hidden shortcuts too, and the empty id
  // keeps a locked one from matching a menu's id.
  menuID_.clear();
}

void OverviewLocationButton::ButtonPress() {
  if (menuID_.empty()) return;
  // The emblem editor returns to the screen it was opened from, and a shop must still know which one it is.
  if (menuID_ != MenuId::kGuildEditMenu) MenuManager::Instance->SetCurrentLocation(location_);
  MenuManager::Instance->GoToMenu(menuID_);
}

void OverviewPanel::Bind(Binder& bind) {
  bind.Field("menuPanel", menuPanel_);
  bind.Field("overviewButtonNotificationImage", overviewButtonNotificationImage_);
  bind.Field("guildCard", guildCard_);
  bind.Field("locationButtonIconImages", locationButtonIconImages_);
  bind.Field("locationButtonOptionButtons", locationButtonOptionButtons_);
  bind.Field("locationUpgradeNotifications", locationUpgradeNotifications_);
  bind.Field("overviewLocationButtons", overviewLocationButtons_);
  bind.Field("nothingWaitingColor", nothingWaitingColor_);
  // The counters are filled in the order the elements are met, and UpdateMenu matches them to its
  // counts by position. Adding to the end of a deque leaves references to earlier counters valid,
  // which a vector would not promise.
  bind.Each("counter", [this](Binder& element) {
    Counter& counter = counters_.emplace_back();
    element.Field("text", counter.text);
    element.Field("icon", counter.icon);
    element.Field("button", counter.button);
    element.Field("color", counter.color);
  });
  bind.Handler("ButtonMainButton", &OverviewPanel::ButtonMainButton);
  bind.Handler("ButtonLocation", &OverviewPanel::ButtonLocation);
  bind.Handler("ButtonQuestsToComplete", [] { ButtonQuestsToComplete(); });
  bind.Handler("ButtonQuestsToAccept", [] { ButtonQuestsToAccept(); });
  bind.Handler("ButtonSaveGame", [] { SaveManager::Instance->SaveGame(); });
}

void OverviewPanel::OnWake() {
  Singleton::OnWake();
  // These signals may come while the overview is hidden. UpdatePanel then does nothing, and
  // TurnOnMenu catches up later.
  AchievementManager::Instance->achievementsChanged.Connect(*this, &OverviewPanel::UpdatePanel);
  ExpeditionManager::Instance->expeditionFinished.Connect(*this, &OverviewPanel::UpdatePanel);
}

void OverviewPanel::OnFrame() {
  // The roster's menu id serves as the name of the input action too. With the panel closed,
  // GoToMenu ignores the press.
  if (Input::Current().ActionPressed(MenuId::kRosterMenu)) GoToMenu(MenuId::kRosterMenu);
}

void OverviewPanel::TurnOnMenu() {
  menuPanel_->Hide();
  Show();
  UpdateMenu();
}

void OverviewPanel::TurnOffMenu() {
  menuPanel_->Hide();
  Hide();
}

void OverviewPanel::ButtonMainButton() {
  if (IsPanelOn()) return ButtonMappingManager::ClosePanel(*menuPanel_);
  menuPanel_->Show();
  UpdateMenu();
}

bool OverviewPanel::IsPanelOn() const { return menuPanel_->IsShown(); }

void OverviewPanel::UpdatePanel() {
  if (IsShown()) UpdateMenu();
}

void OverviewPanel::UpdateMenu() {
  const int expeditions = ExpeditionManager::Instance->GetAmountOfCompletedExpeditions();
  const int toTurnIn = QuestManager::Instance->GetAmountOfClaimableQuests();
  const int toTake = QuestManager::Instance->GetAmountOfAcceptableQuests();
  // The order must match that of the counter elements, and there must be at least four of them, or
  // at() throws.
  const int counts[] = {expeditions, toTurnIn, toTake,
                        AchievementManager::Instance->GetNumberOfClaimableAchievements()};
  for (int index = 0; index < Count(counts); ++index) ShowCount(counters_.at(index), counts[index]);
  // Claimable achievements have their own counter but do not light this mark. With three of them
  // and nothing else waiting, the counter shows 3 and the mark stays off.
  overviewButtonNotificationImage_->SetActive(expeditions + toTurnIn + toTake > 0);
  ShowLocations();
  guildCard_->UpdateGuildCard();
}

// At zero the text and icon take the muted colour and the button is switched off, so it cannot
// lead to an empty screen.
void OverviewPanel::ShowCount(const Counter& counter, int count) const {
  counter.text->SetText(std::to_string(count));
  counter.text->SetColor(count > 0 ? counter.color : nothingWaitingColor_);
  counter.icon->SetColor(count > 0 ? Color::White() : nothingWaitingColor_);
  counter.button->SetActive(count > 0);
}

// Icon, upgrade mark and shortcut group number i all belong to entry i of the town's
// locationsList, so reordering that list moves buildings in the panel.
void OverviewPanel::ShowLocations() {
  const TownManager& town = *TownManager::Instance;
  for (int index = 0; index < Count(locationButtonIconImages_); ++index) {
    const LocationInfo& location = *town.locationsList.at(index);
    const int level = town.GetLevelOfLocation(location);
    locationButtonIconImages_[index]->SetSprite(location.locationOverviewSprites.at(level));
    locationUpgradeNotifications_[index]->SetActive(town.HasEnoughToUpgradeLocation(location));
    size_t menu = 0;
    // Child n of the group stands for menu n of the building. With four children, menus requiring
    // levels 1 and 3 and a building at level 2, the first child is filled and the other three are
    // locked.
    for (Object* shortcut : locationButtonOptionButtons_[index]->LiveChildren()) {
      auto& button = shortcut->Require<OverviewLocationButton>();
      const bool isOffered =
          menu < location.locationMenus.size() && level >= location.locationMenus[menu].requiredLevel;
      isOffered ? button.UpdateButton(location.locationMenus[menu], location) : button.LockButton();
      ++menu;
    }
  }
}

void OverviewPanel::GoToMenu(std::string_view menuButtonKey) {
  if (!IsPanelOn()) return;
  // The number of icons is one past the last building's index. With ten icons and ten locations
  // this passes 10, which ButtonLocation finds outside the list and takes as the world map.
  if (menuButtonKey == "worldMapMenu") return ButtonLocation(Count(locationButtonIconImages_));
  for (const auto& shortcut : overviewLocationButtons_) {
    // The first match wins, so where several buildings offer the same menu id the earliest
    // shortcut is pressed. An id without a match does nothing.
    if (shortcut->MenuID() == menuButtonKey) return shortcut->ButtonPress();
  }
}

void OverviewPanel::ButtonLocation(int locationNumber) {
  MenuManager& menus = *MenuManager::Instance;
  const auto& locations = TownManager::Instance->locationsList;
  if (!HasIndex(locations, locationNumber)) return menus.GoToMenu(MenuId::kDungeonSelectMenu);
  const LocationInfo& location = *locations[locationNumber];
  // The district is opened first and the building is then selected within it. The townBuilding
  // flag has to steer both steps alike, or the selection would go to the district that was not
  // opened.
  menus.GoToMenu(location.townBuilding ? MenuId::kHomeMenu : MenuId::kShoppingDistrictMenu);
  location.townBuilding ? menus.homeMenu->ButtonSelectLocation(location)
                        : menus.shoppingDistrictMenu->ButtonSelectLocation(location);
}

void OverviewPanel::ButtonQuestsToComplete() { OpenQuests(QuestMenuState::Book); }

void OverviewPanel::ButtonQuestsToAccept() { OpenQuests(QuestMenuState::Board); }

// The quest screen is opened before its state is set, so the state chosen here is applied last.
void OverviewPanel::OpenQuests(QuestMenuState state) {
  MenuManager::Instance->GoToMenu(MenuId::kQuests);
  MenuManager::Instance->questMenu->SetMenuState(state);
}

}  // namespace qm
