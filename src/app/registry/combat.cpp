#include "app/registry/registry.h"
#include "combat/abilities/ability_database.h"
#include "combat/abilities/ability_info.h"
#include "combat/battle/battle_manager.h"
#include "combat/cards/character_card.h"
#include "combat/status/status_effect_database.h"
#include "combat/status/status_effect_info.h"

namespace qm {

void Registry::AddCombat() {
  kinds.Add<AbilityInfo>();
  kinds.Add<StatusEffectInfo>();
  components.Add<AbilityDatabase, StatusEffectDatabase, BattleManager, CharacterCard>();
}

}  // namespace qm
