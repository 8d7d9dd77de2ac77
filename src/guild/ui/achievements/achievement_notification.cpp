/*
 * Shows a pop-up when AchievementManager signals a gained achievement. AchievementNotifications
 * picks one of two sets by the open screen and hands the achievement to that set's next pop-up,
 * which fills itself in, plays a sound and starts its animation. The EndAnimation handler hides
 * the pop-up again, and OnFrame decides which holders stay active.
 */
#include "guild/ui/achievements/achievement_notification.h"

#include <algorithm>

#include "engine/locale/localization.h"
#include "engine/scene/animator.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/audio/audio_manager.h"
#include "frame/ids/menu_ids.h"
#include "frame/ids/sound_ids.h"
#include "frame/menu_info.h"
#include "frame/menu_manager.h"
#include "guild/achievements/achievement_info.h"
#include "guild/achievements/achievement_manager.h"

namespace qm {

void AchievementNotification::Bind(Binder& bind) {
  bind.Own(animator_);
  bind.Field("titleText", titleText_);
  bind.Field("icon", icon_);
  bind.Field("silverIcon", silverIcon_);
  bind.Handler("EndAnimation", &AchievementNotification::EndAnimation);
  bind.Handler("ButtonAchievementsToClaim", &AchievementNotification::ButtonAchievementsToClaim);
}

void AchievementNotification::OnWake() {
  // The achievement is kept by pointer so that its name can be read again in the new language; the
  // AchievementInfo must outlive that use.
  Localization::Current().changed.Connect(*this, [this] {
    if (IsShown() && achievement_) titleText_->SetText(achievement_->GetName());
  });
}

void AchievementNotification::AchievementGained(const AchievementInfo& achievement) {
  achievement_ = &achievement;
  titleText_->SetText(achievement.GetName());
  icon_->SetSprite(achievement.icon);
  silverIcon_->SetSprite(achievement.icon2);
  Show();
  AudioManager::Instance->PlaySound(SoundId::kAchievementGet);
  animator_->Play("start");
}

void AchievementNotification::ButtonAchievementsToClaim() {
  MenuManager& menus = *MenuManager::Instance;
  if (!menus.inASaveFile || menus.currentMenuID == MenuId::kDungeoning ||
      menus.currentMenuID == MenuId::kDungeonResultsMenu)
    return;
  menus.GoToMenu(MenuId::kAchievements);
}

void AchievementNotifications::Bind(Binder& bind) {
  bind.Field("belowPurse", belowPurse_.holder);
  bind.Field("centred", centred_.holder);
  std::vector<Ref<AchievementNotification>> popUps;
  bind.Optional("achievementNotifications", popUps);
  for (Place* place : {&belowPurse_, &centred_}) {
    for (const Ref<AchievementNotification>& popUp : popUps) {
      // The scene gives one flat list; the holder that a pop-up sits inside decides which set it
      // joins.
      if (popUp->Owner().IsInside(*place->holder)) place->achievementNotifications.push_back(popUp);
    }
    // An empty set is reported because the gain handler indexes the list and takes a remainder by
    // its size.
    if (place->achievementNotifications.empty()) bind.Fail("an achievement needs a pop-up to show in");
  }
}

AchievementNotifications::Place& AchievementNotifications::PlaceInUse() {
  const MenuInfo* menu = MenuManager::Instance ? MenuManager::Instance->currentMenu : nullptr;
  return menu && menu->viewCurrencyAmount ? belowPurse_ : centred_;
}

void AchievementNotifications::OnWake() {
  AchievementManager::Instance->achievementGained.Connect(*this, [this](const AchievementInfo& achievement) {
    Place& place = PlaceInUse();
    // The screen may have changed since the last OnFrame, leaving this holder inactive, so it is
    // shown at once.
    place.holder->Show();
    // With three pop-ups the turns run 0, 1, 2, 0, so a fourth achievement reuses the first pop-up
    // even if it is still showing.
    place.achievementNotifications[place.currentAchievementNotification]->AchievementGained(achievement);
    place.currentAchievementNotification =
        (place.currentAchievementNotification + 1) % place.achievementNotifications.size();
  });
}

void AchievementNotifications::OnFrame() {
  const Place& inUse = PlaceInUse();
  for (Place* place : {&belowPurse_, &centred_}) {
    const bool showsOne = std::ranges::any_of(place->achievementNotifications,
                                              [](const Ref<AchievementNotification>& one) { return one->IsActive(); });
    // A set whose screen has closed stays active while one of its pop-ups is up, so changing
    // screens does not cut it short.
    place->holder->SetActive(place == &inUse || showsOne);
  }
}

}  // namespace qm
