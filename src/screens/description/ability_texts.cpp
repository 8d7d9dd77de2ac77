/// The text of an ability, with its figures for one character.

#include <algorithm>

#include "characters/character.h"
#include "characters/definitions/race_info.h"
#include "characters/definitions/stat_info.h"
#include "combat/abilities/ability_database.h"
#include "combat/abilities/ability_info.h"
#include "combat/battle/battle_manager.h"
#include "combat/cards/character_card.h"
#include "engine/core/number_format.h"
#include "engine/core/strings.h"
#include "engine/core/utf8.h"
#include "engine/locale/localization.h"
#include "frame/tinted_text.h"
#include "items/equip_type_info.h"
#include "screens/description/description_texts.h"
#include "screens/description/text_lines.h"

namespace qm {
namespace {

// The limit counts names after a fist and knuckle pair has been merged, so five types that include
// both still give four names and are listed. Each count up to the limit asks for its own text key
// in EquipTypesText, so raising it needs a new text as well.
constexpr size_t kMostEquipTypesNamed = 4;

constexpr std::pair<PowerScaleStat, std::string_view> kScalingNameKeys[] = {
    {PowerScaleStat::MeleeAttack, "StatMeleeAttackName"},
    {PowerScaleStat::MagicPower, "StatMagicPowerName"},
    {PowerScaleStat::MaximumLife, "StatMaximumLifeName"},
    {PowerScaleStat::MaximumBarrier, "StatMaximumBarrierName"},
    {PowerScaleStat::Level, "SkillLevelName"},
    {PowerScaleStat::PhysicalDefense, "StatPhysicalDefenseName"},
    {PowerScaleStat::MagicalDefense, "StatMagicalDefenseName"},
    {PowerScaleStat::Agility, "StatAgilityName"},
};

// Searches the table from the top and returns the localized name. A stat without a row gives an
// empty string, so a new scaling stat needs a row to be named.
std::string ScalingName(PowerScaleStat stat) {
  for (const auto& [scaling, key] : kScalingNameKeys) {
    if (scaling == stat) return Localize(key);
  }
  return "";
}

// Writes the label, the finished amount and, in muted colour, the multiplier with its stat. The
// amount is not worked out here: with amount 30 and base 1.5 the line reads as 30, then x1.5 and
// the stat name in brackets. The size tag affects only the x.
void AddScaledFigure(TextLines& lines, std::string_view key, int amount, float base, std::string_view statName) {
  lines.Add("{} {} {}", Tinted(TextColorId::kFigure, Localize(key)), amount,
            Tinted(TextColorId::kMuted, Concat("(<size=15>x</size>", FormatNumber(base), " ", statName, ")")));
}

// Power and accuracy are left out when they have nothing to show, while the delay line is always
// written.
void AddFigures(TextLines& lines, const AbilityInfo& ability, const Character& character) {
  if (ability.basePower > 0) {
    AddScaledFigure(lines, "DescriptionMenuAbilityInfoPower", ability.GetPower(character), ability.basePower,
                    ScalingName(ability.powerScaleStat));
  }
  // Unlike power, which is tested by its base value, accuracy is tested by the result for this
  // character, so the line also goes when the character's figure comes to zero or less.
  if (const int accuracy = ability.GetAccuracy(character); accuracy > 0) {
    const bool magic = ability.accuracyStat == AccuracyStat::MagicAccuracy;
    AddScaledFigure(lines, "DescriptionMenuAbilityInfoAccuracy", accuracy, ability.baseAccuracy,
                    Localize(magic ? "StatMagicAccuracyName" : "StatMeleeAccuracyName"));
  }

  const std::string delay = FormatNumber(ability.GetDelay(character), "0.#");
  const bool magic = ability.speedBonusStat == SpeedBonusStat::MagicSpeedBonus;
  const std::string speedStat = Localize(magic ? "StatMagicSpeedBonusName" : "StatMeleeSpeedBonusName");
  // The character's own delay comes first and the base delay follows in plain brackets. A basic
  // weapon attack ends there; other abilities also name the speed stat chosen above.
  lines.Add("{} {} ({}){}", Tinted(TextColorId::kFigure, Localize("DescriptionMenuAbilityInfoDelay")),
            Localize("DescriptionMenuAbilityInfoDelaySeconds", {{"x", delay}}),
            FormatNumber(ability.GetBaseDelay(character), "0.#"),
            ability.basicWeaponAttack ? "" : Concat(" ", Tinted(TextColorId::kMuted, Concat("(", speedStat, ")"))));
}

// The blank line belongs to this section, so an ability that raises no skill leaves no gap. The
// `half` flag is only handed on to GetExp, and the amount that comes back is printed as it is.
void AddExperience(TextLines& lines, const AbilityInfo& ability, const Character& character) {
  if (!ability.skillIncreases.empty()) lines.AddBlank();
  for (const auto& [skill, half] : ability.skillIncreases) {
    const std::string amount = std::to_string(ability.GetExp(character, skill->skillID, half));
    lines.Add("{}",
              Tinted(TextColorId::kExperience, Localize("DescriptionMenuAbilityInfoGrantsExpUse",
                                                        {{"skillExp", amount}, {"skillName", skill->GetName()}})));
  }
}

/// Bare fists and knuckles are named together, as one choice.
std::string EquipTypesText(const std::vector<const EquipTypeInfo*>& types) {
  // The search compares the text key and not the translated name, so the pairing works in every
  // language. It reads displayName through each pointer, so the list must hold no null entries.
  const auto fist = std::ranges::find(types, "EquipTypeNameFist", &EquipTypeInfo::displayName);
  const auto knuckle = std::ranges::find(types, "EquipTypeNameKnuckle", &EquipTypeInfo::displayName);
  const bool paired = fist != types.end() && knuckle != types.end();
  std::vector<std::string> names;
  // The merged name stands where the fist stands, whichever of the two comes first. With a sword,
  // a fist and a knuckle in the list, the knuckle is skipped and two names remain: the sword, and
  // fist/knuckle.
  for (auto type = types.begin(); type != types.end(); ++type) {
    if (paired && type == knuckle) continue;
    names.push_back((*type)->GetName() + (paired && type == fist ? "/" + (*knuckle)->GetName() : ""));
  }
  if (names.size() > kMostEquipTypesNamed) return "";

  // The number of names picks the sentence: two names ask for the key that ends in 2. The caller
  // skips an empty list, so a key ending in 0 is not asked for.
  std::string text = Localize(fmt::format("DescriptionMenuAbilityInfoEquipTypeReq{}", names.size()));
  // Placeholders count from 1 while the list counts from 0, so names[0] fills {weapontype1}. The
  // doubled braces in the format string come out as single ones.
  for (size_t place = 0; place < names.size(); ++place) {
    text = Replaced(text, fmt::format("{{weapontype{}}}", place + 1), names[place]);
  }
  return text;
}

// Leaves before the heading is written, so an ability without requirements does not get a bare
// heading. A new kind of requirement has to be added to this test too.
void AddRequirements(TextLines& lines, const AbilityInfo& ability, const Character& character) {
  if (ability.skillRequirements.empty() && ability.requiredEquipTypes.empty() && !ability.requiredRace) return;
  lines.Add("\n{}", Localize("DescriptionMenuAbilityInfoRequires"));
  if (!ability.skillRequirements.empty()) {
    // front() is undefined on an empty list, so this depends on the check just above.
    const auto& [skill, level] = ability.skillRequirements.front();
    const std::string needed = Localize("DescriptionMenuAbilityInfoRequiredSkill",
                                        {{"skillName", skill->GetName()}, {"skillLevel", std::to_string(level)}});
    // The character's present level follows in brackets, so a need for level 20 at level 14 ends
    // in (14).
    lines.AddRequirement(ability.MeetsSkillRequirements(character),
                         fmt::format("{} ({})", needed, character.GetSkillLevel(skill->skillID)));
  }
  if (!ability.requiredEquipTypes.empty()) {
    lines.AddRequirement(ability.MeetsWeaponRequirements(character), EquipTypesText(ability.requiredEquipTypes));
  }
  if (ability.requiredRace) {
    lines.AddRequirement(
        ability.MeetsRaceRequirements(character),
        Localize("DescriptionMenuAbilityInfoRaceRequired", {{"raceName", ability.requiredRace->GetName()}}));
  }
}

// Adds a line per enemy card, but only during a battle and only for abilities not aimed at allies
// or at the user. The manager is dereferenced before the battle test, so it must exist outside
// battles too.
void AddHitChances(TextLines& lines, const AbilityInfo& ability, const Character& character) {
  using enum AbilityTargetType;
  const BattleManager& battle = *BattleManager::Instance;
  const AbilityTargetType targets = ability.targetType;
  if (!battle.isBattleHappening || targets == SingleAlly || targets == AllAllies || targets == Self) return;

  const std::vector<CharacterCard*> enemies = LivingCards(battle.GetEnemyCharacterCards());
  if (!enemies.empty()) lines.AddBlank();
  for (const CharacterCard* card : enemies) {
    const Character& enemy = *card->characterOnCard;
    // The chance is a fraction, so 0.85 becomes 85 here and gets its percent sign below.
    const std::string chance =
        FormatNumber(AbilityDatabase::CalculateHitChance(ability, character, enemy) * 100, "0.#");
    lines.Add("{}", Localize("DescriptionMenuHitChanceInfo",
                             {{"x", chance + "%"}, {"c", enemy.GetNameInSentenceAndPartyPosition()}}));
  }
}

}  // namespace

// Builds the page from top to bottom, so the order of the calls is the order on screen. The
// helpers that may have nothing to say add their own blank line or heading, which lets them be
// left out without a gap.
std::string DescriptionTexts::GetAbilityDescription(const AbilityInfo& ability, const Character& character) {
  TextLines lines;
  lines.Add("{}", GetHeading(Utf8::Uppercased(ability.GetName())));
  lines.Add("{}", ability.GetAbilityTypeName());
  // The {power} placeholder is filled from GetPower for this character, the same call that
  // AddFigures uses, so the prose and the power line agree. The newline at the end sets the
  // description apart from what follows.
  lines.Add("{}\n", Replaced(ability.GetDescription(), "{power}", std::to_string(ability.GetPower(character))));
  if (ability.abilityScalingStat) {
    lines.Add("{}", Tinted(TextColorId::kExperience, Localize("DescriptionMenuAbilityInfoScalesWithStat",
                                                              {{"x", ability.abilityScalingStat->GetName()}})));
  }
  AddFigures(lines, ability, character);
  AddExperience(lines, ability, character);
  // Requirements and hit chances are shown for adventurers only; for other characters the page
  // ends after the experience lines.
  if (character.IsAdventurer()) {
    AddRequirements(lines, ability, character);
    AddHitChances(lines, ability, character);
  }
  return lines.Take();
}

}  // namespace qm
