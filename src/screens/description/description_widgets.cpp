/*
 * Runs the panel's smaller parts: action buttons, the quantity picker, the utility pack strip and
 * the pages of inflicted effects. In the picker, presses only record a held step, OnFrame turns it
 * into repeated steps, and every new quantity passes through Choose, which clamps it, redraws and
 * raises the signal. The effects page keeps its ability and user from Open, because its arrows
 * read them again on each turn of the page.
 */
#include "screens/description/description_widgets.h"

#include <fmt/format.h>

#include <algorithm>

#include "characters/character.h"
#include "combat/abilities/ability_info.h"
#include "combat/status/status_effect_info.h"
#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "engine/core/utf8.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/ui/button_color.h"
#include "frame/ui/text_color.h"
#include "items/equip_item_object.h"
#include "items/loadouts.h"

namespace qm {

void DescriptionButton::Bind(Binder& bind) {
  bind.Own(background_);
  bind.Field("icon", icon_);
  bind.Field("label", label_);
  bind.Field("allowedColor", allowedColor_);
}

void DescriptionButton::Offer(Sprite icon, std::string_view text, bool allowed) {
  Show();
  icon_->SetSprite(icon);
  label_->SetText(text);
  SetAllowed(allowed);
}

void DescriptionButton::SetAllowed(bool allowed) {
  label_->SetColor(TextColor::Covered(allowed));
  // The scene's colour replaces only the allowed look; a refused action gets the standard colour
  // even when one is set.
  background_->SetColor(allowed && allowedColor_ ? *allowedColor_ : ButtonColor::Allowed(allowed));
}

void QuantityRow::Bind(Binder& bind) {
  bind.Field("quantityText", quantityText_);
  bind.Field("quantityBar", quantityBar_);
  bind.Handler("ButtonIncreaseQuantity", [this] { Hold(1); });
  bind.Handler("ButtonDecreaseQuantity", [this] { Hold(-1); });
  bind.Handler("ButtonChangeQuantityUp", &QuantityRow::Release);
  bind.Handler("ButtonOneQuantity", [this] { Choose(1); });
  // Whole-number division rounds down, so half of 7 is 3; half of 1 is 0, which Choose lifts back
  // to 1.
  bind.Handler("ButtonHalfQuantity", [this] { Choose(quantityMax_ / 2); });
  bind.Handler("ButtonAllQuantity", [this] { Choose(quantityMax_); });
}

void QuantityRow::Open(int stackSize) {
  Show();
  // A maximum of at least 1 keeps the clamp's bounds in order and the bar's division away from
  // zero.
  quantityMax_ = std::max(stackSize, 1);
  Choose(quantityMax_);
}

void QuantityRow::Choose(int quantity) {
  quantityCurrent_ = std::clamp(quantity, 1, quantityMax_);
  // The cast comes before the division, so 3 of 12 fills 0.25 of the bar instead of 0.
  quantityBar_->SetFill(static_cast<float>(quantityCurrent_) / quantityMax_);
  quantityText_->SetText(fmt::format("{} / {}", quantityCurrent_, quantityMax_));
  // Raised last, so that listeners reading Quantity() get the new number. It is also raised when
  // clamping left the number as it was, such as on a step up at the maximum.
  changed.Raise();
}

/// A press only takes hold: the first step comes with the next frame.
void QuantityRow::Hold(int step) {
  heldStep_ = step;
  // Release reads this to tell a short tap from a hold that has already stepped.
  hasStepped_ = false;
  heldSinceFrame_ = Time::FrameCount();
}

/// A tap let go before its first frame still steps once.
void QuantityRow::Release() {
  if (heldStep_ != 0 && !hasStepped_) Choose(quantityCurrent_ + heldStep_);
  Stop();
}

void QuantityRow::Stop() {
  heldStep_ = 0;
  // With the timer at 0, the next press steps on its first counted frame instead of waiting.
  // Hiding the row also ends up here, so a hold does not go on when it is shown again.
  changeQuantityTimer_ = 0;
  changeQuantityTimerAmount_ = kFirstInterval;
}

/// One step a frame at most, each interval 5 ms shorter than the last, down to 10 ms, in the game's own time.
void QuantityRow::OnFrame() {
  if (heldStep_ == 0 || Time::FrameCount() == heldSinceFrame_) return;
  changeQuantityTimer_ -= Time::Delta();
  if (changeQuantityTimer_ > 0) return;
  // The interval shrinks before it is used, so the first wait is 0.195 s, the next 0.19 s, and the
  // shortest is reached after about 38 steps.
  changeQuantityTimerAmount_ = std::clamp(changeQuantityTimerAmount_ - kIntervalShrink, kShortestInterval, 9999.0f);
  changeQuantityTimer_ = changeQuantityTimerAmount_;
  hasStepped_ = true;
  // Comes after the timer is set, so that if a listener hides the row, the reset made by Stop is
  // not overwritten.
  Choose(quantityCurrent_ + heldStep_);
}

void UtilityPackStrip::Bind(Binder& bind) {
  bind.Field("icons", icons_);
  bind.Field("locks", locks_);
  bind.Field("marks", marks_);
}

void UtilityPackStrip::Display(const UtilityLoadout& pack, int selectedSlot) {
  Show();
  for (int slot = 0; slot < UtilityLoadout::kSize; ++slot) {
    const EquipPtr& item = pack.utilityItems[slot];
    // An empty slot gets an empty sprite, which clears the icon of a pack shown before. The
    // scene's lists need an entry for each slot, or at() throws.
    icons_.at(slot)->SetSprite(item ? item->GetIcon() : Sprite());
    locks_.at(slot)->SetActive(item && item->isLocked);
    // The mark does not depend on an item, so an empty slot can carry it; an index outside the
    // pack marks none.
    marks_.at(slot)->SetActive(slot == selectedSlot);
  }
}

void InflictedEffectsPage::Bind(Binder& bind) {
  bind.Field("statusEffectPanelIcon", icon_);
  bind.Field("statusEffectPanelTitleText", titleText_);
  bind.Field("statusEffectPanelDescriptionText", descriptionText_);
  bind.Field("statusEffectPanelPageText", pageText_);
  bind.Field("statusEffectPanelButton", arrows_);
  bind.Handler("ShowStatusEffectNext", [this] { ShowStatusEffectPanel(currentDisplayingStatusEffect_ + 1); });
  bind.Handler("ShowStatusEffectBack", [this] { ShowStatusEffectPanel(currentDisplayingStatusEffect_ - 1); });
}

void InflictedEffectsPage::Open(const AbilityInfo& ability, CharacterPtr user) {
  // Only the address is kept, so the ability must outlive the page's use of it.
  currentAbility_ = &ability;
  user_ = std::move(user);
  SetActive(!ability.statusEffectsInflicted.empty());
  // An empty list must not get further, since the page index is taken modulo the number of
  // effects.
  if (IsActive()) ShowStatusEffectPanel(0);
}

void InflictedEffectsPage::ShowStatusEffectPanel(int index) {
  const int count = Count(currentAbility_->statusEffectsInflicted);
  // Adding the count first lets paging wrap both ways: with three effects, -1 becomes 2 and 3
  // becomes 0.
  currentDisplayingStatusEffect_ = (index + count) % count;
  const InflictedStatusEffect& inflicted = currentAbility_->statusEffectsInflicted[currentDisplayingStatusEffect_];

  for (const Ref<Object>& arrow : arrows_) arrow->SetActive(count > 1);
  const std::string title = Localize("DescriptionMenuAbilityInfoStatusEffectTitle");
  pageText_->SetText(count > 1 ? fmt::format("{}\n{}/{}", title, currentDisplayingStatusEffect_ + 1, count) : title);
  icon_->SetSprite(inflicted.statusEffect->icon);
  titleText_->SetText(Utf8::Uppercased(inflicted.statusEffect->GetName()));
  // The user is read only for an effect that scales with a stat; the others are described with a
  // bonus of 0.
  const float bonus = inflicted.statBonus ? user_->statAmountsWithEquipBonuses.Get(*inflicted.statBonus) : 0;
  descriptionText_->SetText(inflicted.statusEffect->GetDescription(bonus));
}

}  // namespace qm
