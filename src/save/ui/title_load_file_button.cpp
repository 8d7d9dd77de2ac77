/*
 * Runs one slot button through two separate paths. A refresh works out the slot's number from the
 * title's page, reads its header and picks icon, text and colours from the header's state and the
 * title's delete mode. A press then acts on that stored header's number, so a refresh must come
 * before it. Depending on delete mode and on whether the slot has a file, the press asks for
 * confirmation, loads the game or prepares a new one.
 */
#include "save/ui/title_load_file_button.h"

#include "dungeons/ui/world_map/dungeon_select_menu.h"
#include "engine/core/log.h"
#include "engine/core/number_format.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/ids/menu_ids.h"
#include "frame/menu_manager.h"
#include "frame/ui/button_color.h"
#include "frame/widgets/flashes.h"
#include "guild/achievements/achievement_manager.h"
#include "guild/ids/achievement_ids.h"
#include "guild/town/town_manager.h"
#include "guild/ui/identity/guild_creation_menu.h"
#include "items/item_object.h"
#include "save/save_file.h"
#include "save/save_manager.h"
#include "save/ui/save_notices.h"
#include "save/ui/title_menu.h"
#include "save/ui/view_world_settings_button.h"
#include "screens/creation/character_creation_menu.h"
#include "screens/creation/world_settings_menu.h"

namespace qm {

void TitleLoadFileButton::Bind(Binder& bind) {
  bind.Field("buttonBackground", buttonBackground_);
  bind.Field("saveIcon", saveIcon_);
  bind.Field("fileDescriptionText", fileDescriptionText_);
  bind.Field("fileNumberText", fileNumberText_);
  bind.Field("worldSettingsButton", worldSettingsButton_);
  bind.Field("noSaveColor", noSaveColor_);
  bind.Field("saveColor", saveColor_);
  bind.Field("finishedSaveColor", finishedSaveColor_);
  bind.Field("newGameIcon", newGameIcon_);
  bind.Field("loadGameIcon", loadGameIcon_);
  bind.Field("finishedGameIcon", finishedGameIcon_);
  bind.Field("unreadableIcon", unreadableIcon_);
  bind.Handler("PressButton", &TitleLoadFileButton::PressButton);
}

void TitleLoadFileButton::LoadFileHeaderOnButton() {
  const TitleMenu& title = *MenuManager::Instance->titleMenu;
  // Slot numbers start at 1 and run on across pages: on page 2, with 5 slots to a page, the button
  // with sibling index 2 gets 2 * 5 + 2 + 1 = 13. The order of the buttons under their parent
  // therefore decides which file each one stands for.
  header_ = SlotHeader::Read(title.GetCurrentFilePage() * TitleMenu::kSlotsPerPage + Owner().SiblingIndex() + 1);
  fileNumberText_->SetText(FormatNumber(header_.saveFileNumber, "00"));
  // Done before the early return below, so that an empty slot updates its settings button too.
  worldSettingsButton_->UpdateButton(header_);

  if (!header_.HasSaveFile()) return SetDefault();
  const bool deleting = title.GetDeleteMode();
  // An unreadable slot still has a file, so it can be picked for deletion. Red marks that in
  // delete mode, and grey is its colour otherwise.
  if (header_.state == SlotHeader::State::Unreadable) {
    ShowLook(unreadableIcon_, header_.saveInfo, saveColor_, deleting ? ButtonColor::Red() : ButtonColor::Grey());
  } else if (header_.sawEndCredits) {
    ShowLook(finishedGameIcon_, header_.saveInfo, finishedSaveColor_, ButtonColor::Allowed(!deleting));
  } else {
    ShowLook(loadGameIcon_, header_.saveInfo, saveColor_, ButtonColor::Allowed(!deleting));
  }
}

void TitleLoadFileButton::SetDefault() {
  ShowLook(newGameIcon_, Localize("TitleMenuNewGame"), noSaveColor_, ButtonColor::Blue());
}

void TitleLoadFileButton::ShowLook(Sprite icon, std::string_view text, const Color& textColor,
                                   const Color& background) {
  saveIcon_->SetSprite(icon);
  fileDescriptionText_->SetText(text);
  fileDescriptionText_->SetColor(textColor);
  buttonBackground_->SetColor(background);
}

void TitleLoadFileButton::PressButton() {
  TitleMenu& title = *MenuManager::Instance->titleMenu;
  const int slot = header_.saveFileNumber;
  // The save manager is asked again here, so the press follows the files as they are now and not
  // as they were at the last refresh.
  const bool hasFile = SaveManager::Instance->HasSaveFile(slot);
  if (title.GetDeleteMode()) {
    if (hasFile) title.ButtonOpenDeleteConfirmationPanel(slot, header_.saveInfo);
    return;
  }

  // LoadGame is called without a slot, so the number has to be set before either branch runs.
  SaveManager::Instance->SetSaveFileNumber(slot);
  ItemObject::ResetNextInternalItemID();
  MenuManager::Instance->dungeonSelectMenu->SetLastMainButtonPress(0);
  hasFile ? OpenSavedGame() : StartNewGame();
}

void TitleLoadFileButton::OpenSavedGame() {
  try {
    // Falling back to the backup still counts as a success: the player is told, and the game opens
    // as usual.
    if (SaveManager::Instance->LoadGame() == SaveManager::LoadedFrom::Backup) {
      SaveNotices::Instance->Tell("SaveNoticeLoadedBackup");
    }
  } catch (const Error& error) {
    Log::Info("{}", error.what());
    // Returning here skips the menu change, so after a failed load the player stays on the title
    // screen with the notice.
    return SaveNotices::Instance->Tell("SaveNoticeLoadFailed");
  }
  MenuManager& menus = *MenuManager::Instance;
  TownManager::Instance->RestockTown();
  menus.GoToMenu(MenuId::kHomeMenu);
  menus.transitionBackground->Flash();
  SaveFile::Instance->UpdateAllCharacters();
  // A guild that opened the mists has earned that, also in a game saved before the achievement was recorded.
  if (SaveFile::Instance->clearedTheMists) {
    AchievementManager::Instance->CompleteAchievement(AchievementId::kOpenTheMists);
  }
}

void TitleLoadFileButton::StartNewGame() {
  MenuManager& menus = *MenuManager::Instance;
  SaveFile::Instance->Initialize();
  TownManager::Instance->RestockTown();
  // The menus that follow are reset before the first of them opens, so nothing chosen for an
  // earlier new game carries over.
  menus.worldSettingsMenu->ButtonDefaultSettings();
  menus.characterCreationMenu->Initialize();
  menus.guildCreationMenu->Initialize();
  menus.GoToMenu(MenuId::kWorldSettingsMenu);
}

}  // namespace qm
