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
  importingSaveConfirmation_ = false;
  importSaveButtonText_->SetKey("TitleMenuImportSaveButton");
  importSaveDescriptionText_->SetKey("TitleMenuImportSaveButtonInfo");
  exportSaveDescriptionText_->SetKey("TitleMenuExportSaveButtonInfo");
  saveFileSettingsExportButton_->SetActive(slot.HasSaveFile());
  saveFileSettingsSaveInfoText_->SetText(slot.HasSaveFile() ? slot.saveInfo : Localize("TitleMenuSaveInfoEmpty"));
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
    return AudioManager::Instance->PlaySound(SoundId::kAbilityBonk);
  }
  exportSaveDescriptionText_->SetKey("TitleMenuExportSaveButtonPressed");
  AudioManager::Instance->PlaySound(SoundId::kEquip);
}

void TitleMenu::ButtonImportSaveFile() {
  if (SaveManager::Instance->HasSaveFile(saveFileSettingsFileNumber_)) {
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
  if (!SaveManager::Instance->ImportFromClipboard(saveFileSettingsFileNumber_)) {
    Log::Info("error importing");
    importSaveButtonText_->SetKey("TitleMenuImportSaveButtonError");
    importSaveDescriptionText_->SetKey("TitleMenuImportSaveButtonErrorDescription");
    return AudioManager::Instance->PlaySound(SoundId::kAbilityBonk);
  }
  Log::Info("import successful!");
  AudioManager::Instance->PlaySound(SoundId::kAbilityHaste);
  ButtonCloseSaveFileSettings();
  UpdateMenu();
}

}  // namespace qm
