/// Everything that a run finds comes in here.

#include <algorithm>

#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/definitions/item_drop_list_info.h"
#include "dungeons/run/dungeon_manager.h"
#include "dungeons/run/dungeoning_menu.h"
#include "dungeons/run/widgets/item_loot_panel.h"
#include "engine/core/lists.h"
#include "engine/core/saturate.h"
#include "frame/audio/audio_manager.h"
#include "frame/ids/sound_ids.h"
#include "items/equip_item_object.h"
#include "items/equip_maker.h"
#include "items/ids/rarity_ids.h"
#include "items/item_database.h"
#include "items/item_prices.h"
#include "save/save_file.h"

namespace qm {
namespace {

// Finds beyond this number are dropped. Items use icons 0 to 10 and currency the last icon, so the
// panel needs at least 12 for the two never to share one.
constexpr int kMostItemsPerFind = 11;

// A dungeon without a drop list yields no unique legendaries. The sound and the skill experience
// come with the roll, so they are given even if the loot filter then sells the piece.
EquipPtr RollFoundPiece(const EquipItemInfo& kind, float magicFind) {
  const ItemDropListInfo* drops = DungeonManager::Instance->currentDungeon->itemDropList;
  EquipPtr piece = EquipMaker::Instance->GenerateNewEquipFromSpecificEquip(
      kind, drops && drops->CanDropUniqueLegendaries(), magicFind);
  if (piece->IsLegendary()) AudioManager::Instance->PlaySound(SoundId::kGotLegendary);
  if (piece->rarityID != RarityId::kCommon) DungeonManager::GainSenseSkillExp(ExpGainAmountType::Little);
  return piece;
}

}  // namespace

// Puts the finds into the bag, turns filtered equipment into currency, then shows and logs the
// result. With 10 currency and three finds, the second filtered at a value of 40, icons 0 and 2
// are filled, 50 currency is added and 2 items are logged.
void DungeoningMenu::GainLoot(const std::vector<const ItemInfo*>& gainedItems, float additionalMagicFind,
                              int currencyGained) {
  SaveFile& save = *SaveFile::Instance;
  const std::vector<Ref<ItemLootGainedIcon>>& icons = lootAquiredPanel_->itemLootGainedIcons;
  for (const Ref<ItemLootGainedIcon>& icon : icons) icon->Clear();

  int itemsKept = 0;
  // Wider than int, so that sale values can add up without overflowing; only the log gets a value
  // capped to int.
  int64_t currency = currencyGained;
  for (int place = 0; place < std::min(Count(gainedItems), kMostItemsPerFind); ++place) {
    const std::string& itemID = gainedItems[place]->itemID;
    const bool isEquipment = gainedItems[place]->itemType == ItemType::Equipment;
    const ItemPtr item = isEquipment
                             ? RollFoundPiece(*ItemDatabase::Instance->GetEquipItemInfo(itemID), additionalMagicFind)
                             : ItemDatabase::Instance->CreateItem(itemID);
    if (isEquipment && save.CheckEquipFilter(*item->AsEquip())) {
      currency += GetValueOfItem(*item, InventoryMode::Sell);
      // The icon of this place stays cleared, so the row shows a gap.
      continue;
    }
    item->isNew = true;
    save.dungeonInventory.AddItem(item);
    icons.at(place)->UpdateIcon(*item);
    ++itemsKept;
  }
  if (currency > 0) {
    save.dungeonInventory.ChangeCurrencyAmount(currency);
    icons.back()->CurrencyIcon(currency);
  }

  // Comes after the bag has been filled, so that its button counts the new items.
  UpdateMenu();
  lootAquiredPanel_->Show();
  DungeonManager::Instance->DrawGainItemsToDungeonLog(itemsKept, SaturateToInt(currency));
}

void DungeoningMenu::CloseLootAquiredPanel() { lootAquiredPanel_->Hide(); }

}  // namespace qm
