#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "combat/abilities/ability_types.h"
#include "engine/core/enum_names.h"
#include "engine/core/sprite.h"

namespace qm {

class RecordReader;
struct ItemInfo;
struct StatusEffectInfo;

enum class DungeonEventType {
  Chest,
  MaterialGatheringSpot,
  BossBattle,
  HealingFountain,
  Shrine,
  RestockUtilitiesFountain,
  Trap,
  Mimic,
  GodShrine,
  GodVein,
};
QM_ENUM_NAMES(DungeonEventType, Chest, MaterialGatheringSpot, BossBattle, HealingFountain, Shrine,
              RestockUtilitiesFountain, Trap, Mimic, GodShrine, GodVein);

/// One kind of thing a party can meet on a floor: a chest, a shrine, a trap, the boss.
struct DungeonEvent {
  static constexpr std::string_view kKind = "dungeonevent";

  std::string eventID;
  DungeonEventType eventType = DungeonEventType::Chest;
  Sprite eventSprite;
  Sprite eventSpriteTriggered;
  std::string soundID;
  int appearChance = 1;  // how many times it enters its dungeon's pool
  float invisibleChance = 0.25f;
  float invisibleRevealChance = 0.5f;
  float dropChanceBonus = 0;
  float magicFindBonus = 0;
  float currencyBonus = 0;
  float lockChance = 0;
  float baseSecurityChance = 0;
  const StatusEffectInfo* statusEffectGiven = nullptr;
  bool canHaveMimic = false;
  int specificType = 0;  // for a god shrine, the god's place in the list of gods
  bool noVanishingAfterFinishing = false;
  int trapAgilityDifficulty = 0;
  int trapDamage = 0;
  DamageType trapDamageType = DamageType::Physical;
  std::vector<const ItemInfo*> specificItemDropsList;

  void Read(RecordReader& in);

  /// The item roll of a gathering spot.
  std::vector<const ItemInfo*> GetDroppableItems(float bonusChance) const;
};

}  // namespace qm
