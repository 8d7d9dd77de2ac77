/*
 * Loads the status definitions once, then serves them by id or by random draw.
 * InitializeStatusEffects has to run first, since the table and the pools are empty until then.
 * They hold pointers to the loaded definitions, not copies.
 */
#include "combat/status/status_effect_database.h"

#include "combat/status/status_effect_info.h"
#include "engine/data/definitions.h"
#include "frame/extensions.h"

namespace qm {

void StatusEffectDatabase::InitializeStatusEffects() {
  // A second pass would put each effect into its pools twice and so skew the draws.
  if (hasInitializedBefore_) return;
  Definitions::Current().ReadSettings("StatusEffectDatabase", *this);
  statusEffectDatabaseList = Definitions::Current().All<StatusEffectInfo>();
  for (const StatusEffectInfo* effect : statusEffectDatabaseList) {
    statusEffectDatabaseDictionary_.Add(effect->effectID, effect);
    // Skipped effects are already in the table, so they can still be found by id.
    if (!effect->obtainable || !effect->allowInRandomLists) continue;
    (effect->positiveEffect ? positiveStatusEffects_ : negativeStatusEffects_).push_back(effect);
    // This pool overlaps the others: an effect in it is also in the positive or negative one.
    if (effect->statDownEffect) statDownStatusEffects_.push_back(effect);
  }
  hasInitializedBefore_ = true;
}

void StatusEffectDatabase::Read(RecordReader& in) { in.Field("DoTGlobalScale", DoTGlobalScale); }

const StatusEffectInfo* StatusEffectDatabase::GetStatusEffectInfo(std::string_view effectID) const {
  return statusEffectDatabaseDictionary_.GetOr(effectID);
}

const StatusEffectInfo& StatusEffectDatabase::GetRandomPositiveStatusEffect() const {
  return *Extensions::GetRandomItem(positiveStatusEffects_);
}

const StatusEffectInfo& StatusEffectDatabase::GetRandomNegativeStatusEffect() const {
  return *Extensions::GetRandomItem(negativeStatusEffects_);
}

const StatusEffectInfo& StatusEffectDatabase::GetRandomStatDownStatusEffect() const {
  return *Extensions::GetRandomItem(statDownStatusEffects_);
}

// For callers that need a definition to go on; the error names the id.
const StatusEffectInfo& StatusEffectDatabase::RequireStatusEffect(std::string_view effectID) const {
  const StatusEffectInfo* info = GetStatusEffectInfo(effectID);
  if (!info) throw Error("no status effect '{}'", effectID);
  return *info;
}

}  // namespace qm
