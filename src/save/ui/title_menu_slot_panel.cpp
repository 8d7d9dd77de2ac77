/*
 * Drives the panel that exports a slot's game to the clipboard or imports one from it. Opening the
 * panel stores the slot's number, and the export and import buttons work on that number. Importing
 * over an existing game takes two presses, tracked by importingSaveConfirmation_, while an empty
 * slot imports at once. Failures are reported in the panel's own texts and leave it open, whereas
 * a successful import closes it and refreshes the title.
 */
#include "engine/core/log.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "frame/audio/audio_manager.h"
#include "frame/ids/sound_ids.h"
#include "frame/input/button_mapping_manager.h"
#include "save/save_manager.h"
#include "save/ui/title_menu.h"
#include "screens/description/description_texts.h"

namespace qm {
namespace {

/// Why nothing was imported, in words that tell the player what to do.
std::string_view ImportErrorKey(SaveManager::ImportResult result) {
  // NotAGame has no text of its own and gets the general one after the switch. Imported is listed
  // only to complete the cases, since RunImport asks for a key only after a failure.
  switch (result) {
    case SaveManager::ImportResult::OlderVersion:
      return "TitleMenuImportErrorOlderVersion";
    case SaveManager::ImportResult::BeyondTheGame:
      return "TitleMenuImportErrorBeyondTheGame";
    case SaveManager::ImportResult::TooLarge:
      return "TitleMenuImportErrorTooLarge";
    case SaveManager::ImportResult::UnknownEncoding:
      return "TitleMenuImportErrorEncoding";
    case SaveManager::ImportResult::WriteFailed:
      return "TitleMenuImportErrorWriteFailed";
    case SaveManager::ImportResult::Imported:
    case SaveManager::ImportResult::NotAGame:
      break;
  }
  return "TitleMenuImportSaveButtonErrorDescription";
}

}  // namespace

void TitleMenu::BindSlotPanel(Binder& bind) {
  bind.Field("saveFileSettingsPanel", saveFileSettingsPanel_);
  bind.Field("saveFileSettingsExportButton", saveFileSettingsExportButton_);
  bind.Field("importSaveButtonText", importSaveButtonText_);
  bind.Field("importSaveDescriptionText", importSaveDescriptionText_);
  bind.Field("exportSaveDescriptionText", exportSaveDescriptionText_);
  bind.Field("saveFileSettingsSaveInfoText", saveFileSettingsSaveInfoText_);
  bind.Field("saveFilSettingsWorldSettingsText", saveFilSettingsWorldSettingsText_);
  bind.Handler("ButtonImportSaveFile", &TitleMenu::ButtonImportSaveFile);
  bind.Handler("ButtonExportSaveFile", &TitleMenu::ButtonExportSaveFile);
  bind.Handler("ButtonCloseSaveFileSettings", &TitleMenu::ButtonCloseSaveFileSettings);
}

void TitleMenu::ButtonOpenSaveFileSettings(const SlotHeader& slot) {
  saveFileSettingsFileNumber_ = slot.saveFileNumber;
  // Cleared at each opening, or a first press made for one slot would count as the confirmation
  // for another. The texts are reset for the same reason: they may still show the last result.
  importingSaveConfirmation_ = false;
  importSaveButtonText_->SetKey("TitleMenuImportSaveButton");
  importSaveDescriptionText_->SetKey("TitleMenuImportSaveButtonInfo");
  exportSaveDescriptionText_->SetKey("TitleMenuExportSaveButtonInfo");
  // Without a file there is nothing to export, but the panel still opens, so that a game can be
  // imported into the empty slot.
  saveFileSettingsExportButton_->SetActive(slot.HasSaveFile());
  saveFileSettingsSaveInfoText_->SetText(slot.HasSaveFile() ? slot.saveInfo : Localize("TitleMenuSaveInfoEmpty"));
  // The rates describe a real game only when the header was read to its end. For an empty or
  // unreadable slot the text is still filled in but stays hidden.
  saveFilSettingsWorldSettingsText_->SetActive(slot.state == SlotHeader::State::Readable);
  saveFilSettingsWorldSettingsText_->SetText(DescriptionTexts::GetWorldSettingsDescription(
      slot.worldExpRate, slot.worldMonsterStrength, slot.worldCurrencyRate, slot.worldDropRate, slot.worldGuildPoints));
  saveFileSettingsPanel_->Show();
}

void TitleMenu::ButtonCloseSaveFileSettings() { ButtonMappingManager::ClosePanel(*saveFileSettingsPanel_); }

void TitleMenu::ButtonExportSaveFile() {
  const SaveManager& saves = *SaveManager::Instance;
  try {
    saves.ExportToClipboard(saves.GetSpecificSaveFile(saveFileSettingsFileNumber_));
  } catch (const Error& error) {
    Log::Info("Could not export: {}", error.what());
    exportSaveDescriptionText_->SetKey("TitleMenuExportSaveButtonError");
    // The return keeps the success text and sound below from replacing the error.
    return AudioManager::Instance->PlaySound(SoundId::kAbilityBonk);
  }
  exportSaveDescriptionText_->SetKey("TitleMenuExportSaveButtonPressed");
  AudioManager::Instance->PlaySound(SoundId::kEquip);
}

void TitleMenu::ButtonImportSaveFile() {
  if (SaveManager::Instance->HasSaveFile(saveFileSettingsFileNumber_)) {
    // The flag flips with each press on a filled slot. The first press turns it from false to
    // true, asks and returns. The second turns it back to false and goes on to RunImport, so after
    // a failed import the next press asks again.
    importingSaveConfirmation_ = !importingSaveConfirmation_;
    if (importingSaveConfirmation_) {
      importSaveButtonText_->SetKey("TitleMenuImportSaveButtonAreYouSure");
      importSaveDescriptionText_->SetKey("TitleMenuImportSaveButtonAreYouSureMessage");
      return AudioManager::Instance->PlayButtonPressSound();
    }
    importSaveButtonText_->SetKey("TitleMenuImportSaveButtonPressed");
  }
  RunImport();
}

void TitleMenu::RunImport() {
  using enum SaveManager::ImportResult;
  const SaveManager::ImportResult result = SaveManager::Instance->ImportFromClipboard(saveFileSettingsFileNumber_);
  if (result != Imported) {
    Log::Info("error importing");
    importSaveButtonText_->SetKey("TitleMenuImportSaveButtonError");
    importSaveDescriptionText_->SetKey(ImportErrorKey(result));
    // The panel stays open with the reason, and the title is not refreshed.
    return AudioManager::Instance->PlaySound(SoundId::kAbilityBonk);
  }
  Log::Info("import successful!");
  AudioManager::Instance->PlaySound(SoundId::kAbilityHaste);
  ButtonCloseSaveFileSettings();
  // Reads the headers again, so the slot's button shows the imported game.
  UpdateMenu();
}

}  // namespace qm
