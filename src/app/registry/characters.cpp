/*
 * Names the character types that content may use. GameDefinitions() reads the data folder with the
 * kinds, and the scene library is made with the components, so a new type has to be added to the
 * list that fits its use.
 */
#include "app/registry/registry.h"
#include "characters/character_maker.h"
#include "characters/definitions/skill_database.h"
#include "characters/definitions/stat_database.h"
#include "characters/ui/perks/perks_menu.h"
#include "characters/ui/perks/perks_menu_button.h"
#include "characters/ui/portraits/change_character_menu.h"
#include "characters/ui/portraits/character_display_panel.h"
#include "characters/ui/portraits/character_face_display.h"
#include "characters/ui/sheet/character_menu_stat.h"
#include "characters/ui/sheet/character_stats_menu.h"
#include "characters/ui/sheet/character_stats_skill_info.h"
#include "characters/ui/sheet/race_summary.h"

namespace qm {

void Registry::AddCharacters() {
  kinds.Add<StatInfo>();
  kinds.Add<SkillInfo>();
  kinds.Add<PerkInfo>();
  kinds.Add<RaceInfo>();
  kinds.Add<MonsterInfo>();
  kinds.Add<TitleInfo>();
  // The databases and the maker are components like the screens, so they too belong in this list
  // and not among the kinds above.
  components.Add<StatDatabase, SkillDatabase, CharacterMaker>();
  components.Add<CharacterFaceDisplay, CharacterDisplayPanel, ChangeCharacterMenu>();
  components.Add<CharacterMenuStat>();
  components.Add<CharacterStatsMenu, CharacterStatsSkillInfo, RaceSummary>();
  components.Add<PerksMenu, PerksMenuButton>();
}

}  // namespace qm
