#pragma once

#include <string_view>

#include "engine/platform/platform.h"

namespace qm {

SystemLanguage ReadSystemLanguage();

/// From ISO codes, such as "zh" and "TW"; the country may be empty.
SystemLanguage LanguageOfLocale(std::string_view language, std::string_view country);

}  // namespace qm
