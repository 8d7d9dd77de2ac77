/*
 * Chooses the language at wake-up and passes loading and saving to whichever save manager exists.
 * A stored language wins; without one, the device's language is mapped to a supported one and
 * saved at once.
 */
#include "frame/locale/locale_manager.h"

#include "engine/core/log.h"
#include "engine/locale/localization.h"
#include "engine/platform/platform.h"
#include "frame/startup/save_manager_mini.h"
#include "save/save_manager.h"

namespace qm {
namespace {

std::string_view LanguageFor(SystemLanguage deviceLanguage) {
  switch (deviceLanguage) {
    case SystemLanguage::Japanese:
      return Language::kJapanese;
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
      return Language::kChineseSimplified;
    case SystemLanguage::ChineseTraditional:
      return Language::kChineseTraditional;
    case SystemLanguage::Portuguese:
      return Language::kPortuguese;
    // Any other device language, such as French, starts the game in English.
    default:
      return Language::kEnglish;
  }
}

}  // namespace

void LocaleManager::OnWake() {
  Singleton::OnWake();
  // A full disk must not keep the game from starting.
  if (!HasLanguageSave()) Guarded([] { SetLocalization(LanguageFor(Platform::Current().DeviceLanguage())); });
}

void LocaleManager::SetLocalization(std::string_view localization) {
  // Set before saving, because the save call is given no language.
  Localization::Current().SetLanguage(localization);
  SaveLanguage();
}

const std::string& LocaleManager::GetLocalization() { return Localization::Current().CurrentLanguage(); }

bool LocaleManager::HasLanguageSave() {
  // The full save manager is asked first, and its answer is final even when it is false. With
  // neither manager the result is false.
  if (SaveManager::Instance) return SaveManager::Instance->LoadLanguage();
  return SaveManagerMini::Instance && SaveManagerMini::Instance->LoadLanguage();
}

void LocaleManager::SaveLanguage() {
  if (SaveManager::Instance) {
    SaveManager::Instance->SaveLanguage();
  } else if (SaveManagerMini::Instance) {
    SaveManagerMini::Instance->SaveLanguage();
  }
}

}  // namespace qm
