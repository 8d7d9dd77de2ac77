/*
 * Holds the open game and the saves on the disk to rules that must survive any play, and throws an
 * Error at the first breach. CheckBelongings makes three passes over the one open SaveFile,
 * amounts, then equipment, then parties, so an early breach hides the later ones. CheckSaves puts
 * the open game and then the slot files to the SaveManager's own loading test. Each returns
 * quietly when the instance it relies on does not exist.
 */
#include "pilot/soundness.h"

#include <algorithm>
#include <unordered_set>

#include "characters/character.h"
#include "engine/core/error.h"
#include "engine/storage/save_store.h"
#include "items/equip_item_object.h"
#include "save/save_file.h"
#include "save/save_manager.h"
#include "save/ui/title_menu.h"

namespace qm {
namespace {

void CheckAmount(std::string_view what, int64_t amount) {
  if (amount < 0) throw Error("the amount of {} is {}", what, amount);
}

void CheckAmounts(const SaveFile& save) {
  CheckAmount("currency", save.inventory.currencyAmount);
  CheckAmount("looted currency", save.dungeonInventory.currencyAmount);
  CheckAmount("guild experience", save.guildQuestExp);
  CheckAmount("god power", save.godAbilityPower);
  for (const OrderedTable<int>* table : {&save.inventory.materialsInventory, &save.dungeonInventory.materialsInventory,
                                         &save.questProgress, &save.townLocationLevels, &save.guildUpgradePoints}) {
    for (const auto& [id, amount] : *table) CheckAmount(id, amount);
  }
}

void CheckPlaces(const SaveFile& save) {
  std::unordered_set<const ItemObject*> seen;
  // Pieces are told apart by address: two equal pieces pass, one object held twice does not. The
  // set spans every call below, so a piece listed twice within one place is caught as well.
  const auto note = [&seen](std::string_view place, const auto& items) {
    for (const auto& item : items) {
      if (item && item->AsEquip() && !seen.insert(item.get()).second) {
        throw Error("a piece of equipment in {} is somewhere else too", place);
      }
    }
  };
  note("the storehouse", save.inventory.itemInventory);
  note("the loot bag", save.dungeonInventory.itemInventory);
  for (const auto& member : save.characterRoster) note("a member's hands", member->equippedEquipment);
  for (const UtilityLoadout& pack : save.utilityLoadouts) note("a utility pack", pack.utilityItems);
}

void CheckParties(const SaveFile& save) {
  if (save.characterRoster.empty()) return;
  for (const PartyLoadout& party : save.partyLoadouts) {
    for (const int id : party.characterIDs) {
      // Zero marks an empty place, so it may stand in a party more than once.
      if (id == 0) continue;
      if (!save.GetCharacterInRoster(id)) throw Error("a party holds member {}, who is not in the guild", id);
      if (std::ranges::count(party.characterIDs, id) > 1) throw Error("a party holds member {} twice", id);
    }
  }
}

}  // namespace

void CheckBelongings() {
  if (!SaveFile::Instance) return;
  CheckAmounts(*SaveFile::Instance);
  CheckPlaces(*SaveFile::Instance);
  CheckParties(*SaveFile::Instance);
}

void CheckSaves() {
  if (!SaveManager::Instance) return;
  const SaveManager& saves = *SaveManager::Instance;
  // Asked only while saving is allowed; otherwise no save data is made at all.
  if (saves.CanSaveNow() && !saves.WouldLoad(saves.GetSaveData())) throw Error("the open game would not load");
  // Slots count from 1, and a slot without a file is passed over.
  for (int slot = 1; slot <= TitleMenu::kSlotsPerPage * TitleMenu::kPageCount; ++slot) {
    const std::string file = saves.GetSpecificSaveFile(slot);
    if (SaveStore::Current().FileExists(file) && !saves.WouldLoad(SaveManager::GetFileData(file))) {
      throw Error("{} does not load", file);
    }
  }
}

}  // namespace qm
