/*
 * Fills the popup for a steal from either a sum of currency or an item. Both UpdateEffect
 * overloads end in ShowLoot or ShowNothing, and each of these sets the text, its colour and the
 * state of the background anew, so one popup can be filled again.
 */
#include "combat/effects/steal_ui_effect.h"

#include <fmt/format.h>

#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/menu_manager.h"
#include "items/equip_item_object.h"
#include "items/equip_maker.h"
#include "items/equip_rarity.h"
#include "items/ids/rarity_ids.h"

namespace qm {

void StealUIEffect::Bind(Binder& bind) {
  bind.Field("itemIcon", itemIcon_);
  bind.Field("rarityBackground", rarityBackground_);
  bind.Field("stealText", stealText_);
  bind.Field("stoleColor", stoleColor_);
  bind.Field("nothingColor", nothingColor_);
}

void StealUIEffect::UpdateEffect(int currencyAmount) {
  if (currencyAmount <= 0) return ShowNothing();
  ShowLoot(MenuManager::Instance->currencySprite,
           fmt::format("{}\n{} Vt", Localize("StealEffectStole"), currencyAmount));
}

void StealUIEffect::UpdateEffect(const ItemObject* itemObject) {
  if (!itemObject) return ShowNothing();
  // Has to come before the rarity is applied, because ShowLoot switches the background off. Loot
  // that isn't equipment stops after this and keeps it off.
  ShowLoot(itemObject->GetIcon(), Localize("StealEffectStole"));

  const EquipItemObject* piece = itemObject->AsEquip();
  if (!piece) return;
  const EquipRarity& rarity =
      piece->IsUniqueLegendary() ? *EquipMaker::Instance->uniqueLegendaryRarity : piece->GetRarity();
  Color tint = rarity.rarityColor;
  tint.a = 150 / 255.0f;
  rarityBackground_->SetColor(tint);
  // Common pieces show no background, though its colour has been set.
  rarityBackground_->SetEnabled(rarity.rarityID != RarityId::kCommon);
}

void StealUIEffect::ShowLoot(Sprite icon, std::string_view text) {
  // Undoes the Hide of an earlier ShowNothing; enabling the image alone would not bring it back.
  rarityBackground_->Show();
  rarityBackground_->SetEnabled(false);
  itemIcon_->SetSprite(icon);
  stealText_->SetText(text);
  stealText_->SetColor(stoleColor_);
}

void StealUIEffect::ShowNothing() {
  rarityBackground_->Hide();
  stealText_->SetText(Localize("StealEffectNothingToSteal"));
  stealText_->SetColor(nothingColor_);
}

}  // namespace qm
