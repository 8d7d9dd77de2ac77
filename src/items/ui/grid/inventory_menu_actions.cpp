/*
 * Carries out what a player does to one item in a grid. DoItem first checks that the item is still
 * in `inventory`, the grid's own side, then lets the grid's mode choose between selling, buying,
 * equipping, dismantling and upgrading. In a purchase `oppositeInventory` is the buyer, and
 * Purchase is the shared step behind BuyItem and BuyAndEquipItem. Sales, purchases and equipping
 * change the inventories first and call UpdateInventoryMenus afterwards, so that the grids are
 * rebuilt from the finished state.
 */
#include <algorithm>

#include "characters/character.h"
#include "dungeons/run/dungeon_manager.h"
#include "frame/audio/audio_manager.h"
#include "frame/ids/sound_ids.h"
#include "frame/menu_manager.h"
#include "guild/achievements/achievement_manager.h"
#include "guild/guild_manager.h"
#include "guild/ids/achievement_ids.h"
#include "items/dismantling.h"
#include "items/equip_item_object.h"
#include "items/ui/dismantling/dismantling_menu.h"
#include "items/ui/equipment/equipment_menu.h"
#include "items/ui/equipment/expedition_points_change_panel.h"
#include "items/ui/grid/inventory_menu.h"
#include "items/ui/grid/inventory_menu_manager.h"
#include "items/ui/upgrading/upgrading_equipment_menu.h"
#include "items/ui/utility/item_utility_equip_menu.h"
#include "save/save_file.h"

