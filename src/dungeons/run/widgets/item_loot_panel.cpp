/*
 * Shows the finds of the party for two seconds and then lets the roamer walk on. The icons are
 * filled from outside through UpdateIcon or CurrencyIcon. That has to happen before the panel is
 * shown, because OnShown looks at them once to decide whether to say that nothing was found.
 */
#include "dungeons/run/widgets/item_loot_panel.h"

#include <algorithm>

#include "dungeons/floor/dungeon_roamer.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/time.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "items/equip_item_object.h"
#include "items/equip_rarity.h"
#include "items/ids/rarity_ids.h"

namespace qm {

void ItemLootGainedIcon::Bind(Binder& bind) {
  bind.Field("itemIcon", itemIcon_);
  bind.Field("rarityBackground", rarityBackground_);
  bind.Field("currencyIcon", currencyIcon_);
  bind.Field("currencyAmountText", currencyAmountText_);
}

void ItemLootGainedIcon::Clear() {
  Hide();
  itemIcon_->Hide();
  rarityBackground_->Hide();
  currencyIcon_->Hide();
}

void ItemLootGainedIcon::UpdateIcon(const ItemObject& itemOnButton) {
  constexpr float kRarityOpacity = 150.0f / 255;
  // Clearing first lets one icon switch between item and money without keeping parts of the
  // earlier find.
  Clear();
  Show();
  itemIcon_->Show();
  itemIcon_->SetSprite(itemOnButton.GetIcon());
  const EquipItemObject* piece = itemOnButton.AsEquip();
  // Items that are not equipment, and common equipment, keep the background hidden.
  if (!piece || piece->rarityID == RarityId::kCommon) return;
  rarityBackground_->Show();
  rarityBackground_->SetColor(piece->GetRarity().rarityColor.WithAlpha(kRarityOpacity));
}

void ItemLootGainedIcon::CurrencyIcon(int64_t amount) {
  Clear();
  Show();
  currencyIcon_->Show();
  currencyAmountText_->SetText(std::to_string(amount) + " " + Localize("CurrencyUnit"));
}

void ItemLootPanel::Bind(Binder& bind) {
  bind.Field("itemLootGainedIcons", itemLootGainedIcons);
  bind.Field("nothingFound", nothingFound_);
}

void ItemLootPanel::OnShown() {
  constexpr float kSecondsShown = 2;
  // Each showing starts the full time again, whatever was left from the last one.
  timer_ = kSecondsShown;
  nothingFound_->SetActive(
      std::ranges::none_of(itemLootGainedIcons, [](const auto& icon) { return icon->IsActive(); }));
}

void ItemLootPanel::OnFrame() {
  timer_ -= Time::Delta();
  if (timer_ > 0) return;
  Hide();
  // The roamer is resumed only here, when the time has run out.
  DungeonManager::Instance->dungeonRoamer->ResumeRoamer();
}

}  // namespace qm
