/*
 * Fills the window of the building the player has picked and lets them buy its next level, and
 * animates the underline beneath a title. UpdateWindow remembers the building, and both drawing
 * steps and both button handlers then work from that pointer, so it has to run before any of them.
 * Levels and prices are asked of TownManager afresh and not kept here. A purchase runs through
 * TownManager first, and only when that succeeds do the currency panel, the overview panel and the
 * surrounding district hear of it. The underline is independent of this and runs on its own frame
 * timers.
 */
#include "guild/town/ui/location_window_menu.h"

#include "dungeons/expeditions/expedition_manager.h"
#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/audio/audio_manager.h"
#include "frame/ids/menu_ids.h"
#include "frame/menu_manager.h"
#include "frame/ui/button_color.h"
#include "frame/ui/currency_panel.h"
#include "frame/ui/menu_buttons.h"
#include "guild/achievements/achievement_manager.h"
#include "guild/guild_manager.h"
#include "guild/ids/location_ids.h"
#include "guild/ids/tutorial_ids.h"
#include "guild/quests/quest_manager.h"
#include "guild/town/location_info.h"
#include "guild/town/town_manager.h"
#include "guild/town/ui/district_menus.h"
#include "guild/town/ui/overview_panel.h"
#include "guild/town/ui/town_ambience.h"
#include "items/ui/materials/cost_row.h"
#include "screens/description/description_menu.h"
#include "screens/story/tutorial_manager.h"

