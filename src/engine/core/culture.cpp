/*
 * Picks the culture for display, falling back on US English until a Localization exists.
 */
#include "engine/core/culture.h"

#include "engine/locale/localization.h"

namespace qm {

const Culture& Culture::EnglishUS() {
  static constexpr Culture kCulture;
  return kCulture;
}

const Culture& Culture::Shown() {
  return Localization::Exists() ? Localization::Current().CurrentCulture() : EnglishUS();
}

}  // namespace qm