namespace qm {
namespace {

/// Takes up to `amount` units out: that very piece of equipment, or else the unlocked records of its id. Gives how
/// many.
int TakeUnlocked(Inventory& inventory, const ItemObject& item, int amount) {
  int taken = 0;
  // Two pieces of equipment can share an id and still differ, so a single piece is matched by its
  // address. Anything else, and equipment in larger amounts, is matched by id.
  const bool isOnePiece = item.AsEquip() && amount == 1;
  std::erase_if(inventory.itemInventory, [&](const ItemPtr& held) {
    // The count grows inside the predicate, which is what ends the taking. With `amount` 3 and
    // five unlocked records of the id, three go and two stay; with two such records both go and
    // the result is 2.
    const bool goes =
        taken < amount && !held->isLocked && (isOnePiece ? held.get() == &item : held->itemID == item.itemID);
    taken += goes;
    return goes;
  });
  return taken;
}

/// Puts whatever the member wears in the piece's place back into `inventory`.
void PutAwayWornPiece(const Character& member, const EquipItemObject& piece, int overrideEquipSlot,
                      Inventory& inventory) {
  // A positive override is used as the index itself, while the piece's own slot counts from one. A
  // slot value of 3 therefore looks at index 2, but an override of 3 looks at index 3. Zero or
  // less means no override.
  const int slot = overrideEquipSlot > 0 ? overrideEquipSlot : static_cast<int>(piece.GetEquipSlot()) - 1;
  if (const EquipPtr& worn = member.equippedEquipment.at(slot)) inventory.AddItem(worn);
}

}  // namespace

// The item is taken by value, so it does not refer into the list from which the chosen action may
// erase it.
void InventoryMenu::DoItem(ItemPtr item, int amount, int overrideEquipSlot) {
  // A cell can outlive its item, for instance when the item has just been sold, and such a press
  // does nothing.
  if (inventory->GetIndexOf(*item) < 0) return;
  switch (inventoryMode) {
    case InventoryMode::Default:
      break;
    case InventoryMode::Sell:
      return SellItem(item, amount);
    case InventoryMode::Buy:
    case InventoryMode::Gamble:
      return BuyItem(item, amount);
    case InventoryMode::Equipment:
      // A refusal stays silent, as every refusal of the grids does.
      if (EquipItem(item, overrideEquipSlot)) AudioManager::Instance->PlaySound(SoundId::kEquip);
      return;
    case InventoryMode::UpgradeEquip:
      MenuManager::Instance->upgradingEquipmentMenu->SetNewEquip(AsEquip(item));
      break;
    case InventoryMode::Dismantle:
      return DismantleItem(AsEquip(item));
  }
}

void InventoryMenu::SellItem(const ItemPtr& item, int amount) {
  if (item->isLocked) return;
  // The records are removed first and the price is worked out from the number that really went.
  // Asking for 5 when 2 unlocked records are held pays for 2.
  const int64_t proceeds = GetSellingProceeds(*item, TakeUnlocked(*inventory, *item, amount));
  inventory->ChangeCurrencyAmount(proceeds);
  // Proceeds made during a dungeon run reach the inventory but are left out of the guild's tally.
  if (!DungeonManager::Instance->IsInADungeon()) GuildManager::Instance->DataAddCurrencyGained(proceeds);
  InventoryMenuManager::Instance->UpdateInventoryMenus();
  AudioManager::Instance->PlaySound(SoundId::kBuy);
  AchievementManager::Instance->CompleteAchievement(AchievementId::kJunk);
}

void InventoryMenu::DismantleItem(const EquipPtr& equip) {
  // The null test has to come first: DoItem passes on the result of AsEquip, which is null for
  // other kinds of item. The cost is tested here but not charged here.
  if (!equip || equip->isLocked || !inventory->HasEnoughCurrency(Dismantling::GetCostOfItemDismantle(*equip))) return;
  inventory->RemoveItem(*equip);
  MenuManager::Instance->dismantlingMenu->Dismantle(equip);
}

bool InventoryMenu::CanOppositeInventoryBuyThis(int64_t costAmount) const {
  return oppositeInventory->CheckIfCanAddToInventory() && oppositeInventory->HasEnoughCurrency(costAmount);
}

// Moves the goods without touching currency or testing anything, so Purchase and BuyAll settle the
// payment before they call it.
void InventoryMenu::HandOver(const ItemPtr& item, int amount) {
  const EquipItemObject* equip = item->AsEquip();
  const bool isOnePiece = equip && amount == 1;
  // This follows the rule of TakeUnlocked: one piece of equipment leaves as that very object,
  // anything else by id and amount.
  isOnePiece ? inventory->RemoveItem(*item) : inventory->RemoveMaterials(item->itemID, amount);
  oppositeInventory->AddItem(item, amount);
  // Materials are done at this point; the new mark and the guild's collection concern equipment
  // alone.
  if (!equip) return;
  item->isNew = true;
  if (equip->IsUniqueLegendary()) GuildManager::Instance->AddUniqueLegendaryToGuildCollection(item->itemID);
}

bool InventoryMenu::Purchase(const ItemPtr& item, int amount) {
  const int64_t cost = GetBuyingCost(*item, inventoryMode, amount);
  // Every condition is tested before anything changes, so a false result means that neither
  // inventory was touched. The cost covers the whole `amount`, not one unit.
  if (inventory->GetIndexOf(*item) < 0 || !CanOppositeInventoryBuyThis(cost) || !item->MeetsGuildRankRequirements())
    return false;
  oppositeInventory->ChangeCurrencyAmount(-cost);
  HandOver(item, amount);
  oppositeInventory->ConvertMaterialsInInventory();

  GuildManager& guild = *GuildManager::Instance;
  // A legendary adds to its own tally and sound on top of the ones below, which follow every
  // successful purchase.
  if (item->AsEquip() && item->AsEquip()->IsLegendary()) {
    AudioManager::Instance->PlaySound(SoundId::kGotLegendary);
    guild.DataAddLegendariesFound(amount);
  }
  guild.DataAddItemsGained(amount);
  guild.DataAddCurrencySpent(cost);
  AudioManager::Instance->PlaySound(SoundId::kBuy);
  AchievementManager::Instance->CompleteAchievement(AchievementId::kSpent);
  return true;
}

void InventoryMenu::BuyItem(const ItemPtr& item, int amount) {
  if (!Purchase(item, amount)) return;
  InventoryMenuManager::Instance->UpdateInventoryMenus();
  if (inventoryMode == InventoryMode::Gamble) AchievementManager::Instance->CompleteAchievement(AchievementId::kRoller);
}

void InventoryMenu::BuyAndEquipItem(ItemPtr item, int overrideEquipSlot) {
  const EquipPtr equip = AsEquip(item);
  // Purchase stands last so that short-circuiting spends nothing on an item that is not equipment
  // or that belongs in a utility slot.
  if (!equip || equip->GetEquipSlot() == EquipSlot::Utility || !Purchase(item, 1)) return;
  MenuManager& menus = *MenuManager::Instance;
  Character& member = *menus.currentCharacter;
  // The total must be read before the equipment changes, since the panel at the end shows the old
  // value against the new.
  const int pointsBefore = member.totalExpeditionPoints;
  // The worn piece is read from its slot, so this has to happen before the new piece is equipped
  // there.
  PutAwayWornPiece(member, *equip, overrideEquipSlot, *oppositeInventory);
  member.EquipEquipment(equip, overrideEquipSlot);
  // Purchase has put the piece among the buyer's items; without this removal it would be both worn
  // and in store.
  oppositeInventory->RemoveItem(*equip);
  InventoryMenuManager::Instance->UpdateInventoryMenus();
  menus.epChangePanel->Display(pointsBefore, member.totalExpeditionPoints);
}

bool InventoryMenu::EquipItem(const ItemPtr& item, int overrideEquipSlot) {
  const EquipPtr equip = AsEquip(item);
  // DoItem has made the same check, but this method also has to hold for callers that come to it
  // directly.
  if (!equip || inventory->GetIndexOf(*equip) < 0) return false;
  MenuManager& menus = *MenuManager::Instance;
  // Utility items go into the current loadout's slot rather than onto the member, so this branch
  // ends without the points panel. Whatever was packed there returns to the inventory first.
  if (equip->GetEquipSlot() == EquipSlot::Utility) {
    if (const EquipPtr& packed = menus.GetCurrentUtilityLoadout().utilityItems.at(menus.currentUtilitySlot))
      inventory->AddItem(packed);
    inventory->RemoveItem(*equip);
    menus.itemUtilityEquipMenu->EquipItemToSlot(equip, menus.currentUtilitySlot);
    InventoryMenuManager::Instance->UpdateInventoryMenus();
    return true;
  }

  const Character& member = *menus.currentCharacter;
  // A refusal comes before the first change, so the worn piece and the inventory stay as they
  // were.
  if (!equip->MeetsRequirementsToEquip(member)) return false;
  const int pointsBefore = member.totalExpeditionPoints;
  PutAwayWornPiece(member, *equip, overrideEquipSlot, *inventory);
  inventory->RemoveItem(*equip);
  menus.equipmentMenu->EquipItemToSlot(equip, overrideEquipSlot);
  InventoryMenuManager::Instance->UpdateInventoryMenus();
  menus.epChangePanel->Display(pointsBefore, member.totalExpeditionPoints);
  return true;
}

void InventoryMenu::LockItem(ItemObject& item) {
  // The new state is fixed once, before the loop, because `item` may itself be among the records
  // that the loop changes. If the pressed record is unlocked and another of its id is locked, both
  // end up locked instead of swapping states.
  const bool locks = !item.isLocked;
  if (item.AsEquip()) {
    item.isLocked = locks;
  } else {
    for (const ItemPtr& held : SaveFile::Instance->inventory.itemInventory) {
      if (held->itemID == item.itemID) held->isLocked = locks;
    }
  }
  InventoryMenuManager::Instance->UpdateInventoryMenus();
}

}  // namespace qm
