/*
 * Shows a panel whose text, name and face are each optional. `TurnOn` comes first: it shows the
 * panel and hides all three, so nothing is left over from the last use, and the setters then bring
 * back their own parts.
 */
#include "frame/ui/generic_calculation_panel.h"

#include "characters/character.h"
#include "characters/ui/portraits/character_face_display.h"
#include "engine/render/text/rich_text.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"

namespace qm {

void GenericCalculationPanel::Bind(Binder& bind) {
  bind.Field("text", text_);
  bind.Field("nameText", nameText_);
  bind.Field("face", face_);
}

void GenericCalculationPanel::TurnOn() {
  Show();
  text_->Hide();
  nameText_->Hide();
  face_->Hide();
}

void GenericCalculationPanel::SetText(std::string_view text) {
  text_->Show();
  text_->SetText(text);
}

void GenericCalculationPanel::SetCharacter(const Character& character) {
  nameText_->Show();
  // Escaped so that a name containing tag characters is shown as typed.
  nameText_->SetText(EscapeRichText(character.characterName));
  face_->Show();
  face_->GetCharactersFace(character);
}

}  // namespace qm
