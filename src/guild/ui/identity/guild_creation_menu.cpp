/*
 * Runs the naming half of the guild creation menu and decides where the player goes on leaving it.
 * Initialize prepares a new guild in the save, and StartMenu then opens the menu on whatever the
 * save holds, either to create or to edit. The name field and the saved name are kept equal by
 * UpdateGuildName, which also refreshes the texts that depend on the name. An empty name may be
 * typed, but the confirm path refuses it.
 */
#include "guild/ui/identity/guild_creation_menu.h"

#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "frame/audio/audio_manager.h"
#include "frame/custom_images/modding_manager.h"
#include "frame/custom_images/modding_ui_manager.h"
#include "frame/ids/menu_ids.h"
#include "frame/ids/sound_ids.h"
#include "frame/input/button_mapping_manager.h"
#include "frame/menu_manager.h"
#include "frame/tinted_text.h"
#include "frame/ui/button_color.h"
#include "guild/guild_manager.h"
#include "save/save_file.h"
#include "screens/creation/name_input_menu.h"

namespace qm {

void GuildCreationMenu::Bind(Binder& bind) {
  bind.Field("nameInput", nameInput);
  bind.Field("titleText", titleText_);
  bind.Field("nameInputMessageText", nameInputMessageText_);
  bind.Field("guildNameText", guildNameText_);
  bind.Field("finishButtonImage", finishButtonImage_);
  bind.Field("confirmationInfoText", confirmationInfoText_);
  bind.Field("confirmationPanel", confirmationPanel_);
  bind.Handler("UpdateGuildName", &GuildCreationMenu::UpdateGuildName);
  bind.Handler("ButtonRandomName", &GuildCreationMenu::ButtonRandomName);
  bind.Handler("ButtonOpenNameInputMenu", [] { MenuManager::Instance->nameInputMenu->TurnOnMenu(); });
  bind.Handler("ButtonConfirmCharacter", &GuildCreationMenu::ButtonConfirmCharacter);
  bind.Handler("ButtonConfirmYes", &GuildCreationMenu::ButtonConfirmYes);
  bind.Handler("ButtonConfirmNo", [this] { ButtonMappingManager::ClosePanel(*confirmationPanel_); });
  bind.Handler("ButtonHandleBack", &GuildCreationMenu::ButtonHandleBack);
  BindEmblem(bind);
}

void GuildCreationMenu::OnWake() {
  // The custom image browser reports a pick through this signal, and the key it sends becomes the
  // saved custom emblem ID.
  customEmblems_->chosen.Connect(*this, [this](const std::string& key) { AddCustomGuildEmblem(key); });
}

// Writes to the save alone and touches no widget, so it belongs before StartMenu, which copies the
// name into the field.
void GuildCreationMenu::Initialize() {
  SaveFile& game = *SaveFile::Instance;
  game.guildName = GetRandomGuildName();
  game.guildEmblemCustomID.clear();
  game.guildEmblemFlip = false;
  RollSymbols();
  RollColors();
}

std::string GuildCreationMenu::GetRandomGuildName() {
  return Localize(
      SaveFile::GetRandomID(GuildManager::kRandomGuildNameKey, GuildManager::kRandomGuildNameCount, /*offset=*/1));
}

void GuildCreationMenu::StartMenu(bool guildCreationMode) {
  MainMenu::TurnOnMenu();
  guildCreationMode_ = guildCreationMode;
  for (const Ref<Object>& panel : {confirmationPanel_, iconPanel_, colorPanel_, customGuildPanel_, howToCustomPanel_}) {
    panel->Hide();
  }
  customGuildButton_->SetActive(!ModdingManager::IsCustomContentDisabled());
  titleText_->SetKey(guildCreationMode ? "GuildCreationMenuTitle" : "GuildCreationMenuEditTitle");
  // The field must be filled before UpdateMenu runs. UpdateGuildName copies the field into the
  // save, so text left from an earlier visit would otherwise overwrite the guild's name.
  nameInput->SetText(SaveFile::Instance->guildName);
  Show();
  UpdateMenu();
}

void GuildCreationMenu::UpdateMenu() {
  UpdateGuildName();
  UpdateGuildEmblems();
}

void GuildCreationMenu::UpdateGuildName() {
  // Stores the raw text and keeps a reference to the saved string. Escaping is done for display
  // only, so the save never holds escape characters added here.
  const std::string& name = SaveFile::Instance->guildName = nameInput->Text();
  const std::string shown = EscapeRichText(name);
  guildNameText_->SetText(shown);
  confirmationInfoText_->SetText(
      Concat(Localize("GuildCreationMenuConfirmationInfo1"), "\n\n<size=30>", shown, "</size>"));
  finishButtonImage_->SetColor(ButtonColor::Allowed(!name.empty()));
  nameInputMessageText_->SetText(name.empty() ? Tinted(TextColorId::kWarning, Localize("NameInputNameRequired")) : "");
}

void GuildCreationMenu::ButtonRandomName() {
  AudioManager::Instance->PlaySound(SoundId::kDiceRoll);
  nameInput->SetText(GetRandomGuildName());
  UpdateGuildName();
}

// Creating a guild asks for confirmation first, while editing one leaves at once.
void GuildCreationMenu::ButtonConfirmCharacter() {
  if (SaveFile::Instance->guildName.empty()) return;
  guildCreationMode_ ? confirmationPanel_->Show() : ButtonConfirmYes();
}

void GuildCreationMenu::ButtonConfirmYes() {
  MenuManager& menus = *MenuManager::Instance;
  guildCreationMode_ ? menus.GoToMenu(MenuId::kHomeMenu) : menus.GoToLastMenuWithOverviewOpen();
}

void GuildCreationMenu::ButtonHandleBack() {
  // While editing, going back counts as confirming, since the changes are already saved. It
  // therefore also refuses an empty name.
  if (!guildCreationMode_) return ButtonConfirmCharacter();
  MenuManager::Instance->GoToMenu(MenuId::kCharacterCreationHomeMenu);
}

void GuildCreationMenu::UpdateLayers() {
  const bool hasPanel =
      confirmationPanel_->IsShown() || iconPanel_->IsShown() || colorPanel_->IsShown() || customGuildPanel_->IsShown();
  // The help panel opens from the custom emblem panel and lies above it, so it is tested first and
  // gets layer 3.
  currentMenuLayer = howToCustomPanel_->IsShown() ? 3 : hasPanel ? 2 : 1;
}

// Undoes one level per call: the name input menu, then one open panel, then the menu itself. The
// help panel comes before the custom emblem panel in the list so that the upper one closes first.
// When editing with an empty name, the last step does nothing and the menu stays open.
void GuildCreationMenu::GoBackOneStep() {
  if (NameInputMenu::Instance->IsShown()) return NameInputMenu::Instance->ButtonCloseMenu();
  UpdateLayers();
  for (const Ref<Object>& panel : {confirmationPanel_, iconPanel_, colorPanel_, howToCustomPanel_, customGuildPanel_}) {
    if (panel->IsShown()) return ButtonMappingManager::ClosePanel(*panel);
  }
  if (guildCreationMode_ || !SaveFile::Instance->guildName.empty()) MainMenu::GoBackOneStep();
}

}  // namespace qm
