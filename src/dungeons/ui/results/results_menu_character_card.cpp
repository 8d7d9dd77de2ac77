/*
 * Draws one character's results by comparing the roster member as they are now with the values
 * noted before the expedition. UpdateCard finds the member by id, writes level, life, barrier and
 * points with their gains, and hands over to UpdateSkills, which fills one row for each skill that
 * earned experience. Because the present values are read at drawing time, the gains are
 * differences and not stored amounts.
 */
#include "dungeons/ui/results/results_menu_character_card.h"

#include <algorithm>

#include "characters/character.h"
#include "characters/definitions/skill_database.h"
#include "characters/definitions/skill_info.h"
#include "characters/ids/stat_ids.h"
#include "characters/ui/portraits/character_face_display.h"
#include "dungeons/expeditions/expedition_data.h"
#include "engine/locale/localization.h"
#include "engine/render/text/rich_text.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/tinted_text.h"
#include "frame/ui/text_color.h"
#include "save/save_file.h"

namespace qm {
namespace {

constexpr int64_t kLargestGainShown = 99'999;
constexpr int kMostExpShown = 9'999'999;

// Subtracts in 64 bits, so distant values cannot overflow, then limits the result: 120 after 100
// gives 20, 90 after 100 gives 0, and gains above 99,999 are shown as that.
int64_t ShownGain(int now, int before) { return std::clamp<int64_t>(int64_t{now} - before, 0, kLargestGainShown); }

// Puts the tinted gain straight after the value, as in 120+20. A loss or no change leaves the
// value alone.
std::string WithGain(int now, int before) {
  const int64_t gain = ShownGain(now, before);
  return gain > 0 ? Concat(std::to_string(now), Tinted(TextColorId::kGain, Concat("+", std::to_string(gain))))
                  : std::to_string(now);
}

}  // namespace

void ResultsMenuSkillIncrease::Bind(Binder& bind) {
  bind.Field("skillLevelText", levelText_);
  bind.Field("expGainedText", expGainedText_);
  bind.Field("expBar", expBar_);
  bind.Field("skillIcon", skillIcon_);
}

void ResultsMenuSkillIncrease::UpdatePanel(const SkillInfo& skill, int currentLevel, int expGained, float expCurrent,
                                           float expNeeded, int levelUps) {
  const std::string leveledUpString = levelUps > 0 ? fmt::format("+{}", levelUps) : "";
  levelText_->SetText(JoinNonEmpty({Localize("SkillLevelName"), std::to_string(currentLevel), leveledUpString}));
  levelText_->SetColor(levelUps > 0 ? TextColor::Green() : TextColor::White());
  // At least 1 is shown, so a row for a skill with 0 gained still reads +1.
  expGainedText_->SetText(fmt::format("+{}", std::clamp(expGained, 1, kMostExpShown)));
  // The filled share of the bar: 30 of 120 needed gives 0.25.
  expBar_->SetFill(expCurrent / expNeeded);
  skillIcon_->SetSprite(skill.skillIcon);
}

void ResultsMenuCharacterCard::Bind(Binder& bind) {
  bind.Field("statusObjects", statusObjects_);
  bind.Field("faceDisplay", faceDisplay_);
  bind.Field("nameText", nameText_);
  bind.Field("levelText", levelText_);
  bind.Field("lifeAmountText", lifeAmountText_);
  bind.Field("barrierAmountText", barrierAmountText_);
  bind.Field("epGainedText", epGainedText_);
  bind.Field("dpsPanelRoot", dpsPanelRoot_);
  bind.Field("dpsText", dpsText_);
  bind.Field("skillIncreases", skillIncreases_);
}

void ResultsMenuCharacterCard::UpdateCard(const ExpeditionPartyCharacterData* data, bool showDamage) {
  // Null covers two cases, an empty slot and a character no longer found in the roster. Both hide
  // the card and return before the data is read.
  const CharacterPtr member = data ? SaveFile::Instance->GetCharacterInRoster(data->characterID) : nullptr;
  statusObjects_->SetActive(member != nullptr);
  if (!member) return;
  faceDisplay_->GetCharactersFace(*member);
  // Escaped so that markup characters in a name appear as plain text and do not restyle the label.
  nameText_->SetText(EscapeRichText(member->characterName));
  levelText_->SetText(Localize("DungeoningMenuMasteryLevel",
                               {{"x1", WithGain(member->GetOverallLevel(), data->levelBeforeExpedition)}}));
  lifeAmountText_->SetText(WithGain(member->GetTotalStatInt(StatId::kMaximumLife), data->lifeBeforeExpedition));
  barrierAmountText_->SetText(
      WithGain(member->GetTotalStatInt(StatId::kMaximumBarrier), data->barrierBeforeExpedition));
  const int64_t epGain = ShownGain(member->totalExpeditionPoints, data->epBeforeExpedition);
  epGainedText_->SetText(epGain > 0 ? Localize("DungeonSelectMenuPoints", {{"x", fmt::format("+{}", epGain)}}) : "");
  dpsPanelRoot_->SetActive(showDamage);
  dpsText_->SetText(member->GetAverageDPSString());
  UpdateSkills(*member, *data);
}

// Fills the rows in the order of the experience totals. When there are more skills than rows, the
// rest are left out; when there are fewer, the spare rows are hidden, so a reused card keeps none
// from another character.
void ResultsMenuCharacterCard::UpdateSkills(const Character& member, const ExpeditionPartyCharacterData& data) {
  auto row = skillIncreases_.begin();
  for (const auto& [skillID, expGained] : data.skillExpTotals) {
    if (row == skillIncreases_.end()) break;
    const int level = member.GetSkillLevel(skillID);
    // Null when no level was noted at the start, which then counts as no level-ups. A noted 3 and
    // a present 5 give 2.
    const int* startingLevel = data.startingSkillLevels.Find(skillID);
    (*row)->Show();
    (*row++)->UpdatePanel(
        *SkillDatabase::Instance->GetSkill(skillID), level, expGained, static_cast<float>(member.GetSkillExp(skillID)),
        static_cast<float>(member.GetSkillExpNeeded(skillID)), startingLevel ? level - *startingLevel : 0);
  }
  for (; row != skillIncreases_.end(); ++row) (*row)->Hide();
}

}  // namespace qm
