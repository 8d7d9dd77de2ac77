/*
 * Draws one belt slot from the values it is handed and keeps only the item, which the hover
 * handler needs for its tooltip. Bind must run first, since the update methods write straight to
 * the bound widgets.
 */
#include "dungeons/belt/dungeoning_utility_belt_item.h"

#include "engine/scene/animator.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "items/equip_item_object.h"
#include "items/equip_rarity.h"
#include "screens/tooltips/tooltip_menu.h"

namespace qm {

void DungeoningUtilityBeltItem::Bind(Binder& bind) {
  bind.Own(frame_);
  bind.Own(animator_);
  bind.Field("itemDisplay", itemDisplay_);
  bind.Field("quantityAmountText", quantityAmountText_);
  bind.Field("cooldownBar", cooldownBar_);
  bind.Field("emptyColor", emptyColor_);
  bind.Field("spentColor", spentColor_);
  // The handler reads item_ when the pointer arrives, so it shows the latest item and stays quiet
  // for an empty slot.
  bind.Handler("OnButtonOver", [this] {
    if (item_) TooltipMenu::Instance->DisplayEquipTooltip(item_, false);
  });
}

void DungeoningUtilityBeltItem::UpdateUtilityBeltItem(const EquipPtr& itemObject, int quantity) {
  item_ = itemObject;
  // A count of zero or less dims both icon and number, while the frame keeps the rarity colour.
  const Color tint = quantity > 0 ? Color::White() : spentColor_;
  frame_->SetColor(item_ ? item_->GetRarity().rarityColor : emptyColor_);
  itemDisplay_->SetSprite(item_ ? item_->GetIcon() : Sprite());
  itemDisplay_->SetColor(tint);
  quantityAmountText_->SetText(item_ ? std::to_string(quantity) : "");
  quantityAmountText_->SetColor(tint);
}

void DungeoningUtilityBeltItem::UpdateCooldown(float cooldownTime, float cooldownMax) {
  // With 3 of 12 seconds left the bar is a quarter full. Testing the time first avoids dividing by
  // a zero maximum when no cooldown runs.
  cooldownBar_->SetFill(cooldownTime > 0 ? cooldownTime / cooldownMax : 0);
}

void DungeoningUtilityBeltItem::PlayUseAnimation() { animator_->Play("activate"); }

}  // namespace qm
