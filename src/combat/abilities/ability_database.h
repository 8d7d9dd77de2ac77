#pragma once

#include <string_view>
#include <vector>

#include "engine/core/ordered_table.h"
#include "frame/singleton.h"

namespace qm {

struct AbilityInfo;

/// The registry of every ability that a slot or an item can hold. The gods keep their own.
class AbilityDatabase : public Singleton<AbilityDatabase> {
 public:
  void InitializeAbilities();

  /// Throws for an unknown id.
  const AbilityInfo& GetAbility(std::string_view abilityID) const;
  /// Null for an unknown id, such as one from an old save.
  const AbilityInfo* FindAbility(std::string_view abilityID) const;

  std::vector<const AbilityInfo*> abilityDatabaseList;

 private:
  OrderedTable<const AbilityInfo*> abilityDatabaseDictionary_;
  bool hasInitializedBefore_ = false;
};

}  // namespace qm
