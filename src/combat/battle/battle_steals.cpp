/// Steals, and the other things that a battle floats over a card.

#include "combat/battle/battle_manager.h"
#include "combat/effects/display_popup_number.h"
#include "combat/effects/effects_parent_manager.h"
#include "combat/effects/steal_ui_effect.h"
#include "combat/resolution/ability_use.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/definitions/item_drop_list_info.h"
#include "dungeons/run/dungeon_manager.h"
#include "dungeons/run/dungeoning_menu.h"
#include "frame/ids/sound_ids.h"
#include "items/equip_item_object.h"
#include "items/equip_maker.h"
#include "items/ids/rarity_ids.h"
#include "items/item_prices.h"
#include "save/save_file.h"

namespace qm {
namespace {

// Turns a successful steal into loot or money in the dungeon inventory, and floats the result over
// the card it came from. Both kinds of steal ask the card whether it still has something to give,
// change the inventory, show a popup, and then add to the card's own count of steals, which is
// what exhausts it. The loot menu is redrawn last, so that it shows the changed inventory. Damage
// numbers take the same way onto the screen as steal popups, through EffectsParentManager, and
// both cope with getting no popup back.
constexpr Vec2 kNumberScatter{40, 25};
constexpr Vec2 kStealScatter{20, 20};

/// Null when the dungeon has nothing to give.
ItemPtr RollStolenItem() {
  // The current dungeon is dereferenced unchecked, so a steal needs a run in progress.
  const DungeonInfo& dungeon = *DungeonManager::Instance->GetCurrentDungeon();
  const std::vector<const ItemInfo*> drops = dungeon.GetDroppableItems(1, 10);
  if (drops.empty()) return nullptr;
  ItemPtr item = std::make_shared<ItemObject>(Extensions::GetRandomItem(drops)->itemID);
  const EquipItemInfo* equipment = item->GetEquipItemInfo();
  if (!equipment) return item;

  // For equipment, the plain item made above only serves to find its definition; the piece rolled
  // here is what gets handed out.
  EquipPtr piece = EquipMaker::Instance->GenerateNewEquipFromSpecificEquip(
      *equipment, dungeon.itemDropList->CanDropUniqueLegendaries(), DungeonManager::GetPartyMagicFind());
  if (piece->rarityID == RarityId::kLegendary) PlayBattleSound(SoundId::kGotLegendary);
  // Every rarity but common earns this, so a legendary brings both the sound and the experience.
  if (piece->rarityID != RarityId::kCommon) DungeonManager::GainSenseSkillExp(ExpGainAmountType::Little);
  return piece;
}

void RedrawLootBag() {
  if (DungeoningMenu::Instance) DungeoningMenu::Instance->UpdateMenu();
}

}  // namespace

void BattleManager::StealItem(CharacterCard& characterCard, int itemAmount) {
  Inventory& bag = SaveFile::Instance->dungeonInventory;
  // Asked once, before the loop, so the limit is not checked between items. A card with 9 steals
  // behind it and an itemAmount of 3 still yields three rolls, and its count ends at 12.
  const bool hasLoot = characterCard.CanStealFrom();
  // An exhausted card still gets one pass, with a null item, so that the player sees a single
  // popup for the attempt whatever itemAmount was.
  for (int taken = 0; taken < (hasLoot ? itemAmount : 1); ++taken) {
    const ItemPtr item = hasLoot ? RollStolenItem() : nullptr;
    // Equipment caught by the player's filter never enters the bag: its selling price is added
    // instead, and the popup shows that price.
    if (item && item->AsEquip() && SaveFile::Instance->CheckEquipFilter(*item->AsEquip())) {
      const int price = GetValueOfItem(*item, InventoryMode::Sell);
      bag.ChangeCurrencyAmount(price);
      if (StealUIEffect* popup = ShowStealPopup(characterCard)) popup->UpdateEffect(price);
    } else {
      if (item) bag.AddItem(item);
      if (StealUIEffect* popup = ShowStealPopup(characterCard)) popup->UpdateEffect(item.get());
    }
  }
  characterCard.StealFromCharacter(itemAmount);
  RedrawLootBag();
}

/// The run report learns of it with the rest of the bag, when the visit ends.
void BattleManager::StealCurrency(CharacterCard& characterCard) {
  // An exhausted card gives 0, and the popup still appears with that amount.
  const int amount =
      characterCard.CanStealFrom() ? DungeonManager::Instance->GetCurrentDungeon()->GetCurrencyAmount(0.5f) : 0;
  SaveFile::Instance->dungeonInventory.ChangeCurrencyAmount(amount);
  if (StealUIEffect* popup = ShowStealPopup(characterCard)) popup->UpdateEffect(amount);
  // Money counts as one steal against the same limit as items.
  characterCard.StealFromCharacter(1);
  RedrawLootBag();
}

StealUIEffect* BattleManager::ShowStealPopup(const CharacterCard& card) const {
  Object* popup = EffectsParentManager::Play(stealEffectPrefab, *card.numbersHolder, kStealScatter);
  return popup ? &popup->Require<StealUIEffect>() : nullptr;
}

void BattleManager::CreateNumberDisplay(int numberAmount, const CharacterCard& target,
                                        DisplayNumberType numberDisplayType) const {
  if (!SaveFile::Instance->seeDamageNumbersOption) return;
  // An amount of zero or less is dropped, except for types that are drawn as a word and so need no
  // figure.
  if (numberAmount <= 0 && !DisplayPopupNumber::IsAWord(numberDisplayType)) return;
  if (Object* popup = EffectsParentManager::Play(numberPopupDisplayPrefab, *target.numbersHolder, kNumberScatter)) {
    popup->Require<DisplayPopupNumber>().InitializeDisplayNumber(numberAmount, numberDisplayType);
  }
}

}  // namespace qm
