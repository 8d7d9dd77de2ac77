#pragma once

/// The small types that battles share with the run around them.

#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/ref.h"

namespace qm {

class CharacterCard;
using CardList = std::vector<Ref<CharacterCard>>;

/// An Ambush surprises the party and an Advantage the monsters. A BigBoss is fought by three parties at once.
enum class BattleType { Normal = 0, Ambush = 1, Advantage = 2, Boss = 3, BigBoss = 4 };

enum class DisplayNumberType {
  Damage = 0,
  Crit = 1,
  RestoreLife = 2,
  Miss = 3,
  RestoreBarrier = 4,
  Kill = 5,
  Fail = 6,
  Poison = 100,
  Shed = 101,
  Burn = 102,
};
QM_ENUM_NAMES(DisplayNumberType, Damage, Crit, RestoreLife, Miss, RestoreBarrier, Kill, Fail, Poison, Shed, Burn);

enum class CardAnimation { Dead, Hurt, Attack };

}  // namespace qm
