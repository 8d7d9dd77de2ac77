#pragma once

#include <string>
#include <string_view>

#include "combat/abilities/ability_info.h"

namespace qm {

struct GodInfo;

/// The id that stands for taking no god ability into a dungeon.
inline constexpr std::string_view kNoGodAbility = "none";

/// A god's special move, which charges during a run and fires in a battle.
struct GodAbilityInfo : AbilityInfo {
  static constexpr std::string_view kKind = "godability";

  const GodInfo* god = nullptr;
  std::string animationPrefab;  // a scene template
  bool displayTotalDamage = false;

  void Read(RecordReader& in);
};

}  // namespace qm
