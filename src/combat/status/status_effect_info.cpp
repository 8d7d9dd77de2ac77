/*
 * Reads a status definition and turns its base figures into those for a given bonus. Strength and
 * duration are scaled first and capped afterwards. Describe puts figures into the localized text
 * and serves two callers: the definition, which passes its own scaled figures, and an active
 * effect, which passes its current ones.
 */
#include "combat/status/status_effect_info.h"

#include <algorithm>

#include "characters/definitions/stat_info.h"
#include "engine/core/number_format.h"
#include "engine/core/strings.h"
#include "engine/data/record_reader.h"
#include "engine/locale/localization.h"
#include "frame/extensions.h"

namespace qm {
namespace {

/// A definition's description quotes the damage of five ticks.
constexpr float kDescribedDamageTicks = 5;

// With a limit of 12, 15 becomes 12 and -3 becomes 0. Without a limit the value passes unchanged,
// so the floor of 0 is gone too.
float CappedWhenLimited(float value, float limit) { return limit > 0 ? std::clamp(value, 0.0f, limit) : value; }

}  // namespace

void StatusEffectInfo::Read(RecordReader& in) {
  // The id is read first because the text keys are built from it: an id of poison gives
  // StatusPoisonName and StatusPoisonDescription.
  effectID = in.Id();
  const std::string key = "Status" + Capitalized(effectID);
  in.Text("displayName", displayName, key + "Name");
  in.Text("description", description, key + "Description");
  in.Field("icon", icon);
  in.Asset(AssetKind::Template, "effectAnimation", effectAnimation);
  in.Field("baseEffect", baseEffect);
  in.Field("maxEffect", maxEffect);
  in.Field("effectIsWholeNumber", effectIsWholeNumber);
  in.Field("baseDuration", baseDuration);
  in.Field("maxDuration", maxDuration);
  in.Field("totalStack", totalStack);
  in.Field("isDoT", isDoT);
  in.Field("baseDamagePerStack", baseDamagePerStack);
  in.Field("stackDamageStat", stackDamageStat);
  in.Field("DoTIndividualPowerScale", DoTIndividualPowerScale);
  in.Field("positiveEffect", positiveEffect);
  in.Field("canBeRemoved", canBeRemoved);
  in.Field("statDownEffect", statDownEffect);
  in.Field("disableRefreshingIfWeaker", disableRefreshingIfWeaker);
  in.Field("obtainable", obtainable);
  in.Field("allowInRandomLists", allowInRandomLists);
  in.Field("recalculatestats", recalculatestats);
  in.Field("resistanceStat", resistanceStat);
  // An active effect clamps its stacks between 1 and this number, and std::clamp needs the upper
  // bound to be no lower than the lower one.
  if (totalStack < 1) in.Fail("totalStack must be at least 1");
}

std::string StatusEffectInfo::GetName() const { return Localize(displayName); }

float StatusEffectInfo::GetEffectAmount(float multiplier) const {
  // A base of 0.3 with a multiplier of 1.5 and a cap of 0.4 gives 0.4, not 0.45.
  return CappedWhenLimited(baseEffect * multiplier, maxEffect);
}

float StatusEffectInfo::GetEffectDuration(float multiplier) const {
  return CappedWhenLimited(baseDuration * multiplier, maxDuration);
}

int StatusEffectInfo::GetDamagePerStack(float multiplier) const {
  // A base of 10 with a multiplier of 1.2 is quoted as 60.
  return Extensions::ToRoundedCappedInt(multiplier * kDescribedDamageTicks * static_cast<float>(baseDamagePerStack));
}

std::string StatusEffectInfo::GetDescription(float bonus) const {
  const float multiplier = 1 + bonus;
  return Describe(GetDamagePerStack(multiplier), GetEffectAmount(multiplier), GetEffectDuration(multiplier));
}

// Strengths kept as fractions are shown as percentages, so 0.25 reads 25; a whole-number effect is
// shown as it is.
std::string StatusEffectInfo::Describe(int stackDamage, float effect, float duration) const {
  const std::string text =
      Localize(description, {{"stackdamage", FormatNumber(stackDamage, "0")},
                             {"effect", FormatNumber(effectIsWholeNumber ? effect : effect * 100, "0")},
                             {"duration", FormatNumber(duration, "0")}});
  // The replacement character U+FFFD in a text is displayed as an apostrophe.
  return Replaced(text, "\uFFFD", "'");
}

}  // namespace qm
