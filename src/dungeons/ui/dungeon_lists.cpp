/*
 * Fills the item and monster lists for a dungeon. ShowDropsOf turns the drop list into sample
 * items, and TurnPage spreads one page of them over the buttons, each of which keeps its item for
 * the description and the tooltip. The monster list has no pages: it fills its buttons in order
 * and drops what does not fit.
 */
#include "dungeons/ui/dungeon_lists.h"

#include "characters/definitions/monster_info.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/definitions/item_drop_list_info.h"
#include "engine/core/lists.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "frame/menu_manager.h"
#include "frame/ui/pager.h"
#include "guild/guild_manager.h"
#include "items/equip_item_object.h"
#include "items/equip_maker.h"
#include "items/equip_rarity.h"
#include "items/ids/rarity_ids.h"
#include "items/item_database.h"
#include "screens/compendium/monster_view_button.h"
#include "screens/description/description_menu.h"
#include "screens/tooltips/tooltip_menu.h"

namespace qm {

void DungeonViewItemButton::Bind(Binder& bind) {
  bind.Own(frame_);
  bind.Field("itemIcon", itemIcon_);
  bind.Field("plainColor", plainColor_);
  bind.Handler("ButtonPress", &DungeonViewItemButton::ButtonPress);
  bind.Handler("OnButtonOver", &DungeonViewItemButton::OnButtonOver);
}

void DungeonViewItemButton::UpdateButton(ItemPtr item) {
  itemOnButton = std::move(item);
  // A null item gets an empty sprite, and further down the plain frame colour, so nothing of the
  // previous page remains.
  itemIcon_->SetSprite(itemOnButton ? itemOnButton->GetIcon() : Sprite());
  const EquipPtr piece = AsEquip(itemOnButton);
  Color color = piece && piece->rarityID != RarityId::kCommon ? piece->GetRarity().rarityColor : plainColor_;
  // Comes after the choice by rarity so that it wins: a unique legendary piece takes its own
  // colour instead of that of its rarityID.
  if (piece && piece->IsUniqueLegendary()) color = EquipMaker::Instance->uniqueLegendaryRarity->rarityColor;
  frame_->SetColor(color);
}

void DungeonViewItemButton::ButtonPress() {
  if (itemOnButton) MenuManager::Instance->descriptionMenu->GetDescriptionOfItem(itemOnButton, InventoryMode::Default);
}

void DungeonViewItemButton::OnButtonOver() {
  // Equipment is tried first because it would also pass the plain item test below and get the
  // simpler tooltip.
  if (const EquipPtr piece = AsEquip(itemOnButton)) return TooltipMenu::Instance->DisplayEquipTooltip(piece, false);
  if (itemOnButton) TooltipMenu::Instance->DisplayItemTooltip(itemOnButton);
}

void DungeonItemList::Bind(Binder& bind) {
  bind.Field("dungeonViewItemButtons", dungeonViewItemButtons_);
  bind.Field("pager", pager_);
  bind.Handler("TurnPage", &DungeonItemList::TurnPage);
}

void DungeonItemList::ShowDropsOf(const DungeonInfo& dungeon) {
  const ItemDatabase& items = *ItemDatabase::Instance;
  const EquipMaker& maker = *EquipMaker::Instance;
  // The sample items are made anew on each call and belong to this list, so the old ones are let
  // go first.
  dungeonViewItems_.clear();
  for (const DroppableItem& row : dungeon.itemDropList->droppableItems) {
    const ItemInfo& kind = *row.itemInfo;
    if (kind.itemType == ItemType::Material) dungeonViewItems_.push_back(items.CreateItem(kind.itemID));
    // Materials have been added by now. Rows of any other type that is not equipment are left out.
    if (kind.itemType != ItemType::Equipment) continue;
    dungeonViewItems_.push_back(maker.GenerateGenericSpecificEquip(*items.GetEquipItemInfo(kind.itemID)));
  }
  // The unique pieces are kept in a list of their own and follow after the ordinary drops.
  for (const EquipItemInfo* unique : dungeon.itemDropList->uniqueLegendaryItems) {
    dungeonViewItems_.push_back(maker.GenerateGenericSpecificEquip(*unique));
  }
  page_ = 0;
  // A step of 0 stays on the first page and serves only to draw it.
  TurnPage(0);
}

void DungeonItemList::TurnPage(int step) {
  const int perPage = Count(dungeonViewItemButtons_);
  const int pages = Pager::PageCount(Count(dungeonViewItems_), perPage);
  page_ = Pager::Wrap(page_, step, pages);
  pager_->ShowPage(page_, pages);
  for (int button = 0; button < perPage; ++button) {
    // With 12 buttons, button 3 on page 2 shows entry 2 * 12 + 3 = 27. Pages count from 0, and
    // buttons past the last entry are emptied.
    const int entry = page_ * perPage + button;
    dungeonViewItemButtons_[button]->UpdateButton(HasIndex(dungeonViewItems_, entry) ? dungeonViewItems_[entry]
                                                                                     : nullptr);
  }
}

void DungeonMonsterList::Bind(Binder& bind) { bind.Field("monsterViewButtons", monsterViewButtons_); }

void DungeonMonsterList::ShowMonsters(const std::vector<Entry>& entries) {
  for (int index = 0; index < Count(monsterViewButtons_); ++index) {
    // Spare buttons are updated too, with no monster and a count of 0, so that they do not keep an
    // earlier dungeon's monster.
    const Entry entry = HasIndex(entries, index) ? entries[index] : Entry{nullptr, 0};
    monsterViewButtons_[index]->UpdateButton(entry.monster, entry.defeated);
  }
}

void DungeonMonsterList::ShowMonstersOf(const DungeonInfo& dungeon) {
  std::vector<Entry> entries;
  // Bosses come after the ordinary monsters, so they are the first to be cut when there are too
  // few buttons.
  for (const auto* monsters : {&dungeon.monsters, &dungeon.bossMonsters}) {
    for (const MonsterInfo* monster : *monsters) {
      entries.push_back({monster, GuildManager::Instance->GetAmountOfMonsterDefeated(monster->GetID())});
    }
  }
  ShowMonsters(entries);
}

}  // namespace qm
