#pragma once

#include <string_view>
#include <vector>

#include "engine/core/ordered_table.h"
#include "frame/singleton.h"

namespace qm {

class RecordReader;
struct StatusEffectInfo;

/// The registry of status effects, and the pools that "a random blessing" or "a random ailment" is drawn from.
class StatusEffectDatabase : public Singleton<StatusEffectDatabase> {
 public:
  using List = std::vector<const StatusEffectInfo*>;

  void InitializeStatusEffects();
  void Read(RecordReader& in);

  /// Null for an unknown id.
  const StatusEffectInfo* GetStatusEffectInfo(std::string_view effectID) const;
  /// Throws for an unknown id.
  const StatusEffectInfo& RequireStatusEffect(std::string_view effectID) const;

  const List& GetAllPositiveStatusEffects() const { return positiveStatusEffects_; }
  const List& GetAllNegativeStatusEffects() const { return negativeStatusEffects_; }
  const List& GetAllStatDownStatusEffects() const { return statDownStatusEffects_; }
  const StatusEffectInfo& GetRandomPositiveStatusEffect() const;
  const StatusEffectInfo& GetRandomNegativeStatusEffect() const;
  const StatusEffectInfo& GetRandomStatDownStatusEffect() const;

  List statusEffectDatabaseList;
  /// The share of the giver's stat that one stack of damage over time deals each second.
  float DoTGlobalScale = 0.06666667f;

 private:
  OrderedTable<const StatusEffectInfo*> statusEffectDatabaseDictionary_;
  List positiveStatusEffects_;
  List negativeStatusEffects_;
  List statDownStatusEffects_;
  bool hasInitializedBefore_ = false;
};

}  // namespace qm
