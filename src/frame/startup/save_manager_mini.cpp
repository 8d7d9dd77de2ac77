/*
 * Applies the options to the sound's volume, the logo flag and, where asked, the screen's
 * orientation. `LoadOptions` can run on waking or be called later, and the flags bound from the
 * scene decide how far `ReadOptions` goes. The language has a file of its own and is handled apart
 * from the options.
 */
#include "frame/startup/save_manager_mini.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/binder.h"
#include "engine/storage/save_store.h"
#include "save/language_file.h"

namespace qm {

void SaveManagerMini::Bind(Binder& bind) {
  bind.Field("loadOptions", loadOptions);
  bind.Field("OnlyLoadSkipLogos", OnlyLoadSkipLogos);
  bind.Field("checkFlipScreenOption", checkFlipScreenOption);
}

void SaveManagerMini::OnWake() {
  Singleton::OnWake();
  if (loadOptions) LoadOptions();
}

void SaveManagerMini::LoadOptions() {
  const std::string file = GetOptionsSaveFile();
  if (TryLoadOptions(file) || TryLoadOptions(SaveFileNames::Backup(file))) return;
  // Set again even though it starts as true, since a read that failed halfway may have changed it.
  // `flipScreenOption` is left as it is.
  showStartupLogosOption = true;
  audioSource.SetVolume(1);
}

bool SaveManagerMini::TryLoadOptions(std::string_view file) {
  // A missing file and an unreadable one both end as false, which sends `LoadOptions` on to the
  // next choice.
  try {
    if (!SaveStore::Current().FileExists(file)) return false;
    ReadOptions(file);
    return true;
  } catch (const std::exception& error) {
    Log::Info("The options in {} cannot be read: {}", file, error.what());
    return false;
  }
}

void SaveManagerMini::ReadOptions(std::string_view file) {
  const SaveStore& store = SaveStore::Current();
  showStartupLogosOption = store.Load(file, SaveFileNames::kShowStartupLogosKey, true);
  if (OnlyLoadSkipLogos) return;
  // Sound switched off counts as 0 percent, whatever volume is stored. A stored 80 gives 0.8.
  const int percent =
      store.Load(file, "OptionSoundEffectsOn", true) ? store.Load(file, "OptionSoundEffectsVolume", 100) : 0;
  audioSource.SetVolume(static_cast<float>(percent) / 100);
  if (!checkFlipScreenOption) return;
  flipScreenOption = store.Load(file, SaveFileNames::kFlipScreenKey, flipScreenOption);
  Platform::Current().Screen().orientation =
      flipScreenOption ? ScreenOrientation::LandscapeLeft : ScreenOrientation::LandscapeRight;
}

bool SaveManagerMini::LoadLanguage() const { return LanguageFile::Load(GetLanguageSaveFile()); }

void SaveManagerMini::SaveLanguage() const { LanguageFile::Save(GetLanguageSaveFile()); }

}  // namespace qm
