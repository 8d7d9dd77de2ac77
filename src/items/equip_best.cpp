/*
 * Improves a member's equipment slot by slot from a store of items. For each slot RunEquipBestPass
 * picks a way to score, by a chosen stat or by the expedition points of the whole member, and
 * FindBestPiece searches the store with it. A piece that is replaced goes back to the store.
 */
#include "items/equip_best.h"

#include "characters/character.h"
#include "characters/definitions/stat_info.h"
#include "characters/ids/stat_ids.h"
#include "items/equip_item_object.h"
#include "items/inventory.h"

namespace qm {
namespace {

/// The first piece for the slot with the highest score above `toBeat`; null when none beats it.
template <typename Score>
EquipPtr FindBestPiece(const Character& member, const Inventory& store, EquipSlot slot, double toBeat, Score score) {
  EquipPtr best;
  for (const ItemPtr& item : store.itemInventory) {
    const EquipItemObject* piece = item->AsEquip();
    if (!piece) continue;
    const EquipItemInfo& info = piece->GetEquipInfo();
    if (info.equipSlot != slot || !member.HasEquipTypeInEquipBestSettings(info.subItemType)) continue;
    if (!piece->MeetsRequirementsToEquip(member)) continue;
    EquipPtr candidate = AsEquip(item);
    // Strictly above, so the earlier of two equals stays: against 10, scores of 12, 12 and 11 pick
    // the first 12.
    if (const double scored = score(candidate); scored > toBeat) {
      toBeat = scored;
      best = std::move(candidate);
    }
  }
  return best;
}

}  // namespace

bool RunEquipBestPass(Character& member, Inventory& store, Character& scratch) {
  const int pointsAtStart = member.totalExpeditionPoints;
  const auto pointsWith = [&](const EquipPtr& piece) {
    // Starts each trial from the member again, so no piece from the trial before is left on; the
    // member itself isn't changed.
    scratch.ApplyClone(member);
    scratch.EquipEquipment(piece);
    return scratch.totalExpeditionPoints;
  };

  bool swapped = false;
  for (int index = 0; index < Character::kEquipSlotCount; ++index) {
    const auto slot = static_cast<EquipSlot>(index + 1);
    const EquipPtr worn = member.equippedEquipment[index];
    const std::string& statID = member.GetEquipBestStat(index)->statID;
    // An empty slot counts as 0, so a piece must score above 0 in the stat to fill it.
    const auto amountOn = [&](const EquipPtr& piece) { return piece ? piece->GetTotalStat(statID) : 0.0f; };
    const EquipPtr best = statID == StatId::kExpeditionPower
                              ? FindBestPiece(member, store, slot, pointsAtStart, pointsWith)
                              : FindBestPiece(member, store, slot, amountOn(worn), amountOn);
    if (!best) continue;
    if (worn) store.AddItem(worn);
    member.EquipEquipment(best);
    store.RemoveItem(*best);
    swapped = true;
  }
  return swapped;
}

}  // namespace qm
