/*
 * Shows the candidate at one tavern table and carries a press through to the hire. A null
 * candidate means an empty table, and each method that needs a person checks for it. A press only
 * opens the description panel with the price and a callback. When that callback runs, the
 * candidate leaves the table and goes to TavernMenu, which enrols them and redraws the tables.
 */
#include "guild/town/ui/tavern_menu_button.h"

#include "characters/character.h"
#include "characters/definitions/race_info.h"
#include "characters/ui/portraits/character_face_display.h"
#include "engine/core/number_format.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/audio/audio_manager.h"
#include "frame/extensions.h"
#include "frame/ids/sound_ids.h"
#include "frame/menu_manager.h"
#include "frame/ui/button_color.h"
#include "guild/guild_manager.h"
#include "guild/ids/guild_upgrade_ids.h"
#include "guild/town/ui/tavern_menu.h"
#include "guild/ui/roster/roster_menu_button.h"
#include "save/save_file.h"
#include "screens/description/description_menu.h"

namespace qm {

void TavernMenuButton::Bind(Binder& bind) {
  bind.Own(button_);
  bind.Field("buttonImage", buttonImage_);
  bind.Field("characterRaceIcon", characterRaceIcon_);
  bind.Field("characterFaceDisplay", characterFaceDisplay_);
  bind.Field("characterNameText", characterNameText_);
  bind.Field("levelText", levelText_);
  bind.Field("costText", costText_);
  bind.Field("bestSkillIcons", bestSkillIcons_);
  bind.Field("tableNumber", tableNumber);
  bind.Field("levelScale", levelScale);
  bind.Handler("ButtonPress", &TavernMenuButton::ButtonPress);
}

void TavernMenuButton::UpdateButton() {
  const bool isTaken = candidate_ != nullptr;
  // An empty table still stands in the room, whole, before whatever is behind it.
  button_->SetInteractable(isTaken);
  button_->SetFeedback(isTaken);
  buttonImage_->SetActive(isTaken);
  characterFaceDisplay_->SetActive(isTaken);
  // Everything below reads the candidate, so an empty table has to stop here.
  if (!isTaken) return;

  characterFaceDisplay_->GetCharactersFace(*candidate_);
  characterRaceIcon_->SetSprite(candidate_->Race().raceIcon);
  characterNameText_->SetText(candidate_->characterName);
  levelText_->SetText(Localize("CharacterHeaderLevel", {{"x1", FormatNumber(candidate_->GetOverallLevel(), "0")}}));
  costText_->SetText(Concat(FormatNumber(GetCost(), "0"), " ", Localize("CurrencyUnit")));
  ShowBestSkills(*candidate_, bestSkillIcons_);
  // The colour shows whether the price can be met, but the button stays pressable so that the
  // candidate can still be looked at.
  buttonImage_->SetColor(ButtonColor::Allowed(SaveFile::Instance->inventory.HasEnoughCurrency(GetCost())));
}

int TavernMenuButton::GetCost() const {
  constexpr float kPricePerLevel = 100;
  if (!candidate_) return 0;
  const float share = 1 - GuildManager::Instance->GetBonusFromGuildUpgrade(GuildUpgradeId::kHirePrice);
  return Extensions::ToRoundedCappedInt(share * (static_cast<float>(candidate_->GetOverallLevel()) * kPricePerLevel));
}

void TavernMenuButton::ButtonPress() {
  if (!candidate_) return;
  // The callback holds the table and not the person, so it hires whoever sits here when it runs.
  // That is why TavernMenu closes the description before it shuffles. The table also has to
  // outlive the callback.
  MenuManager::Instance->descriptionMenu->DisplayCharacterDescription(*candidate_, GetCost(),
                                                                      [this] { HireCharacter(); });
}

void TavernMenuButton::HireCharacter() {
  // The seat may have been emptied since the panel opened, for instance if the callback runs a
  // second time.
  if (!candidate_) return;
  AudioManager::Instance->PlaySound(SoundId::kBuy);
  // The exchange clears the seat before the menu is called, so its UpdateMenu already draws this
  // table as empty and the same person cannot be hired twice.
  MenuManager::Instance->tavernMenu->HireCharacter(std::exchange(candidate_, nullptr));
}

}  // namespace qm
