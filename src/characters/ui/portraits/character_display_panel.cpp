/*
 * Fills the header of a character screen from one character, and shows that character's tooltip
 * while the pointer is over it. The panel does not watch the character, so a change in level,
 * points or face appears at the next UpdatePanel.
 */
#include "characters/ui/portraits/character_display_panel.h"

#include "characters/character.h"
#include "characters/definitions/race_info.h"
#include "characters/ids/skill_ids.h"
#include "characters/ui/portraits/character_face_display.h"
#include "engine/core/number_format.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/gameplay_manager.h"
#include "screens/tooltips/tooltip_menu.h"

namespace qm {

void CharacterDisplayPanel::Bind(Binder& bind) {
  bind.Field("characterNameText", characterNameText_);
  bind.Field("characterLevelText", characterLevelText_);
  bind.Field("characterEPText", characterEPText_);
  bind.Field("characterFaceDisplay", characterFaceDisplay_);
  bind.Field("characterRaceIcon", characterRaceIcon_);
  bind.Field("expBar", expBar_);
  bind.Field("UseTooltip", UseTooltip);
  bind.Handler("PointerEnter", [this] { PointerEnter(); });
  bind.Handler("PointerExit", [this] { PointerExit(); });
}

// The character must not be null, as it is dereferenced at once.
void CharacterDisplayPanel::UpdatePanel(const CharacterPtr& character) {
  // Kept for PointerEnter, which runs later, between two updates.
  currentCharacter_ = character;
  // Escaped so that markup typed into a name is not taken for the label's own.
  characterNameText_->SetText(EscapeRichText(character->characterName));

  std::string level = Localize("CharacterHeaderLevel", {{"x1", FormatNumber(character->GetOverallLevel(), "0")}});
  // Characters without an ascendancy level get the plain level text.
  if (const int ascendancy = character->GetAscendancyLevel(); ascendancy > 0) {
    level += Localize("CharacterHeaderAscendancy", {{"x1", FormatNumber(ascendancy, "0")}});
  }
  characterLevelText_->SetText(level);
  characterEPText_->SetText(
      Localize("CharacterHeaderPoints", {{"x1", FormatNumber(character->totalExpeditionPoints, "0")}}));

  characterFaceDisplay_->GetCharactersFace(*character);
  characterRaceIcon_->SetSprite(character->Race().raceIcon);
  ShowProgress(*character);
}

void CharacterDisplayPanel::ShowProgress(const Character& character) {
  constexpr Color kGrowing = Color::FromBytes(255, 235, 4);
  const bool isAtTheTop = character.GetOverallLevel() >= GameplayManager::Instance->maximumOverallLevel;
  // The overall level is kept as a skill, with its own experience.
  const int needed = character.GetSkillExpNeeded(SkillId::kLevel);
  const auto earned = static_cast<float>(character.GetSkillExp(SkillId::kLevel));
  // Full at the top level, and also when nothing is needed, which avoids dividing by zero.
  // Otherwise 150 earned of 600 fills 0.25; the casts keep this from being an integer division,
  // which would give 0.
  expBar_->SetFill(isAtTheTop || needed <= 0 ? 1 : earned / static_cast<float>(needed));
  // Depends on the level alone, so a bar that is full because nothing is needed keeps the growing
  // colour.
  expBar_->SetColor(isAtTheTop ? Color::White() : kGrowing);
}

void CharacterDisplayPanel::PointerEnter() const {
  if (UseTooltip) TooltipMenu::Instance->DisplayAdventurerTooltip(currentCharacter_);
}

void CharacterDisplayPanel::PointerExit() const { TooltipMenu::TurnOffTooltips(); }

}  // namespace qm
