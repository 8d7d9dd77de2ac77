/*
 * Draws one achievement as unfinished, claimable or claimed, and pays out its reward. The menu
 * hands each row its achievement through UpdateButton, which stores the pointer that IsClaimable
 * and ButtonPress read later. Completion and claims live in AchievementManager, so the row keeps
 * no progress of its own. A claim ends with a refresh of the whole menu, which draws this row
 * again.
 */
#include "guild/ui/achievements/achievement_button.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/audio/audio_manager.h"
#include "frame/ids/sound_ids.h"
#include "frame/menu_manager.h"
#include "frame/ui/button_color.h"
#include "frame/ui/text_color.h"
#include "guild/achievements/achievement_info.h"
#include "guild/achievements/achievement_manager.h"
#include "guild/ui/achievements/achievement_menu.h"
#include "save/save_file.h"

namespace qm {

void AchievementButton::Bind(Binder& bind) {
  bind.Own(buttonImage_);
  bind.Field("achievementIcon", achievementIcon_);
  bind.Field("achievementNameText", achievementNameText_);
  bind.Field("achievementDescText", achievementDescText_);
  bind.Field("rewardText", rewardText_);
  bind.Field("claimBackground", claimBackground_);
  bind.Field("reward", reward_);
  bind.Handler("ButtonPress", &AchievementButton::ButtonPress);
}

void AchievementButton::UpdateButton(const AchievementInfo* achievement) {
  constexpr float kClaimableIconScale = 64.0f / 48;
  // Stored first because IsClaimable below reads it; the early return for null keeps that call
  // from following a null pointer.
  achievementOnButton_ = achievement;
  SetActive(achievement != nullptr);
  if (!achievement) return;
  const bool isCompleted = AchievementManager::Instance->HasCompletedAchievement(achievement->achievementID);
  const bool isClaimable = IsClaimable();
  Owner().SetName(achievement->achievementID);
  achievementNameText_->SetText(achievement->GetName());
  // Claimable is tested first, since a claimable achievement is also completed and would otherwise
  // turn yellow.
  achievementNameText_->SetColor(isClaimable   ? TextColor::Green()
                                 : isCompleted ? TextColor::Yellow()
                                               : TextColor::White());
  achievementDescText_->SetText(achievement->GetDescription());
  buttonImage_->SetColor(isClaimable   ? ButtonColor::Green()
                         : isCompleted ? ButtonColor::Yellow()
                                       : ButtonColor::Blue());
  achievementIcon_->SetSprite(isCompleted ? achievement->icon : achievement->icon2);
  achievementIcon_->Owner().SetScale(Vec3(isClaimable ? kClaimableIconScale : 1));
  rewardText_->SetText(std::to_string(achievement->GetCurrencyReward()));
  // Hidden only once the reward has been claimed.
  reward_->SetActive(isClaimable || !isCompleted);
  claimBackground_->SetActive(isClaimable);
}

bool AchievementButton::IsClaimable() const {
  const AchievementManager& achievements = *AchievementManager::Instance;
  return achievements.HasCompletedAchievement(achievementOnButton_->achievementID) &&
         !achievements.HasClaimedAchievementReward(achievementOnButton_->achievementID);
}

void AchievementButton::ButtonPress() {
  // The press does nothing for an unfinished or already claimed achievement, so a reward is not
  // paid twice.
  if (!IsClaimable()) return;
  AudioManager::Instance->PlaySound(SoundId::kBuy);
  AchievementManager::Instance->ClaimAchievement(achievementOnButton_->achievementID);
  SaveFile::Instance->inventory.ChangeCurrencyAmount(achievementOnButton_->GetCurrencyReward());
  MenuManager::Instance->achievementMenu->UpdateMenu();
}

}  // namespace qm
