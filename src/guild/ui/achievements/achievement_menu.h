/*
 * Declares a paged screen that is redrawn through UpdateMenu, with one index choosing between the
 * achievement rows and the statistics panel.
 */
#pragma once

#include <vector>

#include "frame/main_menu.h"

namespace qm {

class AchievementButton;
class Label;
class TabRow;

/// Five pages of achievements to claim, and a sixth of the guild's lifetime statistics.
class AchievementMenu : public MainMenu {
 public:
  // Comes right after the achievement categories, 0 to 4, and is also the highest page index.
  static constexpr int statsCategory = 5;

  void Bind(Binder& bind) override;

  void TurnOnMenu() override;
  void TurnOffMenu() { Hide(); }
  void UpdateMenu();

  void ButtonCategory(int category);
  void ButtonNextCategoryLeft();
  void ButtonNextCategoryRight();

 private:
  void ShowAchievements();
  void ShowStatistics();

  std::vector<Ref<AchievementButton>> achievementButtons_;
  std::vector<Ref<Object>> achievementCategoryNotifications_;
  std::vector<Ref<Label>> dataStatsNumberTexts_;
  Ref<TabRow> categoryButtonImages_;
  Ref<Label> titleText_;
  Ref<Object> achievementsList_;
  Ref<Object> totalStatsPanel_;
  // TurnOnMenu does not reset it, so the menu reopens on the last page viewed.
  int currentCategory_ = 0;
};

}  // namespace qm
