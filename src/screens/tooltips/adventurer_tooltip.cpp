/*
 * Sums up one character in a tooltip: name, race, main stats and skills. ShowAdventurer rebuilds
 * both lists from the character's present values, and each list clears its row pool before it
 * takes rows again, so the same call serves to open the tooltip and to refresh it. The stat and
 * skill databases set the order of the rows.
 */
#include "screens/tooltips/adventurer_tooltip.h"

#include <algorithm>

#include "characters/character.h"
#include "characters/definitions/race_info.h"
#include "characters/definitions/skill_database.h"
#include "characters/definitions/stat_database.h"
#include "characters/ui/stat_texts.h"
#include "engine/core/number_format.h"
#include "engine/locale/localization.h"
#include "engine/render/text/rich_text.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "items/ui/equipment/equipment_menu_stat.h"

namespace qm {
namespace {

// Keeps the experience text to nine digits; the bar is worked out from the uncapped numbers.
constexpr int64_t kMostExpShown = 999'999'999;

// The division drops the remainder, so 1999 reads 1K. Exactly 1000 is still written out in full.
std::string InThousands(int points) {
  return points > 1000 ? fmt::format("{}K", points / 1000) : std::to_string(points);
}

// Normal stats show as whole numbers, the others with at most one decimal. Percent stats are held
// as fractions, so a total of 0.125 becomes 12.5%.
std::string BriefTotal(const Character& member, const StatInfo& stat) {
  if (stat.statDisplayType == StatDisplayType::Normal) return FormatNumber(member.GetTotalStatInt(stat.statID), "0");
  const float total = member.GetTotalStatFloat(stat.statID);
  return stat.statDisplayType == StatDisplayType::Percent ? FormatNumber(total * 100, "0.#") + "%"
                                                          : FormatNumber(total, "0.#");
}

}  // namespace

void ShortformSkillLevelDisplay::Bind(Binder& bind) {
  bind.Field("skillIcon", skillIcon_);
  bind.Field("skillLevelText", skillLevelText_);
  bind.Field("skillExpLeftText", skillExpLeftText_);
  bind.Field("expBar", expBar_);
}

void ShortformSkillLevelDisplay::UpdateSkill(const Sprite& icon, std::string_view skillLevel,
                                             std::string_view skillExpLeft, float expBarFillAmount, Color expBarColor) {
  skillIcon_->SetSprite(icon);
  skillLevelText_->SetText(skillLevel);
  skillExpLeftText_->SetText(skillExpLeft);
  expBar_->SetFill(expBarFillAmount);
  expBar_->SetColor(expBarColor);
}

void AdventurerTooltip::Bind(Binder& bind) {
  bind.Field("adventurerNameText", adventurerNameText_);
  bind.Field("adventurerRaceIcon", adventurerRaceIcon_);
  adventurerStats_.Bind(bind, "adventurerStats");
  adventurerSkills_.Bind(bind, "adventurerSkills");
  bind.Field("adventurerSkillExpBarColor", adventurerSkillExpBarColor_);
  bind.Field("topLevelBarColor", topLevelBarColor_);
}

void AdventurerTooltip::ShowAdventurer(const Character& member) {
  Show();
  // Escaped because a name that contains a tag would otherwise be read as formatting.
  adventurerNameText_->SetText(EscapeRichText(member.characterName));
  adventurerRaceIcon_->SetSprite(member.Race().raceIcon);
  ShowStats(member);
  ShowSkills(member);
}

void AdventurerTooltip::ShowStats(const Character& member) {
  adventurerStats_.Clear();
  adventurerStats_.Next().UpdateStat(Localize("StatExpeditionPowerName"), InThousands(member.totalExpeditionPoints));
  for (const StatInfo* stat : StatDatabase::Instance->statDatabaseList) {
    if (stat->statGroup != StatGroup::MainStat || !stat->displayInItemDescriptions) continue;
    // The cap is judged by the float total, even where the row shows a whole number.
    adventurerStats_.Next().UpdateStat(stat->GetName(), BriefTotal(member, *stat), 0,
                                       IsShownAsCapped(*stat, member.GetTotalStatFloat(stat->statID)));
  }
}

void AdventurerTooltip::ShowSkills(const Character& member) {
  adventurerSkills_.Clear();
  for (const SkillInfo* skill : SkillDatabase::Instance->skillDatabaseList) {
    const int level = member.GetSkillLevel(skill->skillID);
    const std::string levelText = fmt::format("Lv {}", level);
    ShortformSkillLevelDisplay& row = adventurerSkills_.Next();
    // At the top level there is no next level to measure, so the bar is simply full and the
    // experience is never asked for.
    if (level >= skill->maxLevel) {
      row.UpdateSkill(skill->skillIcon, levelText, "", 1, topLevelBarColor_);
      continue;
    }
    const int exp = member.GetSkillExp(skill->skillID);
    const int needed = member.GetSkillExpNeeded(skill->skillID);
    // Subtracting in 64 bits cannot overflow. With 500 needed and 620 gained the result is -120,
    // which shows as 0.
    const int64_t left = std::clamp<int64_t>(int64_t{needed} - exp, 0, kMostExpShown);
    row.UpdateSkill(skill->skillIcon, levelText, FormatNumber(left, "0"), GetExpBarFill(exp, needed),
                    adventurerSkillExpBarColor_);
  }
}

}  // namespace qm
