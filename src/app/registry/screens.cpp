/*
 * Enters the types of the screens in the registry, grouped by screen family. Menus, pages and
 * widgets go to `components`, while two record types, for tutorials and text cutscenes, go to
 * `kinds`. Each type is passed as a template argument, so its header has to be included before it
 * can be named here. The registry's constructor makes the call while the registry is being built.
 */
#include "app/registry/registry.h"
#include "screens/abilities/ability_menu.h"
#include "screens/compendium/ability_view_button.h"
#include "screens/compendium/beastiary_menu.h"
#include "screens/compendium/monster_page.h"
#include "screens/compendium/monster_summary.h"
#include "screens/compendium/monster_view_button.h"
#include "screens/compendium/natural_history.h"
#include "screens/creation/character_creation_menu.h"
#include "screens/creation/character_creation_skill_info.h"
#include "screens/creation/character_preview.h"
#include "screens/creation/creation_widgets.h"
#include "screens/creation/name_input_menu.h"
#include "screens/creation/world_settings_menu.h"
#include "screens/description/description_menu.h"
#include "screens/description/description_page.h"
#include "screens/description/description_widgets.h"
#include "screens/description/recruit_page.h"
#include "screens/help/extra_info_menu.h"
#include "screens/options/chooser_panels.h"
#include "screens/options/control_mapper.h"
#include "screens/options/language_menu.h"
#include "screens/options/options_button.h"
#include "screens/options/options_menu.h"
#include "screens/story/credits_menu.h"
#include "screens/story/story_end_catcher.h"
#include "screens/story/text_cutscene_info.h"
#include "screens/story/text_cutscene_menu.h"
#include "screens/story/tutorial_info.h"
#include "screens/story/tutorial_manager.h"
#include "screens/story/tutorial_menu.h"
#include "screens/tooltips/adventurer_tooltip.h"
#include "screens/tooltips/tooltip_menu.h"

namespace qm {

void Registry::AddScreens() {
  // Options
  components.Add<LanguageMenu, LanguageButton>();
  // The cursor and resolution choosers are entered as components in their own right, so content
  // can name them apart from the menu.
  components.Add<OptionsMenu, OptionsButton, CursorChooserPanel, ResolutionChooserPanel>();
  components.Add<ControlMapper, ControlMapperRow>();

  // Description and tooltips
  components.Add<DescriptionMenu, DescriptionPage, DescriptionButton, QuantityRow, UtilityPackStrip>();
  components.Add<InflictedEffectsPage, RecruitPage, CharacterDescriptionSkillDisplay>();

  components.Add<TooltipMenu, AdventurerTooltip, ShortformSkillLevelDisplay>();

  // The compendium
  components.Add<BeastiaryMenu, MonsterViewButton, MonsterPage, MonsterSummary, NaturalHistory, AbilityViewButton>();

  // Creation and story
  kinds.Add<TutorialInfo>();
  // Goes to `kinds` because content supplies records of this type; TextCutsceneMenu, entered
  // below, is a component.
  kinds.Add<TextCutsceneInfo>();
  components.Add<WorldSettingsMenu, CharacterCreationMenu, CharacterPreview, CharacterCreationSkillInfo>();
  components.Add<CharacterCreationButton, CustomizationColorButton, PipsSelectionIndicator>();
  components.Add<NameInputMenu, NameInputCharacterButton, TextCutsceneMenu, StoryEndCatcher>();

  // Abilities
  components.Add<AbilityMenu, AbilityMenuButton>();

  // Help
  components.Add<CreditsMenu, ExtraInfoMenu, ExtraInfoButton>();
  // These two are components and so stand apart from TutorialInfo, the tutorial record that was
  // added to `kinds` above.
  components.Add<TutorialManager, TutorialMenu>();
}

}  // namespace qm
