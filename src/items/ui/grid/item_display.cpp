/*
 * Draws one item as an icon with a rarity background, a corner text and a lock mark, and shows its
 * tooltip on hover. DisplayItem stores the item and refreshes every part, so a reused cell keeps
 * nothing of its former item.
 */
#include "items/ui/grid/item_display.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "items/equip_item_object.h"
#include "items/equip_maker.h"
#include "items/equip_rarity.h"
#include "items/ids/rarity_ids.h"
#include "screens/tooltips/tooltip_menu.h"

namespace qm {

std::optional<Color> ItemDisplay::RarityColor(const ItemObject& item) {
  const EquipItemObject* equip = item.AsEquip();
  if (!equip) return std::nullopt;
  // A unique legendary takes its colour from a rarity of its own in EquipMaker, not from the one
  // that the piece reports.
  const EquipRarity& rarity =
      equip->IsUniqueLegendary() ? *EquipMaker::Instance->uniqueLegendaryRarity : equip->GetRarity();
  return rarity.rarityID == RarityId::kCommon ? std::nullopt : std::optional(rarity.rarityColor);
}

std::string ItemDisplay::CornerText(const ItemObject& item, int amount) {
  const EquipItemObject* equip = item.AsEquip();
  if (!equip) return std::to_string(amount);
  // For equipment `amount` is ignored: a modifier of 3 gives "+3", and 0 gives no text.
  return equip->plusModifier > 0 ? "+" + std::to_string(equip->plusModifier) : "";
}

void ItemDisplay::Bind(Binder& bind) {
  bind.Own(rarityBackground_);
  bind.Field("itemIcon", itemIcon_);
  bind.Field("lockedIcon", lockedIcon_);
  bind.Field("quantityText", quantityText_);
  bind.Field("plainColor", plainColor_);
  bind.Handler("OnButtonOver", &ItemDisplay::OnButtonOver);
  bind.Handler("OnButtonExit", [] { TooltipMenu::TurnOffTooltips(); });
}

void ItemDisplay::DisplayItem(ItemPtr itemToDisplay, int amount, bool showLock) {
  itemOnButton_ = std::move(itemToDisplay);
  // The parameter has been moved from, so everything below must read the stored pointer.
  const ItemObject* item = itemOnButton_.get();
  itemIcon_->SetSprite(item ? item->GetIcon() : Sprite());
  // The plain colour serves for an empty cell and for an item without a rarity colour alike.
  rarityBackground_->SetColor(item ? RarityColor(*item).value_or(plainColor_) : plainColor_);
  quantityText_->SetText(item ? CornerText(*item, amount) : "");
  lockedIcon_->SetActive(item && showLock && item->isLocked);
}

void ItemDisplay::OnButtonOver() {
  if (!itemOnButton_) return;
  if (const EquipPtr equip = AsEquip(itemOnButton_)) return TooltipMenu::Instance->DisplayEquipTooltip(equip, true);
  // An item that is neither equipment nor a material gets no tooltip.
  if (itemOnButton_->GetItemType() == ItemType::Material) TooltipMenu::Instance->DisplayItemTooltip(itemOnButton_);
}

}  // namespace qm
