// The player's own settings: the options file and the language file.

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/storage/save_store.h"
#include "frame/audio/audio_manager.h"
#include "save/language_file.h"
#include "save/options_file.h"
#include "save/save_file.h"
#include "save/save_manager.h"

namespace qm {
namespace {

// Options stamped 101 or lower get the default effect settings; from 102 on they keep their own.
constexpr int kVersionWithEffectOptions = 102;

void ApplyMusicOption(bool on) {
  if (!AudioManager::Instance) return;
  if (on) {
    AudioManager::Instance->PlayLastSong();
  } else {
    AudioManager::Instance->StopSong();
  }
}

}  // namespace

bool SaveManager::SaveOptions() {
  const std::string file = GetOptionsSaveFile();
  // Built in full before the store is touched. The backup step then follows once for the whole
  // set, not once for each option.
  const StoreFile contents = OptionsFile::Write(*SaveFile::Instance, internalVersionNumber);
  try {
    for (const auto& [key, value] : contents.Entries()) SaveStore::Current().Save(file, key, value);
    SaveStore::Current().StoreCachedFile(file, GetBackupSaveFile(file));
    return true;
  } catch (const Error& error) {
    return WriteFailed(error, SaveFailure::SettingsWriteFailed);
  }
}

void SaveManager::LoadOptions() {
  SaveFile& save = *SaveFile::Instance;
  Display& screen = Platform::Current().Screen();
  // These defaults come before any file is read; set afterwards, they would undo what the player
  // chose.
  save.resolutionWidthOption = screen.ScreenSize().width;
  save.resolutionHeightOption = screen.ScreenSize().height;
  save.autoLoseStalematesOption = false;

  bool read = false;
  for (const std::string& file : {GetOptionsSaveFile(), GetBackupSaveFile(GetOptionsSaveFile())}) {
    // Checked first because `LoadOptionsNow` throws on a missing or damaged file. The first intact
    // file ends the search.
    if (!SaveStore::Current().IsIntact(file)) continue;
    LoadOptionsNow(file);
    read = true;
    break;
  }
  // A first launch has no file that could be old, and its options are already the newest defaults.
  if (read) UpgradeOptions();

  // Applied after the upgrade, and also when no file was read, so a first launch puts its defaults
  // into effect. The signal comes last, when the values are final.
  ApplyMusicOption(save.musicAudioOption);
  screen.targetFrameRate = save.fpsLimitOption;
  optionsLoaded.Raise();
}

void SaveManager::LoadOptionsNow(std::string_view saveFileName) {
  SaveFile& save = *SaveFile::Instance;
  OptionsFile::Read(SaveStore::Current().ReadFile(saveFileName), save);
  save.SetUIScale(save.uiScaleOption);
}

void SaveManager::UpgradeOptions() const {
  PlayerOptions& options = *SaveFile::Instance;
  // With the current number at 200, options stamped 200 return here, those stamped 150 are logged
  // but keep their values, and those stamped 101 go on to take both defaults below.
  if (options.internalOptionsVersionNumber >= internalVersionNumber) return;
  Log::Info("OLD OPTION SAVE DETECTED! v{}", options.internalOptionsVersionNumber);
  if (options.internalOptionsVersionNumber >= kVersionWithEffectOptions) return;
  // Taken from a fresh `PlayerOptions`, so an upgrade follows the defaults if they change.
  options.seeDamageNumbersOption = PlayerOptions().seeDamageNumbersOption;
  options.totalEffectsOption = PlayerOptions().totalEffectsOption;
}

bool SaveManager::SaveLanguage() {
  try {
    LanguageFile::Save(GetLanguageSaveFile());
    return true;
  } catch (const Error& error) {
    return WriteFailed(error, SaveFailure::SettingsWriteFailed);
  }
}

bool SaveManager::LoadLanguage() const { return LanguageFile::Load(GetLanguageSaveFile()); }

}  // namespace qm
