#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "engine/core/signal.h"
#include "items/item_fwd.h"
#include "items/item_types.h"

namespace qm {

/// The party's belt of potions, tools and thrown weapons for one visit. It counts uses and cooldowns; the items
/// themselves stay in their loadout and are never used up.
class DungeonUtilityLoadout {
 public:
  struct Slot {
    EquipPtr item;  // null for an empty slot
    int quantity = 0;
    float cooldownTime = 0;  // seconds
    float cooldownMaxTime = 0;

    bool IsReady() const { return item && quantity > 0 && cooldownTime <= 0; }
  };

  std::vector<Slot> slots;
  /// A potion was drunk from that slot.
  Signal<int> itemAnimationPlayed;

  /// Appends a slot with all its uses for each entry.
  void AddItems(std::span<const EquipPtr> items);

  /// Whether an item of that type is ready.
  bool HasEquipType(SubItemType type) const { return FindReady({type}) >= 0; }
  static bool IsOffensiveItem(const EquipItemObject& item);

  // Each of these gives null when nothing is ready.
  /// Starts no cooldown.
  EquipPtr GetFirstItemOfEquipType(SubItemType type, bool spendUse);
  EquipPtr GetLifeRestoringItem();
  EquipPtr GetBarrierRestoringItem();
  EquipPtr GetStatusEffectRestoringItem();
  EquipPtr GetOffensiveItem();
  /// Pays no heed to uses and cooldowns.
  EquipPtr GetRandomItemForFree() const;

  /// A perk may save the use.
  void ReduceQuantity(int slot);
  void GainQuantity(int slot);
  void GainQuantityForRandomUtilityItem();
  void Restock();
  void PlayItemAnimation(int slot) const { itemAnimationPlayed.Raise(slot); }

 private:
  int FindReady(std::initializer_list<SubItemType> types) const;
  EquipPtr TakeWithCooldown(int slot);
  EquipPtr TakePotion(std::initializer_list<SubItemType> types);
};

}  // namespace qm
