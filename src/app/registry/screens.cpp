#include "app/registry/registry.h"
#include "screens/options/language_menu.h"
#include "screens/story/text_cutscene_info.h"
#include "screens/story/tutorial_info.h"

namespace qm {

void Registry::AddScreens() {
  // Options
  components.Add<LanguageMenu, LanguageButton>();

  // Description and tooltips

  // Creation and story
  kinds.Add<TutorialInfo>();
  kinds.Add<TextCutsceneInfo>();

  // Abilities

  // Help
}

}  // namespace qm
