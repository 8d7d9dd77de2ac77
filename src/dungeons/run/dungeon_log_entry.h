#pragma once

#include <string>
#include <string_view>

namespace qm {

enum class DungeonLogEntryType { Undefined, System, Damage, StatusEffect, Items };

enum class MessageColor { White, Grey, Yellow, Red, Purple };

enum class DungeonLogAbilityHitEffect { Hit, Miss, Blocked, Heal, Thorns, Reflect };

/// One finished line of the run log: rich text, ending with a line break.
struct DungeonLogEntry {
  std::string text;
  DungeonLogEntryType type = DungeonLogEntryType::Undefined;

  void SetData(std::string_view newText, DungeonLogEntryType newType) {
    text = newText;
    type = newType;
  }
};

}  // namespace qm
