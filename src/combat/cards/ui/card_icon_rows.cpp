/*
 * Fills the icon rows and answers the pointer with tooltips. The status row rereads its
 * character's effects on a timer, packs them into the icons from the left and turns off the rest.
 * The perk row is filled once by StartUp and keeps each perk at its slot's position. In both rows
 * TurnOn stores what the icon stands for, and OnButtonOver later hands that to the tooltip menu.
 */
#include "combat/cards/ui/card_icon_rows.h"

#include "characters/character.h"
#include "characters/definitions/perk_info.h"
#include "characters/definitions/skill_database.h"
#include "combat/ids/status_ids.h"
#include "combat/status/current_status_effect.h"
#include "combat/status/status_effect_info.h"
#include "engine/core/time.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "screens/tooltips/tooltip_menu.h"

namespace qm {

void StatusEffectSymbolIcon::Bind(Binder& bind) {
  bind.Own(background_);
  bind.Field("statusEffectIcon", statusEffectIcon_);
  bind.Field("stackSizeText", stackSizeText_);
  bind.Handler("OnButtonOver", &StatusEffectSymbolIcon::OnButtonOver);
}

void StatusEffectSymbolIcon::TurnOn(const std::shared_ptr<CurrentStatusEffect>& effect,
                                    std::string_view stackSizeString, Color effectColor,
                                    const CharacterPtr& character) {
  Show();
  currentStatusEffect_ = effect;
  character_ = character;
  background_->SetColor(effectColor);
  statusEffectIcon_->SetSprite(effect->statusEffectIcon);
  stackSizeText_->SetText(stackSizeString);
}

void StatusEffectSymbolIcon::TurnOff() {
  Hide();
  // Let go of here, so that a hidden icon does not keep a finished effect alive.
  currentStatusEffect_ = nullptr;
  character_ = nullptr;
}

void StatusEffectSymbolIcon::OnButtonOver() {
  TooltipMenu::Instance->DisplayCurrentStatusEffectTooltip(currentStatusEffect_, character_);
}

void StatusEffectSymbol::Bind(Binder& bind) {
  bind.Field("statusEffectSymbolIcons", statusEffectSymbolIcons_);
  bind.Field("positiveColor", positiveColor_);
  bind.Field("negativeColor", negativeColor_);
}

void StatusEffectSymbol::InitializeStatusEffectSymbols(CharacterPtr character) {
  Show();
  character_ = std::move(character);
  // Drawn at once; otherwise the icons would show the previous character's effects until the timer
  // came round.
  UpdateStatusEffectSymbols();
}

void StatusEffectSymbol::OnFrame() {
  tickTimer_ += Time::Delta();
  // Without a character the timer just runs on, so the first frame after one is set may refresh
  // again.
  if (tickTimer_ >= 0.5f && character_) UpdateStatusEffectSymbols();
}

void StatusEffectSymbol::UpdateStatusEffectSymbols() {
  // Reset here and not in OnFrame, so that a direct call also starts a fresh half second.
  tickTimer_ = 0;
  const auto& effects = character_->currentStatusEffects;
  // Moves on only when an icon is filled, so a skipped effect leaves no gap. With five icons and
  // three effects of which the first is kOkay, the other two take icons 1 and 2, and icons 3 to 5
  // are turned off.
  auto icon = statusEffectSymbolIcons_.begin();
  // Bounded by both sizes, which also keeps the icon iterator from passing the end.
  for (size_t position = 0; position < std::min(effects.size(), statusEffectSymbolIcons_.size()); ++position) {
    const CurrentStatusEffect& effect = *effects[position];
    // A filled icon shows its stack size from two upwards; a single stack gets no number.
    if (effect.statusEffectInfo->effectID == StatusId::kOkay) continue;
    (*icon++)->TurnOn(effects[position], effect.currentStack < 2 ? "" : std::to_string(effect.currentStack),
                      effect.statusEffectInfo->positiveEffect ? positiveColor_ : negativeColor_, character_);
  }
  for (; icon != statusEffectSymbolIcons_.end(); ++icon) (*icon)->TurnOff();
}

void CharacterCardPerkIcon::Bind(Binder& bind) {
  bind.Field("statusEffectIcon", statusEffectIcon_);
  bind.Handler("OnButtonOver", &CharacterCardPerkIcon::OnButtonOver);
}

void CharacterCardPerkIcon::TurnOn(const PerkInfo& perk, const CharacterPtr& character) {
  Show();
  // The address is kept, not a copy, so the perk must outlive its use by this icon.
  perk_ = &perk;
  character_ = character;
  statusEffectIcon_->SetSprite(perk.perkIcon);
}

void CharacterCardPerkIcon::OnButtonOver() {
  TooltipMenu::Instance->DisplayPerkTooltip(perk_->perkID, character_, false);
}

void CharacterCardPerks::Bind(Binder& bind) { bind.Field("characterCardPerkIcons", characterCardPerkIcons_); }

void CharacterCardPerks::StartUp(const CharacterPtr& character) {
  Show();
  const std::vector<std::string>& ids = character->equippedPerkIDs;
  // Goes by icons and not by perks, so empty slots and icons beyond the list are turned off, and
  // perks beyond the last icon are not shown.
  for (size_t slot = 0; slot < characterCardPerkIcons_.size(); ++slot) {
    if (slot < ids.size() && ids[slot] != kEmptySlot) {
      // The result is dereferenced at once, so every equipped ID other than kEmptySlot must be
      // known to SkillDatabase.
      characterCardPerkIcons_[slot]->TurnOn(*SkillDatabase::Instance->GetPerk(ids[slot]), character);
    } else {
      characterCardPerkIcons_[slot]->TurnOff();
    }
  }
}

}  // namespace qm
