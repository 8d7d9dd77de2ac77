/*
 * Draws what one slot holds and answers hovering and presses on it. `UpdateButton` stores the
 * item, puts the visuals back to their plain state, fills in what a present item needs and then
 * lets `Decorate` add to it. The handlers read that stored item, so they follow the latest
 * `UpdateButton`.
 */
#include "items/ui/equipment/worn_item_button.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/audio/audio_manager.h"
#include "items/equip_item_object.h"
#include "items/ui/grid/item_display.h"
#include "screens/tooltips/tooltip_menu.h"

namespace qm {

void WornItemButton::Bind(Binder& bind) {
  bind.Field("equipSlot", equipSlot);
  bind.Field("itemIcon", itemIcon_);
  bind.Field("plusModifierText", plusModifierText_);
  bind.Field("lockedIcon", lockedIcon_);
  bind.Field("plainColor", plainColor_);
  bind.Own(rarityBackground_);
  bind.Handler("ButtonPress", [this] {
    if (itemOnButton_) ButtonPress();
  });
  bind.Handler("OnButtonOver", [this] { OnButtonOver(); });
  bind.Handler("OnButtonExit", [] { TooltipMenu::TurnOffTooltips(); });
}

void WornItemButton::UpdateButton(EquipPtr item) {
  itemOnButton_ = std::move(item);
  itemIcon_->SetActive(itemOnButton_ != nullptr);
  rarityBackground_->SetColor(plainColor_);
  plusModifierText_->SetText("");
  if (const EquipItemObject* piece = itemOnButton_.get()) {
    itemIcon_->SetSprite(piece->GetIcon());
    // Undoes the faded tint that an earlier `ShowGhost` may have left on the same icon.
    itemIcon_->SetColor(Color::White());
    rarityBackground_->SetColor(ItemDisplay::RarityColor(*piece).value_or(plainColor_));
    plusModifierText_->SetText(ItemDisplay::CornerText(*piece, 0));
  }
  // Runs last, and for an empty slot too, so an override can call `ShowGhost` after the icon was
  // hidden above.
  Decorate();
}

void WornItemButton::ShowGhost(const Sprite& icon, float alpha) {
  itemIcon_->Show();
  itemIcon_->SetSprite(icon);
  itemIcon_->SetColor(Color::White().WithAlpha(alpha));
}

void WornItemButton::OnButtonOver() const {
  AudioManager::Instance->PlayButtonSelectSound();
  if (itemOnButton_) TooltipMenu::Instance->DisplayEquipTooltip(itemOnButton_, true);
}

}  // namespace qm
