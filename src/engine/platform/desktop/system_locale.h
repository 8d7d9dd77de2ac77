#pragma once

#include <string_view>

#include "engine/core/culture.h"
#include "engine/platform/platform.h"

namespace qm {

/// The culture that the user's locale settings describe; US English when they name none.
Culture ReadSystemCulture();

SystemLanguage ReadSystemLanguage();

/// From ISO codes, such as "zh" and "TW"; the country may be empty.
SystemLanguage LanguageOfLocale(std::string_view language, std::string_view country);

}  // namespace qm
