/*
 * Keeps a row of item slots and decides which one answers a request, by item type or by the kind
 * of ability the item has. Apart from the free random pick, a request takes the lowest slot that
 * is ready: it holds an item, has uses left and has no cooldown running. Potions and offensive
 * items then spend a use through ReduceQuantity and start the slot's cooldown. The gaining and
 * restocking methods bring counts back up to the item's own limit and leave cooldowns alone.
 */
#include "dungeons/belt/dungeon_utility_loadout.h"

#include <algorithm>

#include "characters/ids/perk_ids.h"
#include "combat/abilities/ability_info.h"
#include "combat/battle/battle_manager.h"
#include "dungeons/run/dungeon_manager.h"
#include "frame/extensions.h"
#include "items/equip_item_object.h"

namespace qm {
namespace {

constexpr float kSavedUseChancePerHolder = 0.2f;

}  // namespace

void DungeonUtilityLoadout::AddItems(std::span<const EquipPtr> items) {
  for (const EquipPtr& item : items) {
    // A null entry becomes an empty slot rather than being skipped, so later items keep their
    // place in the row.
    slots.push_back(item ? Slot{item, item->GetUtilityItemUses(), 0, item->GetUtilityCooldown()} : Slot{});
  }
}

bool DungeonUtilityLoadout::IsOffensiveItem(const EquipItemObject& item) {
  const AbilityInfo* ability = item.GetAbility();
  return ability &&
         (ability->abilityType == AbilityType::MeleeAttack || ability->abilityType == AbilityType::MagicAttack);
}

// Slot order decides, not the order of `types`: with a RejuvinationPotion ready in slot 0 and a
// RegenerationPotion in slot 1, a request for life takes slot 0.
int DungeonUtilityLoadout::FindReady(std::initializer_list<SubItemType> types) const {
  for (int slot = 0; slot < Count(slots); ++slot) {
    if (slots[slot].IsReady() && Contains(types, slots[slot].item->GetSubItemType())) return slot;
  }
  return -1;
}

EquipPtr DungeonUtilityLoadout::GetFirstItemOfEquipType(SubItemType type, bool spendUse) {
  const int slot = FindReady({type});
  if (slot < 0) return nullptr;
  if (spendUse) ReduceQuantity(slot);
  return slots[slot].item;
}

// Expects a ready slot. The cooldown starts even when the use was saved, and the slot keeps its
// item after the last use.
EquipPtr DungeonUtilityLoadout::TakeWithCooldown(int slot) {
  ReduceQuantity(slot);
  slots[slot].cooldownTime = slots[slot].cooldownMaxTime;
  return slots[slot].item;
}

EquipPtr DungeonUtilityLoadout::TakePotion(std::initializer_list<SubItemType> types) {
  const int slot = FindReady(types);
  if (slot < 0) return nullptr;
  PlayItemAnimation(slot);
  return TakeWithCooldown(slot);
}

EquipPtr DungeonUtilityLoadout::GetLifeRestoringItem() {
  return TakePotion({SubItemType::RegenerationPotion, SubItemType::RejuvinationPotion});
}

EquipPtr DungeonUtilityLoadout::GetBarrierRestoringItem() {
  return TakePotion({SubItemType::RestorationPotion, SubItemType::RejuvinationPotion});
}

EquipPtr DungeonUtilityLoadout::GetStatusEffectRestoringItem() {
  return TakePotion({SubItemType::RevitalizationPotion});
}

EquipPtr DungeonUtilityLoadout::GetOffensiveItem() {
  for (int slot = 0; slot < Count(slots); ++slot) {
    if (slots[slot].IsReady() && IsOffensiveItem(*slots[slot].item)) return TakeWithCooldown(slot);
  }
  return nullptr;
}

EquipPtr DungeonUtilityLoadout::GetRandomItemForFree() const {
  std::vector<EquipPtr> usable;
  for (const Slot& slot : slots) {
    if (!slot.item) continue;
    const SubItemType type = slot.item->GetSubItemType();
    // Thieves' tools are never drawn, and a resurrection potion is drawn only while an ally is
    // dead. An item held in two slots has two entries, so it is twice as likely.
    if (type == SubItemType::ThievesTools) continue;
    if (type != SubItemType::ResurrectionPotion || BattleManager::Instance->IsAnyAllyDead())
      usable.push_back(slot.item);
  }
  return usable.empty() ? nullptr : Extensions::GetRandomItem(usable);
}

void DungeonUtilityLoadout::ReduceQuantity(int slot) {
  const int holders = DungeonManager::DoesSomeoneInThePartyHavePerk(PerkId::kItemLore1);
  // The perk result scales the chance: 2 gives 2 * 0.2 = 0.4 that the use is kept. Nothing here
  // stops the count at zero; the methods of this class pass ready slots, which have at least one
  // use.
  if (!Helper::RollChance(kSavedUseChancePerHolder * static_cast<float>(holders))) --slots.at(slot).quantity;
}

void DungeonUtilityLoadout::GainQuantity(int slot) {
  Slot& gainer = slots.at(slot);
  // With a limit of 3, a count of 2 becomes 3 and a count of 3 stays.
  if (gainer.item) gainer.quantity = std::max(std::min(gainer.quantity + 1, gainer.item->GetUtilityItemUses()), 0);
}

void DungeonUtilityLoadout::GainQuantityForRandomUtilityItem() {
  std::vector<int> used;
  for (int slot = 0; slot < Count(slots); ++slot) {
    // Full slots stay out of the draw, so the gain is not wasted on one already at its limit.
    if (slots[slot].item && slots[slot].quantity < slots[slot].item->GetUtilityItemUses()) used.push_back(slot);
  }
  if (!used.empty()) GainQuantity(Extensions::GetRandomItem(used));
}

void DungeonUtilityLoadout::Restock() {
  for (Slot& slot : slots) {
    if (slot.item) slot.quantity = slot.item->GetUtilityItemUses();
  }
}

}  // namespace qm
