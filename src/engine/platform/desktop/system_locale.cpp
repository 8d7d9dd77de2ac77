#include "engine/platform/desktop/system_locale.h"

#include <SDL.h>
#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <string>

namespace qm {
namespace {

void ReadDateStyle(std::string_view format, Culture& culture) {
  const std::size_t day = format.find_first_of("de");
  const std::size_t month = format.find_first_of("mb");
  const std::size_t year = format.find_first_of("yYF");
  if (year < std::min(day, month)) {
    culture.dateOrder = Culture::DateOrder::YearMonthDay;
  } else if (day < month) {
    culture.dateOrder = Culture::DateOrder::DayMonthYear;
  }
  if (const std::size_t gap = format.find_first_of("/.-"); gap != std::string_view::npos) {
    culture.dateSeparator = format[gap];
  }
}

}  // namespace

Culture ReadSystemCulture() {
  Culture culture;
  const locale_t locale = newlocale(LC_NUMERIC_MASK | LC_TIME_MASK, "", nullptr);
  if (!locale) return culture;
  const auto item = [locale](nl_item name) { return std::string_view(nl_langinfo_l(name, locale)); };

  culture.decimalSeparator = item(RADIXCHAR);
  const std::string_view group = item(THOUSEP);
  if (group.size() == 1) {
    culture.groupSeparator = group;
  } else if (!group.empty() || culture.decimalSeparator == ",") {
    // The narrow spaces of some regions are not in every font.
    culture.groupSeparator = "\u00A0";
  }
  ReadDateStyle(item(D_FMT), culture);
  culture.twentyFourHourClock = item(T_FMT).find_first_of("rIl") == std::string_view::npos;
  freelocale(locale);
  return culture;
}

SystemLanguage ReadSystemLanguage() {
  SDL_Locale* preferred = SDL_GetPreferredLocales();
  SystemLanguage language = SystemLanguage::Other;
  if (preferred && preferred->language) {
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
  return country.empty() ? SystemLanguage::Chinese : SystemLanguage::ChineseSimplified;
}

}  // namespace qm
