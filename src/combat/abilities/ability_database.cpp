/*
 * Loads the ability definitions once into a list and a table keyed by id, then answers lookups
 * from the table. InitializeAbilities has to run first, since until then no id is found.
 */
#include "combat/abilities/ability_database.h"

#include "combat/abilities/ability_info.h"
#include "engine/core/error.h"
#include "engine/data/definitions.h"

namespace qm {

void AbilityDatabase::InitializeAbilities() {
  // A second call would otherwise add each id to the table again.
  if (hasInitializedBefore_) return;
  abilityDatabaseList = Definitions::Current().All<AbilityInfo>();
  for (const AbilityInfo* ability : abilityDatabaseList) abilityDatabaseDictionary_.Add(ability->abilityID, ability);
  hasInitializedBefore_ = true;
}

const AbilityInfo& AbilityDatabase::GetAbility(std::string_view abilityID) const {
  const AbilityInfo* ability = FindAbility(abilityID);
  if (!ability) throw Error("no ability '{}'", abilityID);
  return *ability;
}

const AbilityInfo* AbilityDatabase::FindAbility(std::string_view abilityID) const {
  return abilityDatabaseDictionary_.GetOr(abilityID);
}

}  // namespace qm
