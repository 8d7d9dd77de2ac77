/*
 * Runs the achievements screen, where currentCategory_ decides which page a refresh shows. The
 * category and arrow handlers only set that index and call UpdateMenu, which swaps the list for
 * the statistics panel or back and fills the one on show. Rows and labels are fixed scene objects
 * that are refilled, not created. AchievementButton also calls UpdateMenu after a claim.
 */
#include "guild/ui/achievements/achievement_menu.h"

#include "engine/core/lists.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "frame/audio/audio_manager.h"
#include "frame/ids/song_ids.h"
#include "frame/menu_manager.h"
#include "frame/ui/currency_panel.h"
#include "frame/ui/pager.h"
#include "frame/ui/tab_row.h"
#include "guild/achievements/achievement_info.h"
#include "guild/achievements/achievement_manager.h"
#include "guild/guild_manager.h"
#include "guild/ui/achievements/achievement_button.h"
#include "save/lifetime_counters.h"

namespace qm {

void AchievementMenu::Bind(Binder& bind) {
  bind.Field("achievementButtons", achievementButtons_);
  bind.Field("achievementCategoryNotifications", achievementCategoryNotifications_);
  bind.Field("dataStatsNumberTexts", dataStatsNumberTexts_);
  bind.Field("categoryButtonImages", categoryButtonImages_);
  bind.Field("titleText", titleText_);
  bind.Field("achievementsList", achievementsList_);
  bind.Field("totalStatsPanel", totalStatsPanel_);
  bind.Handler("ButtonCategory", &AchievementMenu::ButtonCategory);
  bind.Handler("ButtonNextCategoryLeft", &AchievementMenu::ButtonNextCategoryLeft);
  bind.Handler("ButtonNextCategoryRight", &AchievementMenu::ButtonNextCategoryRight);
}

void AchievementMenu::TurnOnMenu() {
  MainMenu::TurnOnMenu();
  Show();
  AudioManager::Instance->PlaySong(SongId::kGuild);
  UpdateMenu();
}

void AchievementMenu::UpdateMenu() {
  const bool isStatistics = currentCategory_ == statsCategory;
  achievementsList_->SetActive(!isStatistics);
  totalStatsPanel_->SetActive(isStatistics);
  isStatistics ? ShowStatistics() : ShowAchievements();
  categoryButtonImages_->Select(currentCategory_);
  // A marker's place in the list is its category number, so the order in the scene has to follow
  // AchievementCategory.
  for (int page = 0; page < Count(achievementCategoryNotifications_); ++page) {
    achievementCategoryNotifications_[page]->SetActive(
        AchievementManager::Instance->HasClaimableAchievementsInCategory(static_cast<AchievementCategory>(page)));
  }
  // A claim changes the currency before it calls this method, so the panel is redrawn here.
  MenuManager::Instance->currencyPanel->UpdatePanel();
}

void AchievementMenu::ShowAchievements() {
  const AchievementManager& achievements = *AchievementManager::Instance;
  titleText_->SetText(fmt::format("{} {} / {}", Localize("AchievementMenuTitle"),
                                  achievements.GetNumberOfCompletedAchievements(),
                                  achievements.achievementDatabase.size()));
  // The cast holds because UpdateMenu sends statsCategory to ShowStatistics instead.
  const auto page = achievements.GetAchievementsInCategory(static_cast<AchievementCategory>(currentCategory_));
  for (int row = 0; row < Count(achievementButtons_); ++row) {
    // Rows past the end of the page get null and hide: 4 achievements on 6 rows leave rows 4 and 5
    // hidden.
    achievementButtons_[row]->UpdateButton(HasIndex(page, row) ? page[row] : nullptr);
  }
}

void AchievementMenu::ShowStatistics() {
  titleText_->SetText(Localize("AchievementMenuTotalStats"));
  for (int row = 0; row < Count(kLifetimeCounters); ++row) {
    // Labels follow the order of kLifetimeCounters; at() throws if the scene binds fewer labels
    // than there are counters.
    dataStatsNumberTexts_.at(row)->SetText(GuildManager::Instance->DataGetTotal(kLifetimeCounters[row].member));
  }
}

void AchievementMenu::ButtonCategory(int category) {
  currentCategory_ = category;
  UpdateMenu();
}

// Wraps over statsCategory + 1 = 6 pages, so the statistics page takes part in the cycle.
void AchievementMenu::ButtonNextCategoryLeft() { ButtonCategory(Pager::Wrap(currentCategory_, -1, statsCategory + 1)); }

void AchievementMenu::ButtonNextCategoryRight() { ButtonCategory(Pager::Wrap(currentCategory_, 1, statsCategory + 1)); }

}  // namespace qm
