/*
 * Runs the on-screen keyboard and its keys, editing a name on behalf of the guild or character
 * creation screen. Key presses and random names go through SetName, whose UpdateMenu copies the
 * text into the screen's own field and refreshes the message, the counter and the finish button.
 * Closing with ButtonCloseMenu then tells that screen to take over what its field already holds.
 */
#include "screens/creation/name_input_menu.h"

#include "engine/core/number_format.h"
#include "engine/core/utf8.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "frame/audio/audio_manager.h"
#include "frame/ids/sound_ids.h"
#include "frame/input/button_mapping_manager.h"
#include "frame/menu_manager.h"
#include "frame/tinted_text.h"
#include "frame/ui/button_color.h"
#include "frame/widgets/flashes.h"
#include "guild/ui/identity/guild_creation_menu.h"
#include "screens/creation/character_creation_menu.h"

namespace qm {
namespace {

// Asked anew at each use instead of being stored when the keyboard opens. The guild screen is
// tested first, and the character screen is what remains.
bool IsNamingTheGuild() { return MenuManager::Instance->guildCreationMenu->IsShown(); }

TextField& NameFieldOfScreen() {
  const MenuManager& menus = *MenuManager::Instance;
  return IsNamingTheGuild() ? *menus.guildCreationMenu->nameInput : *menus.characterCreationMenu->inputNameInput;
}

}  // namespace

void NameInputMenu::Bind(Binder& bind) {
  bind.Field("nameInputField", nameInputField_);
  bind.Field("nameInputMessageText", nameInputMessageText_);
  bind.Field("characterLimitText", characterLimitText_);
  bind.Field("finishButtonImage", finishButtonImage_);
  bind.Handler("UpdateMenu", &NameInputMenu::UpdateMenu);
  bind.Handler("ButtonRandomName", &NameInputMenu::ButtonRandomName);
  bind.Handler("ButtonCloseMenu", &NameInputMenu::ButtonCloseMenu);
}

void NameInputMenu::TurnOnMenu() {
  MenuManager::Instance->transitionBackground->Flash();
  // The limit comes before the name, because SetName ends in UpdateMenu, which prints the limit in
  // the counter.
  nameInputField_->SetLimit(NameFieldOfScreen().Limit());
  Show();
  SetName(NameFieldOfScreen().Text());
}

void NameInputMenu::TurnOffMenu() {
  MenuManager::Instance->transitionBackground->Flash();
  ButtonMappingManager::ClosePanel(Owner());
}

void NameInputMenu::SetName(std::string_view name) {
  // The copy is complete before SetText runs, so the view may point into this field's own text.
  nameInputField_->SetText(std::string(name));
  UpdateMenu();
}

// Appends at the end of the name, wherever the caret stands.
void NameInputMenu::AddCharacterToNameInput(std::string_view character) {
  SetName(Concat(nameInputField_->Text(), character));
}

// Removes a whole UTF-8 character, since cutting one byte off a letter such as "é" would leave
// broken text.
void NameInputMenu::DeleteCharacterFromNameInput() { SetName(Utf8::WithoutLast(nameInputField_->Text())); }

void NameInputMenu::UpdateMenu() {
  const std::string& name = nameInputField_->Text();
  // Mirrors an empty name too, so the screen's field can be empty while the keyboard is open.
  NameFieldOfScreen().SetText(name);
  finishButtonImage_->SetColor(ButtonColor::Allowed(!name.empty()));
  nameInputMessageText_->SetText(name.empty() ? Tinted(TextColorId::kWarning, Localize("NameInputNameRequired"))
                                              : Localize("NameInputMenuPressBoxToType"));
  // Counts characters rather than bytes: "Zoé" with a limit of 12 reads "3/12", although it takes
  // four bytes.
  characterLimitText_->SetText(
      Concat(FormatNumber(Utf8::Length(name), "0"), "/", FormatNumber(nameInputField_->Limit(), "0")));
}

void NameInputMenu::ButtonRandomName() {
  AudioManager::Instance->PlaySound(SoundId::kDiceRoll);
  SetName(IsNamingTheGuild() ? GuildCreationMenu::GetRandomGuildName()
                             : MenuManager::Instance->characterCreationMenu->GetRandomName());
}

void NameInputMenu::ButtonCloseMenu() {
  // An empty name keeps the keyboard open; the message from UpdateMenu already says that a name is
  // required.
  if (nameInputField_->Text().empty()) return;
  if (IsNamingTheGuild()) {
    MenuManager::Instance->guildCreationMenu->UpdateGuildName();
  } else {
    MenuManager::Instance->characterCreationMenu->ChangeName();
  }
  TurnOffMenu();
}

void NameInputCharacterButton::Bind(Binder& bind) {
  bind.Field("buttonText", buttonText_);
  bind.Field("buttonType", buttonType_);
  bind.Handler("ButtonPress", &NameInputCharacterButton::ButtonPress);
}

void NameInputCharacterButton::ButtonPress() {
  NameInputMenu& keyboard = *NameInputMenu::Instance;
  switch (buttonType_) {
    case NameInputButtonType::Character:
      // The label is the text typed, so changing a key's label changes what it enters.
      return keyboard.AddCharacterToNameInput(buttonText_->Text());
    case NameInputButtonType::Backspace:
      return keyboard.DeleteCharacterFromNameInput();
    case NameInputButtonType::Space:
      return keyboard.AddCharacterToNameInput(" ");
    case NameInputButtonType::Clear:
      return keyboard.ClearNameInput();
  }
}

}  // namespace qm
