/*
 * Stores the current language under one key and restores it, changing the running language only
 * when the stored name is one the game knows.
 */
#include "save/language_file.h"

#include <string>

#include "engine/core/log.h"
#include "engine/locale/localization.h"
#include "engine/storage/save_store.h"
#include "save/save_file_names.h"

namespace qm::LanguageFile {

void Save(std::string_view fileName) {
  SaveStore::Current().Save(fileName, SaveFileNames::kLanguageKey, Localization::Current().CurrentLanguage());
  SaveStore::Current().StoreCachedFile(fileName);
}

bool Load(std::string_view fileName) {
  std::string language;
  try {
    language = SaveStore::Current().Load<std::string>(fileName, SaveFileNames::kLanguageKey, "");
  } catch (const Error& error) {
    // A failed read is logged, not passed on, and leaves the name empty, just as the default for a
    // missing entry does; both then meet the same check.
    Log::Info("Could not read the language: {}", error.what());
  }
  if (!Localization::IsLanguage(language)) return false;
  Localization::Current().SetLanguage(language);
  return true;
}

}  // namespace qm::LanguageFile
