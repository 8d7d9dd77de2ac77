/*
 * Writes a monster's summary from two sources: the guild's knowledge, which decides what may be
 * shown, and a character, which supplies the figures. ShowMonster works out the knowledge once and
 * passes it on, so the name, defeats, bonus and stats agree with each other. The stat lines are
 * driven by a table whose rows pair by position with the scene's two lists of labels. A given
 * specimen is read as it is; without one, a sample monster is made for the occasion.
 */
#include "screens/compendium/monster_summary.h"

#include <array>

#include "characters/character.h"
#include "characters/character_maker.h"
#include "characters/definitions/stat_info.h"
#include "characters/ids/stat_ids.h"
#include "engine/core/lists.h"
#include "engine/core/number_format.h"
#include "engine/core/utf8.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/ui/text_color.h"
#include "screens/compendium/monster_knowledge.h"

namespace qm {
namespace {

// How a row's figure is read and written: the first two come from the character itself, the other
// two from a stat, as a whole number or as a percentage.
enum class MonsterFigure { Power, Level, Whole, Percent };

// One line of the stat list. The statID stays empty for Power and Level, which FigureOf answers
// before it would look at it; knownFrom is the lowest knowledge level that uncovers the line.
struct MonsterStatRow {
  std::string_view nameKey;
  MonsterFigure figure;
  std::string_view statID;
  int knownFrom;
};

// Row n fills label n, so moving a row moves its line on screen, and a new row needs a new label
// in both lists. The lowest knownFrom is 1, so at level 0 each line is hidden. At level 2 the
// melee attack and accuracy are shown, but the speed and critical chance beside them wait for
// level 3.
constexpr std::array<MonsterStatRow, 21> kMonsterStatRows = {{
    {"StatExpeditionPowerName", MonsterFigure::Power, {}, 1},
    {"SkillLevelName", MonsterFigure::Level, {}, 5},
    {"StatMaximumLifeName", MonsterFigure::Whole, StatId::kMaximumLife, 1},
    {"StatMaximumBarrierName", MonsterFigure::Whole, StatId::kMaximumBarrier, 1},
    {"StatMeleeAttackName", MonsterFigure::Whole, StatId::kMeleeAttack, 2},
    {"StatMeleeAccuracyName", MonsterFigure::Whole, StatId::kMeleeAccuracy, 2},
    {"StatMeleeSpeedBonusName", MonsterFigure::Percent, StatId::kMeleeSpeedBonus, 3},
    {"StatMeleeCritChanceName", MonsterFigure::Percent, StatId::kMeleeCritChance, 3},
    {"StatMagicPowerName", MonsterFigure::Whole, StatId::kMagicPower, 2},
    {"StatMagicAccuracyName", MonsterFigure::Whole, StatId::kMagicAccuracy, 2},
    {"StatMagicSpeedBonusName", MonsterFigure::Percent, StatId::kMagicSpeedBonus, 3},
    {"StatMagicCritChanceName", MonsterFigure::Percent, StatId::kMagicCritChance, 3},
    {"StatAgilityName", MonsterFigure::Whole, StatId::kAgility, 4},
    {"StatPhysicalDefenseName", MonsterFigure::Whole, StatId::kPhysicalDefense, 4},
    {"StatMagicalDefenseName", MonsterFigure::Whole, StatId::kMagicalDefense, 4},
    {"StatAilmentResistanceName", MonsterFigure::Percent, StatId::kAilmentResistance, 4},
    {"StatControlResistanceName", MonsterFigure::Percent, StatId::kControlResistance, 4},
    {"StatLifeStealName", MonsterFigure::Whole, StatId::kLifeSteal, 5},
    {"StatBarrierStealName", MonsterFigure::Whole, StatId::kBarrierSteal, 5},
    {"StatThornsName", MonsterFigure::Percent, StatId::kThorns, 5},
    {"StatReflectName", MonsterFigure::Percent, StatId::kReflect, 5},
}};

std::string FigureOf(const Character& specimen, const MonsterStatRow& row) {
  if (row.figure == MonsterFigure::Power) return FormatNumber(specimen.totalExpeditionPoints, "0");
  if (row.figure == MonsterFigure::Level) return FormatNumber(specimen.GetOverallLevel(), "0");
  if (row.figure == MonsterFigure::Whole) return FormatNumber(specimen.GetTotalStatInt(row.statID), "0");
  // Percentages are stored as fractions: 0.125 is written as "12.5%".
  return FormatNumber(specimen.GetTotalStatFloat(row.statID) * 100, "0.0") + "%";
}

// Expects a monster that has a bonus stat, which ShowGuildBonus checks before it calls.
std::string GuildBonusText(const MonsterInfo& monster, const MonsterKnowledge& known) {
  if (!known.HasMet()) return "+??????????????";
  const StatInfo& stat = *monster.statDefeatBonus;
  // The bonus grows with the level, not with each defeat. A step of 0.005 at level 3 makes 0.015,
  // written as "+1.5%"; a monster that was met but is still at level 0 shows a bonus of zero.
  const float amount = monster.statPerDefeatBonus * static_cast<float>(known.level);
  // Half a percent is a common step, which whole numbers would misstate.
  const std::string figure = stat.statDisplayType == StatDisplayType::Percent ? FormatNumber(amount * 100, "0.#") + "%"
                                                                              : FormatNumber(amount, "0");
  return Concat("+", figure, " ", stat.GetName());
}

}  // namespace

void MonsterSummary::Bind(Binder& bind) {
  bind.Field("monsterNameText", monsterNameText_);
  bind.Field("monsterImageIcon", monsterImageIcon_);
  bind.Field("monstersDefeatedText", monstersDefeatedText_);
  bind.Field("monsterDefeatedUpgradeText", monsterDefeatedUpgradeText_);
  bind.Field("monsterDefeatedAmountBar", monsterDefeatedAmountBar_);
  bind.Field("monsterDefeatThresholdPips", monsterDefeatThresholdPips_);
  bind.Field("monsterStatNameTexts", monsterStatNameTexts_);
  bind.Field("monsterStatNumberTexts", monsterStatNumberTexts_);
  bind.Field("unlitPipColor", unlitPipColor_);
  bind.Field("unmetTint", unmetTint_);
  bind.Field("bonusOnOneLine", bonusOnOneLine_);
}

// Null for the specimen is allowed and means a sample.
void MonsterSummary::ShowMonster(const MonsterInfo& monster, const Character* specimen) {
  const MonsterKnowledge known = MonsterKnowledge::Of(monster);
  monsterNameText_->SetText(Utf8::Uppercased(known.Name(monster)));
  monsterImageIcon_->SetSprite(monster.raceIcon);
  // Without an unmetTint_ the colour is left alone. With one, white is set again for a met
  // monster, because the same picture may still carry the tint of the monster shown before.
  if (unmetTint_) monsterImageIcon_->SetColor(known.HasMet() ? Color{1, 1, 1, 1} : *unmetTint_);
  ShowDefeats(known);
  ShowGuildBonus(monster, known);
  // The sample is null just when a specimen was given, so the next line follows whichever of the
  // two exists.
  const CharacterPtr sample = specimen ? nullptr : CharacterMaker::Instance->CreateSampleMonster(monster);
  ShowStats(specimen ? *specimen : *sample, known.level);
}

// The text gives the raw count, which may pass the goal, while the bar uses the capped progress:
// 120 of 100 reads "120/100" beside a full bar.
void MonsterSummary::ShowDefeats(const MonsterKnowledge& known) {
  monstersDefeatedText_->SetText(Labelled(Localize("DescriptionMenuMonsterInfoDefeated"),
                                          fmt::format("{}/{}", known.defeats, known.defeatsToComplete)));
  monsterDefeatedAmountBar_->SetFill(known.progress);
  monsterDefeatedAmountBar_->SetColor(known.IsComplete() ? TextColor::Yellow() : TextColor::White());
  // A pip lights for each level reached: level 3 lights pips 0, 1 and 2. Levels beyond the number
  // of pips change nothing here.
  for (int pip = 0; pip < Count(monsterDefeatThresholdPips_); ++pip) {
    monsterDefeatThresholdPips_[pip]->SetColor(pip < known.level ? TextColor::Yellow() : unlitPipColor_);
  }
}

// A monster without a bonus stat hides the line. The active state is set on both paths, so the
// line comes back for the next monster that has one.
void MonsterSummary::ShowGuildBonus(const MonsterInfo& monster, const MonsterKnowledge& known) {
  monsterDefeatedUpgradeText_->SetActive(monster.statDefeatBonus != nullptr);
  if (!monster.statDefeatBonus) return;
  monsterDefeatedUpgradeText_->SetText(Concat(GuildBonusText(monster, known), bonusOnOneLine_ ? " " : "\n<size=16>",
                                              Localize("DescriptionMenuMonsterInfoToAllGuildMembers")));
}

void MonsterSummary::ShowStats(const Character& specimen, int knowledgeLevel) {
  for (int line = 0; line < Count(kMonsterStatRows); ++line) {
    const MonsterStatRow& row = kMonsterStatRows[line];
    const bool isKnown = knowledgeLevel >= row.knownFrom;
    // The name is hidden along with the number, so a covered line does not tell which stat it
    // holds. The at() calls throw if the scene gives fewer labels than there are rows.
    monsterStatNameTexts_.at(line)->SetText(isKnown ? Localize(row.nameKey) : "?????");
    monsterStatNumberTexts_.at(line)->SetText(isKnown ? FigureOf(specimen, row) : "?????");
  }
}

}  // namespace qm
