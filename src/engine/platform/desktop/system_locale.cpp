/*
 * Reduces the first locale in the user's order of preference to a language the game tells apart;
 * no locale, or an unmatched one, gives Other.
 */
#include "engine/platform/desktop/system_locale.h"

#include <SDL.h>

namespace qm {

SystemLanguage ReadSystemLanguage() {
  SDL_Locale* preferred = SDL_GetPreferredLocales();
  SystemLanguage language = SystemLanguage::Other;
  if (preferred && preferred->language) {
    // The country may be null, which a string_view cannot be built from.
    language = LanguageOfLocale(preferred->language, preferred->country ? preferred->country : "");
  }
  SDL_free(preferred);
  return language;
}

SystemLanguage LanguageOfLocale(std::string_view language, std::string_view country) {
  if (language == "en") return SystemLanguage::English;
  if (language == "ja") return SystemLanguage::Japanese;
  if (language == "pt") return SystemLanguage::Portuguese;
  if (language != "zh") return SystemLanguage::Other;
  if (country == "TW" || country == "HK" || country == "MO") return SystemLanguage::ChineseTraditional;
  // Without a country the script stays open; "zh" with "CN" gives ChineseSimplified.
  return country.empty() ? SystemLanguage::Chinese : SystemLanguage::ChineseSimplified;
}

}  // namespace qm