namespace qm {
namespace {

// Decides whether a screen's button carries a notification mark. Only the four ids tested here
// can, and any other id falls through to the last line and gives false.
bool IsSomethingWaitingIn(std::string_view menuID) {
  const QuestManager& quests = *QuestManager::Instance;
  if (menuID == MenuId::kExpeditionsMenu) return ExpeditionManager::Instance->GetAmountOfCompletedExpeditions() > 0;
  if (menuID == MenuId::kGuildChessboardMenu) return GuildManager::Instance->GetUnspentGuildUpgradePoints() > 0;
  if (menuID == MenuId::kQuests) return quests.AreThereAcceptableQuests() || quests.AreThereClaimableQuestRewards();
  return menuID == MenuId::kAchievements && AchievementManager::Instance->GetNumberOfClaimableAchievements() > 0;
}

}  // namespace

void LocationWindowMenu::Bind(Binder& bind) {
  bind.Field("locationTitleText", locationTitleText_);
  bind.Field("plotDescriptionText", plotDescriptionText_);
  bind.Field("homeButtons", homeButtons_);
  bind.Field("homeButtonIcons", homeButtonIcons_);
  bind.Field("homeButtonTexts", homeButtonTexts_);
  bind.Field("homeButtonNotifications", homeButtonNotifications_);
  bind.Field("upgradeBackground", upgradeBackground_);
  bind.Field("upgradeButton", upgradeButton_);
  bind.Field("upgradeButtonText", upgradeButtonText_);
  bind.Field("upgradeCosts", upgradeCosts_);
  bind.Handler("ButtonUpgradeInfo", &LocationWindowMenu::ButtonUpgradeInfo);
  bind.Handler("ButtonUpgradeLocation", &LocationWindowMenu::ButtonUpgradeLocation);
}

// Stores the address and not a copy, so the location has to outlive its time in this window. Level
// 0 means an unbuilt plot, which gets the placeholder title and shows the description. From level
// 1 the title reads like "Name Lv 1" and the description is hidden.
void LocationWindowMenu::UpdateWindow(const LocationInfo& location) {
  currentLocationSelected_ = &location;
  const int level = TownManager::Instance->GetLevelOfLocation(location);
  locationTitleText_->SetText(level > 0 ? fmt::format("{} Lv {}", location.GetName(), level)
                                        : Localize("HomeMenuEmptyPlotName"));
  plotDescriptionText_->SetText(location.GetDescription());
  plotDescriptionText_->SetActive(level <= 0);
  // Both steps read currentLocationSelected_, so they have to come after it is set above.
  ShowMenus(level);
  ShowUpgrade(level);
}

// Button slot and menu entry share one index, and the icon, text and notification lists must be at
// least as long as homeButtons_. Hidden slots are not closed up: at level 2, menus requiring
// levels 1, 3 and 2 show slots 0 and 2 and hide slot 1. Menu entries beyond the last button are
// not shown.
void LocationWindowMenu::ShowMenus(int level) {
  const std::vector<LocationMenu>& menus = currentLocationSelected_->locationMenus;
  for (int index = 0; index < Count(homeButtons_); ++index) {
    // The index test has to come first, since a building may have fewer menus than there are
    // buttons.
    const bool isOffered = HasIndex(menus, index) && menus[index].requiredLevel <= level;
    homeButtons_[index]->SetActive(isOffered);
    if (!isOffered) continue;
    homeButtons_[index]->menuID = menus[index].menuID;
    homeButtons_[index]->Owner().SetName(menus[index].menuID);
    homeButtonIcons_[index]->SetSprite(menus[index].menuIcon);
    homeButtonTexts_[index]->SetKey(menus[index].menuName);
    homeButtonNotifications_[index]->SetActive(IsSomethingWaitingIn(menus[index].menuID));
  }
}

// A null cost means there is no next level to buy. The whole upgrade area is then hidden, and its
// texts and prices keep their former values until a building with a next level is shown.
void LocationWindowMenu::ShowUpgrade(int level) {
  const LocationUpgradeCost* cost = TownManager::Instance->GetNextUpgradeCost(*currentLocationSelected_);
  upgradeBackground_->SetActive(cost != nullptr);
  if (!cost) return;
  // Each language puts the verb and the building's name in its own order.
  const std::string action = Localize(level > 0 ? "GuildBoardMenuUpgradeButton" : "HomeMenuBuildButton");
  const std::string name = currentLocationSelected_->GetName();
  upgradeButtonText_->SetText(Localize("HomeMenuBuildingButton", {{"action", action}, {"location", name}}));
  // The colour is only a hint and does not disable the button. The purchase itself decides when it
  // is pressed.
  upgradeButton_->SetColor(ButtonColor::Allowed(HasEnoughToUpgrade()));
  upgradeCosts_->ShowMaterial(0, cost->material1, cost->material1Cost);
  upgradeCosts_->ShowMaterial(1, cost->material2, cost->material2Cost);
  upgradeCosts_->ShowCurrency(cost->currencyCost);
}

bool LocationWindowMenu::IsLocationAtMaxLevel() const {
  return !TownManager::Instance->GetNextUpgradeCost(*currentLocationSelected_);
}

bool LocationWindowMenu::HasEnoughToUpgrade() const {
  return TownManager::Instance->HasEnoughToUpgradeLocation(*currentLocationSelected_);
}

// The level cap is tested before anything is bought, and a refused purchase leaves here without
// sound or redraw. Whatever follows can therefore count on the new level being in place.
void LocationWindowMenu::ButtonUpgradeLocation() {
  const LocationInfo& location = *currentLocationSelected_;
  if (IsLocationAtMaxLevel() || !TownManager::Instance->BuyLocationUpgrade(location)) return;
  MenuManager::Instance->currencyPanel->UpdatePanel();
  MenuManager::Instance->overviewPanel->UpdatePanel();
  Owner().GetInParents<DistrictMenu>()->UpgradeLocationButton(location);
  // This depends on the building alone and not on the level reached, so every successful purchase
  // for the guildhouse or the storehouse asks for its tutorial.
  if (location.locationID == LocationId::kGuildhouse)
    TutorialManager::Instance->StartTutorial(TutorialId::kTut2BuildStorehouse);
  if (location.locationID == LocationId::kStorehouse)
    TutorialManager::Instance->StartTutorial(TutorialId::kTut3HireAdventurers);
  AudioManager::Instance->PlayButtonPressSound();
}

void LocationWindowMenu::ButtonUpgradeInfo() {
  AudioManager::Instance->PlayButtonPressSound();
  MenuManager::Instance->descriptionMenu->DisplayLocationUpgradeDescription(*currentLocationSelected_);
}

void LocationTitleUnderline::Bind(Binder& bind) {
  bind.Own(titleUnderlineImage_);
  bind.Field("ambience", ambience_);
  bind.Field("baseSprite", baseSprite_);
  bind.Field("titleUnderlineSprites", titleUnderlineSprites_);
}

// State 0 is the resting state with the base picture. OnFrame also calls this to end a run.
void LocationTitleUnderline::OnShown() {
  animState_ = 0;
  titleUnderlineImage_->SetSprite(baseSprite_);
}

// startAnimTimer_ measures the rest and stays above four seconds while the pictures play, while
// animationTimer_ spaces them a tenth of a second apart. It also grows during the rest, so the
// first picture comes as soon as the rest is over.
void LocationTitleUnderline::OnFrame() {
  constexpr float kRestSeconds = 4;
  constexpr float kFrameSeconds = 0.1f;
  // A resting ambience only holds back a new run, and both timers stand still meanwhile. A run
  // that has begun has a state above 0 and plays to its end.
  if (animState_ == 0 && ambience_->IsResting()) return;
  startAnimTimer_ += Time::Delta();
  animationTimer_ += Time::Delta();
  if (animationTimer_ < kFrameSeconds || startAnimTimer_ < kRestSeconds) return;
  animationTimer_ = 0;
  // The state is raised before it is used, so picture 0 of the list is never drawn here. With five
  // pictures a run shows 1, 2, 3 and 4, and state 5 then ends it. A list of one picture or none
  // goes straight back to the base picture.
  if (++animState_ < titleUnderlineSprites_.size())
    return titleUnderlineImage_->SetSprite(titleUnderlineSprites_[animState_]);
  startAnimTimer_ = 0;
  OnShown();
}

}  // namespace qm
