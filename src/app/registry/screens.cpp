#include "app/registry/registry.h"
#include "screens/options/language_menu.h"

namespace qm {

void Registry::AddScreens() {
  // Options
  components.Add<LanguageMenu, LanguageButton>();

  // Description and tooltips

  // Creation and story

  // Abilities

  // Help
}

}  // namespace qm
