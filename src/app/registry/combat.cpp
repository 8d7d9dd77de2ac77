/*
 * Names the battle types for the data reader and the scene library: abilities and status effects
 * as kinds, and the stage, cards and effects as components. The god widgets included from the
 * guild folder are added here as well, so AddGuild() does not list them.
 */
#include "app/registry/registry.h"
#include "combat/abilities/ability_database.h"
#include "combat/abilities/ability_info.h"
#include "combat/battle/battle_manager.h"
#include "combat/battle/battle_stage.h"
#include "combat/cards/ability_card.h"
#include "combat/cards/character_card.h"
#include "combat/cards/ui/ability_plus_display.h"
#include "combat/cards/ui/card_icon_rows.h"
#include "combat/cards/ui/character_card_view.h"
#include "combat/cards/ui/skill_increase_panel.h"
#include "combat/effects/display_popup_number.h"
#include "combat/effects/effects_parent_manager.h"
#include "combat/effects/steal_ui_effect.h"
#include "combat/effects/total_damage_title.h"
#include "combat/status/status_effect_database.h"
#include "combat/status/status_effect_info.h"
#include "guild/gods/ui/god_ability_choice.h"
#include "guild/gods/ui/god_ability_icon.h"
#include "guild/gods/ui/god_dungeon_exp_status.h"

namespace qm {

void Registry::AddCombat() {
  kinds.Add<AbilityInfo>();
  kinds.Add<StatusEffectInfo>();
  // An ability has both a kind, AbilityInfo, and a component, AbilityDatabase; status effects are
  // paired in the same way.
  components.Add<AbilityDatabase, StatusEffectDatabase, BattleManager, BattleStage>();
  components.Add<CharacterCard, CharacterCardView, AbilityCard, AbilityPlusDisplay, SkillIncreasePanel>();
  // None of these four has a header of its own name; they come in with the card and status
  // headers.
  components.Add<StatusEffectSymbol, StatusEffectSymbolIcon, CharacterCardPerks, CharacterCardPerkIcon>();
  components.Add<EffectsParentManager, BattleEffect, DisplayPopupNumber, StealUIEffect, TotalDamageTitle>();
  components
      .Add<GodAbilityIcon, GodAbilityAnimation, GodDungeonExpStatus, GodAbilityChosenPanel, GodAbilitySelectButton>();
}

}  // namespace qm
