#include "app/registry/registry.h"
#include "dungeons/definitions/dungeon_event.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/definitions/dungeon_style.h"
#include "dungeons/definitions/dungeon_upgrade_info.h"
#include "dungeons/definitions/item_drop_list_info.h"
#include "dungeons/expeditions/expedition_manager.h"
#include "dungeons/mastery/mastery_manager.h"
#include "dungeons/run/dungeon_manager.h"

namespace qm {

void Registry::AddDungeons() {
  kinds.Add<DungeonEvent>();
  kinds.Add<DungeonInfo>();
  kinds.Add<DungeonStyle>();
  kinds.Add<DungeonUpgradeInfo>();
  kinds.Add<ItemDropListInfo>();
  components.Add<ExpeditionManager, MasteryManager, DungeonManager>();
}

}  // namespace qm
