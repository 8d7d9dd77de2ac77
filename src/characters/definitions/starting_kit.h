#pragma once

#include <vector>

#include "characters/definitions/skill_info.h"

namespace qm {

class RecordReader;
struct AbilityInfo;
struct EquipItemInfo;
struct ItemInfo;

struct StartingAbility {
  const AbilityInfo* abilityInfo = nullptr;
};

struct StartingEquip {
  const EquipItemInfo* equipInfo = nullptr;
};

struct StartingItem {
  void Read(RecordReader& in);

  const ItemInfo* itemInfo = nullptr;
  int amount = 0;
};

/// What a race or a title sets out with. Abilities and equipment are authored as plain lists of ids.
struct StartingKit {
  void ReadKit(RecordReader& in);

  std::vector<SkillIncrease> skillIncreases;
  std::vector<StartingAbility> startingAbilities;
  std::vector<StartingEquip> startingEquipment;
  std::vector<StartingItem> startingItems;  ///< given only with the main character
};

}  // namespace qm
