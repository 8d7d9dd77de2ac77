/*
 * Reads an ability from its data record and answers the questions that need no character. Read
 * sets the texts and assets, then hands the same reader to three helpers for the numbers, the
 * behaviour and the learning rules. Some later fields take their defaults from earlier ones, so
 * the order of these steps matters. Texts are kept as read and localized each time a name or
 * description is asked for.
 */
#include "combat/abilities/ability_info.h"

#include <algorithm>

#include "characters/definitions/race_info.h"
#include "characters/definitions/stat_info.h"
#include "combat/status/status_effect_info.h"
#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "engine/data/record_reader.h"
#include "engine/locale/localization.h"
#include "frame/extensions.h"
#include "frame/tinted_text.h"
#include "items/equip_type_info.h"

namespace qm {
namespace {

struct AbilityTypeLabel {
  AbilityType type;
  std::string_view key;
  std::string_view color;
};

// A type without a row here gets an empty name from GetAbilityTypeName, so a new type that should
// be named needs its own row.
constexpr AbilityTypeLabel kAbilityTypeLabels[] = {
    {AbilityType::MeleeAttack, "AbilityTypeMelee", TextColorId::kAbilityMelee},
    {AbilityType::MagicAttack, "AbilityTypeMagic", TextColorId::kAbilityMagic},
    {AbilityType::Buff, "AbilityTypeBuff", TextColorId::kAbilitySupport},
    {AbilityType::Heal, "AbilityTypeHeal", TextColorId::kAbilityHeal},
    {AbilityType::Charge, "AbilityTypeCharge", TextColorId::kAbilitySupport},
    {AbilityType::Imbue, "AbilityTypeImbue", TextColorId::kAbilitySupport},
};

}  // namespace

void InflictedStatusEffect::Read(RecordReader& in) {
  in.Require("statusEffect", statusEffect);
  // May be left out of the record, in which case AbilityInfo::ReadBehaviour fills it in from the
  // ability.
  in.Field("statBonus", statBonus);
  in.Field("stacks", stacks);
  in.Field("inflictChance", inflictChance);
  in.Field("inflictSelfInstead", inflictSelfInstead);
}

void AbilityInfo::SkillIncrease::Read(RecordReader& in) {
  in.Require("SkillThatIncreases", SkillThatIncreases);
  in.Field("halfExpGain", halfExpGain);
}

void AbilityInfo::Read(RecordReader& in) {
  abilityID = in.Id();
  // Text keys are built from the id: "fireball" gives "AbilityFireballName" and
  // "AbilityFireballDescription".
  const std::string key = "Ability" + Capitalized(abilityID);
  in.Text("abilityName", abilityName, key + "Name");
  in.Text("abilityDescription", abilityDescription, key + "Description");
  in.Field("abilityDescriptionNumber1", abilityDescriptionNumber1);
  in.Field("abilityDescriptionNumber2", abilityDescriptionNumber2);
  in.Field("abilityIcon", abilityIcon);
  in.Field("plusType", plusType);
  in.Asset(AssetKind::Template, "AbilityEffectAnimation", AbilityEffectAnimation);
  in.Sound("soundEffectID", soundEffectID);
  // Has to come before ReadBehaviour, which uses abilityScalingStat as the default for inflicted
  // effects.
  ReadNumbers(in);
  ReadBehaviour(in);
  ReadLearning(in);
}

void AbilityInfo::ReadNumbers(RecordReader& in) {
  in.Field("basePower", basePower);
  in.Field("maxPower", maxPower);
  in.Field("defaultMaxPower", defaultMaxPower);
  in.Field("baseAccuracy", baseAccuracy);
  in.Field("baseDelay", baseDelay);
  in.Field("attemptsPerTarget", attemptsPerTarget);
  in.Field("defenderDefenseScale", defenderDefenseScale);
  in.Field("lifeStealScale", lifeStealScale);
  in.Field("barrierStealScale", barrierStealScale);
  in.Field("powerScaleStat", powerScaleStat);
  in.Field("accuracyStat", accuracyStat);
  in.Field("speedBonusStat", speedBonusStat);
  in.Field("abilityScalingStat", abilityScalingStat);
}

void AbilityInfo::ReadBehaviour(RecordReader& in) {
  in.Field("abilityType", abilityType);
  in.Field("damageType", damageType);
  in.Field("targetType", targetType);
  in.Field("whenReadyAction", whenReadyAction);
  in.Field("usableOutsideCombat", usableOutsideCombat);
  in.Field("basicWeaponAttack", basicWeaponAttack);
  in.Field("cannotBeDodged", cannotBeDodged);
  in.Field("cannotBeBlocked", cannotBeBlocked);
  in.Field("cannotUseOffensiveUtilities", cannotUseOffensiveUtilities);
  in.Field("ignoreCounters", ignoreCounters);
  in.Field("ignoreThorns", ignoreThorns);
  in.Field("ignoreReflect", ignoreReflect);
  in.Field("targetDeadCharacters", targetDeadCharacters);
  in.Field("uniqueAbilityEffects", uniqueAbilityEffects);
  in.Field("statusEffectsInflicted", statusEffectsInflicted);
  // Runs once the whole list is read. An effect's own statBonus wins, and the ability's scaling
  // stat fills only the gaps. Reading fails if neither is given, so each effect that gets through
  // has a stat.
  for (InflictedStatusEffect& inflicted : statusEffectsInflicted) {
    if (!inflicted.statBonus) inflicted.statBonus = abilityScalingStat;
    if (!inflicted.statBonus) in.Fail("an inflicted effect needs a statBonus, or the ability an abilityScalingStat");
  }
}

void AbilityInfo::ReadLearning(RecordReader& in) {
  in.Field("skillCategory", skillCategory);
  in.Field("skillRequirements", skillRequirements);
  in.Field("skillIncreases", skillIncreases);
  in.Field("requiredEquipTypes", requiredEquipTypes);
  in.Field("requiredRace", requiredRace);
  in.Field("AppearsInAbilityMenu", AppearsInAbilityMenu);

  // Nearly every ability asks for a level of its own skill and nothing more, so that has a short form.
  int requiredLevel = 0;
  // Held in a local because it is only a shorthand; what remains of it is an entry in
  // skillRequirements.
  in.Field("requiredLevel", requiredLevel);
  // Zero, also the value when the field is absent, and negative levels add no requirement.
  if (requiredLevel <= 0) return;
  // Checked only after a level was given, so an ability may go without a skill as long as it does
  // not use the short form.
  if (!skillCategory) in.Fail("requiredLevel needs a skillCategory");
  // Goes in front of the requirements read above: a level of 5 beside one listed requirement gives
  // two entries, the ability's own skill first.
  skillRequirements.insert(skillRequirements.begin(), SkillRequirement{skillCategory, requiredLevel});
}

std::string AbilityInfo::GetName() const { return Localize(abilityName); }

std::string AbilityInfo::GetDescription() const {
  // The two numbers fill the placeholders xN1 and xN2, so a text can quote figures without
  // spelling them out in each language.
  return Localize(abilityDescription, {{"xN1", abilityDescriptionNumber1}, {"xN2", abilityDescriptionNumber2}});
}

std::string AbilityInfo::GetAbilityTypeName() const {
  const auto label = std::ranges::find(kAbilityTypeLabels, abilityType, &AbilityTypeLabel::type);
  // Without this check the line below would read past the end of the table.
  if (label == std::end(kAbilityTypeLabels)) return {};
  return Tinted(label->color, Localize(label->key));
}

bool AbilityInfo::HasUniqueAbilityEffect(UniqueAbilityEffect effect) const {
  return Contains(uniqueAbilityEffects, effect);
}

bool AbilityInfo::IsACounterAttackAbility() const {
  // An ability counts as a counter when its ready action waits for a physical, a magical or any
  // attack.
  return whenReadyAction == WhenReadyAction::WaitUntilPhysicallyAttacked ||
         whenReadyAction == WhenReadyAction::WaitUntilMagicallyAttacked ||
         whenReadyAction == WhenReadyAction::WaitUntilAnyAttack;
}

bool AbilityInfo::CanDealDamage() const {
  // Every other damage type counts as dealing no damage, whatever the base power.
  return damageType == DamageType::Physical || damageType == DamageType::Magical;
}

int AbilityInfo::GetExp(bool half) const {
  // Experience follows the delay in the record, so slower abilities teach more. Speed bonuses and
  // the weapon's own delay play no part.
  const int exp = Extensions::ToRoundedCappedInt(baseDelay);
  // Whole-number division drops the remainder: 7 becomes 3, and 1 becomes 0.
  return half ? exp / 2 : exp;
}

}  // namespace qm
