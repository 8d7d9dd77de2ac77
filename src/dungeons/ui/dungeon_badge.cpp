/*
 * Fills in a dungeon's picture, name and mastery, and builds the selectable button on top of that.
 * UpdateButton decides whether a dungeon is open and stores it in dungeonOnButton, or null if it
 * is not. The featured items and the button press both rely on that pointer, so UpdateButton has
 * to run before them.
 */
#include "dungeons/ui/dungeon_badge.h"

#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/definitions/item_drop_list_info.h"
#include "dungeons/mastery/mastery_manager.h"
#include "dungeons/run/dungeon_manager.h"
#include "dungeons/ui/world_map/dungeon_select_menu.h"
#include "dungeons/ui/world_map/world_map_manager.h"
#include "engine/core/lists.h"
#include "engine/core/number_format.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "guild/ui/identity/guild_emblem_display.h"
#include "items/item_info.h"

namespace qm {

void DungeonBadge::Bind(Binder& bind) {
  // A part that the scene leaves out stays unset, which is why ShowDungeon tests each one before
  // use. A new optional part needs the same test.
  bind.Optional("dungeonIconImage", dungeonIconImage_);
  bind.Optional("backgroundImage", backgroundImage_);
  bind.Optional("dungeonNameText", dungeonNameText_);
  bind.Optional("masteryIcon", masteryIcon_);
  bind.Optional("masteryLevelText", masteryLevelText_);
  bind.Optional("masteryExpBar", masteryExpBar_);
  bind.Field("risingColor", risingColor_);
}

void DungeonBadge::ShowDungeon(const DungeonInfo& dungeon) {
  const DungeonManager& dungeons = *DungeonManager::Instance;
  const std::string& id = dungeon.dungeonID;
  const int level = dungeons.GetDungeonLevel(id);
  if (dungeonIconImage_) dungeonIconImage_->SetSprite(dungeon.dungeonIcon);
  if (dungeonNameText_) dungeonNameText_->SetText(dungeon.GetName());
  if (backgroundImage_) {
    backgroundImage_->SetSprite(dungeon.dungeonMenuBackground);
    backgroundImage_->SetColor(dungeon.dungeonMenuBackgroundColor);
  }
  if (masteryIcon_) masteryIcon_->SetColor(MasteryManager::Instance->GetMasteryColor(level));
  if (masteryLevelText_)
    masteryLevelText_->SetText(Localize("DungeoningMenuMasteryLevel", {{"x1", std::to_string(level)}}));
  // The rest concerns the bar alone, so a badge without one is finished here.
  if (!masteryExpBar_) return;
  const float progress =
      static_cast<float>(dungeons.GetDungeonExp(id)) / static_cast<float>(dungeons.GetDungeonExpNeeded(id));
  // With 30 of 120 experience the bar is a quarter full in the rising colour. A maxed-out dungeon
  // ignores the ratio and gets a full white bar.
  masteryExpBar_->SetFill(dungeons.IsDungeonMaxedOut(id) ? 1 : progress);
  masteryExpBar_->SetColor(dungeons.IsDungeonMaxedOut(id) ? Color::White() : risingColor_);
}

void DungeonSelectButton::Bind(Binder& bind) {
  // The base parts have to be bound too, or ShowDungeon would find none of them and draw nothing.
  DungeonBadge::Bind(bind);
  bind.Field("recommendedEpText", recommendedEpText_);
  bind.Field("guildEmblemDisplay", guildEmblemDisplay_);
  bind.Field("featuredItemsPanel", featuredItemsPanel_);
  bind.Field("featuredItemImages", featuredItemImages_);
  bind.Handler("ButtonPress", &DungeonSelectButton::ButtonPress);
  bind.Handler("CallCaravan", [this] { WorldMapManager::Instance->ChangeLocationOfWorldMapCaravan(Owner()); });
}

void DungeonSelectButton::UpdateButton(const DungeonInfo* dungeon) {
  // Null and a dungeon whose required dungeon is unfinished are treated alike: the button forgets
  // its dungeon and hides.
  dungeonOnButton = dungeon && dungeon->FinishedRequiredDungeon() ? dungeon : nullptr;
  SetActive(dungeonOnButton != nullptr);
  if (!dungeonOnButton) return;
  ShowDungeon(*dungeon);
  // An endless dungeon shows question marks in place of a suggested figure.
  const std::string points = dungeon->endlessDungeon ? "????????" : FormatNumber(dungeon->GetSuggestedEP(), "N0");
  recommendedEpText_->SetText(Localize("DungeonSelectMenuPoints", {{"x", points}}));
  guildEmblemDisplay_->SetActive(DungeonManager::Instance->HasDungeonBeenCleared(dungeon->dungeonID));
  // The emblem is drawn from the save file only when it is visible, that is, once the dungeon has
  // been cleared.
  if (guildEmblemDisplay_->IsActive()) guildEmblemDisplay_->UpdateGuildEmblemFromSaveFile();
}

void DungeonSelectButton::UpdateFeaturedItemIcons(bool displayFeaturedItems) {
  std::vector<const ItemInfo*> materials;
  // The list stays empty when the display is off or the button has no dungeon, and an empty list
  // hides the whole panel below.
  if (displayFeaturedItems && dungeonOnButton) materials = dungeonOnButton->itemDropList->GetMaterialItemsInlist();
  featuredItemsPanel_->SetActive(!materials.empty());
  // With two materials and three slots, slots 0 and 1 get icons and slot 2 hides. Materials beyond
  // the last slot are left out.
  for (int slot = 0; slot < Count(featuredItemImages_); ++slot) {
    featuredItemImages_[slot]->SetActive(HasIndex(materials, slot));
    if (HasIndex(materials, slot)) featuredItemImages_[slot]->SetSprite(materials[slot]->itemIcon);
  }
}

void DungeonSelectButton::ButtonPress() {
  if (dungeonOnButton) DungeonSelectMenu::SelectDungeonIfThereIsRoom(*dungeonOnButton);
}

}  // namespace qm
