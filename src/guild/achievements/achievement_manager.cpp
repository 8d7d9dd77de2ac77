/*
 * Joins the fixed achievement definitions with the progress in the open save. The definitions are
 * loaded once into a list and an id lookup, while completed and claimed ids live in `SaveFile`, so
 * every query reads the save afresh. Completing or claiming notes the id there first and raises
 * signals only if it was new.
 */
#include "guild/achievements/achievement_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/data/definitions.h"
#include "frame/extensions.h"
#include "frame/menu_manager.h"
#include "save/save_file.h"
#include "save/tally.h"

namespace qm {

int AchievementInfo::GetCurrencyReward() const {
  // A base reward of 100 at a rate of 1.5 pays 150.
  return Extensions::ToRoundedCappedInt(static_cast<float>(rewardCurrency) * SaveFile::Instance->worldCurrencyRate);
}

void AchievementManager::OnWake() {
  Singleton::OnWake();
  InitializeAchievements();
}

void AchievementManager::InitializeAchievements() {
  // The exchange returns the old flag, so only the first call loads and repeated calls do nothing.
  if (std::exchange(hasInitializedBefore_, true)) return;
  achievementDatabase = Definitions::Current().All<AchievementInfo>();
  // List and lookup share the same pointers, which are borrowed from `Definitions` and not freed
  // here.
  for (const AchievementInfo* one : achievementDatabase) achievementDatabaseDictionary_[one->achievementID] = one;
}

const AchievementInfo* AchievementManager::GetAchievement(std::string_view achievementID) const {
  // `Find` gives a pointer to the stored pointer, hence the dereference.
  if (const auto* achievement = achievementDatabaseDictionary_.Find(achievementID)) return *achievement;
  Log::Info("achievement: {} not found", achievementID);
  return nullptr;
}

void AchievementManager::CompleteAchievement(std::string_view achievementID) {
  const MenuManager& menus = *MenuManager::Instance;
  // This must precede any use of the save, as progress counts only inside an open game.
  if (!menus.inASaveFile || menus.IsOnTitleScreen()) return;
  // An id already noted stops here, so the pop-up is not repeated.
  if (!Tally::Note(SaveFile::Instance->achievementsCompleted, achievementID)) return;
  // An unknown id is still recorded and still raises the change signal; it only gets no pop-up.
  if (const AchievementInfo* achievement = GetAchievement(achievementID)) DisplayAchievementNotification(*achievement);
  achievementsChanged.Raise();
}

bool AchievementManager::HasCompletedAchievement(std::string_view achievementID) const {
  return Contains(SaveFile::Instance->achievementsCompleted, achievementID);
}

void AchievementManager::ClaimAchievement(std::string_view achievementID) {
  // Completion is not checked here, so callers should ask `HasCompletedAchievement` first. A
  // second claim raises nothing.
  if (Tally::Note(SaveFile::Instance->achievementsRewardsClaimed, achievementID)) achievementsChanged.Raise();
}

bool AchievementManager::HasClaimedAchievementReward(std::string_view achievementID) const {
  return Contains(SaveFile::Instance->achievementsRewardsClaimed, achievementID);
}

void AchievementManager::DisplayAchievementNotification(const AchievementInfo& achievement) {
  achievementGained.Raise(achievement);
}

std::vector<const AchievementInfo*> AchievementManager::GetAchievementsInCategory(AchievementCategory category) const {
  std::vector<const AchievementInfo*> page;
  // The page keeps the order of the database.
  for (const AchievementInfo* one : achievementDatabase) {
    if (one->achievementCategory == category) page.push_back(one);
  }
  return page;
}

bool AchievementManager::IsClaimable(const AchievementInfo& achievement) const {
  return HasCompletedAchievement(achievement.achievementID) && !HasClaimedAchievementReward(achievement.achievementID);
}

int AchievementManager::GetNumberOfCompletedAchievements() const {
  // Counting over the database, not the save's list, leaves out saved ids that have no definition.
  return static_cast<int>(std::ranges::count_if(
      achievementDatabase, [this](const AchievementInfo* one) { return HasCompletedAchievement(one->achievementID); }));
}

int AchievementManager::GetNumberOfClaimableAchievements() const {
  return static_cast<int>(
      std::ranges::count_if(achievementDatabase, [this](const AchievementInfo* one) { return IsClaimable(*one); }));
}

bool AchievementManager::HasClaimableAchievementsInCategory(AchievementCategory category) const {
  return std::ranges::any_of(achievementDatabase, [&](const AchievementInfo* one) {
    // The cheap category test comes first and spares the searches through the save.
    return one->achievementCategory == category && IsClaimable(*one);
  });
}

}  // namespace qm
