#pragma once

/// The small types that travel with a Character, for headers that need not see the whole record.

#include <memory>
#include <string_view>

namespace qm {

class Character;
using CharacterPtr = std::shared_ptr<Character>;

enum class CharacterType { MainCharacter = 0, Ally = 1, Monster = 2 };

/// The size of a gain of skill, god or dungeon-mastery experience.
enum class ExpGainAmountType { Little = 0, Normal = 1, High = 2 };

/// What an empty ability or perk slot holds.
inline constexpr std::string_view kEmptySlot = "none";

/// What became of one hit.
struct DamageResult {
  float dealt = 0;      ///< after every reduction, whether barrier or life took it
  float prevented = 0;  ///< what defence and boss perks turned aside
};

}  // namespace qm
