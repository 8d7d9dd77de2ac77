#pragma once

#include <string_view>
#include <vector>

#include "engine/core/ordered_table.h"
#include "engine/core/signal.h"
#include "frame/singleton.h"
#include "guild/achievements/achievement_info.h"

namespace qm {

/// Records which achievements the open game has completed and which of their rewards were taken.
class AchievementManager : public Singleton<AchievementManager> {
 public:
  std::vector<const AchievementInfo*> achievementDatabase;  // in the order of the pages

  /// Asks for the pop-up of an achievement that was just completed.
  Signal<const AchievementInfo&> achievementGained;
  /// The number of rewards waiting to be claimed may have changed.
  Signal<> achievementsChanged;

  void OnWake() override;
  void InitializeAchievements();

  /// Null for an unknown id.
  const AchievementInfo* GetAchievement(std::string_view achievementID) const;
  /// Safe to call whenever the condition holds: it acts once, and only in an open game.
  void CompleteAchievement(std::string_view achievementID);
  bool HasCompletedAchievement(std::string_view achievementID) const;
  /// Marks the reward as taken; the caller pays it.
  void ClaimAchievement(std::string_view achievementID);
  bool HasClaimedAchievementReward(std::string_view achievementID) const;
  void DisplayAchievementNotification(const AchievementInfo& achievement);

  std::vector<const AchievementInfo*> GetAchievementsInCategory(AchievementCategory category) const;
  int GetNumberOfCompletedAchievements() const;
  int GetNumberOfClaimableAchievements() const;
  bool HasClaimableAchievementsInCategory(AchievementCategory category) const;

 private:
  bool IsClaimable(const AchievementInfo& achievement) const;

  bool hasInitializedBefore_ = false;
  OrderedTable<const AchievementInfo*> achievementDatabaseDictionary_;
};

}  // namespace qm
