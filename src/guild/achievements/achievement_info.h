/*
 * Describes an achievement as data filled once by `Read`, with its texts held for `Localize` and
 * its reward scaled by the open save.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/core/sprite.h"

namespace qm {

class RecordReader;

enum class AchievementCategory { PageOne, PageTwo, PageThree, PageFour, PageFive };
// A new category must be added to this list as well as to the enum.
QM_ENUM_NAMES(AchievementCategory, PageOne, PageTwo, PageThree, PageFour, PageFive);

/// A milestone with a currency reward.
struct AchievementInfo {
  static constexpr std::string_view kKind = "achievement";

  Sprite icon;   // once completed
  Sprite icon2;  // until then
  std::string achievementID;
  std::string achievementName;
  std::string achievementDescription;
  AchievementCategory achievementCategory = AchievementCategory::PageOne;
  // The base amount; `GetCurrencyReward` multiplies it by the save's currency rate.
  int rewardCurrency = 0;

  void Read(RecordReader& in);

  std::string GetName() const;
  std::string GetDescription() const;
  int GetCurrencyReward() const;
};

}  // namespace qm
