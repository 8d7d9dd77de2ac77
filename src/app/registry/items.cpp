#include "app/registry/registry.h"
#include "items/equip_item_info.h"
#include "items/equip_maker.h"
#include "items/equip_rarity.h"
#include "items/equip_type_info.h"
#include "items/item_database.h"
#include "items/item_info.h"
#include "items/ui/materials/cost_row.h"

namespace qm {

void Registry::AddItems() {
  kinds.Add<ItemInfo>();
  kinds.Add<EquipItemInfo, ItemInfo>();
  kinds.Add<EquipTypeInfo>();
  kinds.Add<UpgradeMaterialListInfo>();
  kinds.Add<UniqueLegendaryEffect>();
  kinds.Add<EquipRarity>();
  kinds.Add<EquipPlusModifier>();
  components.Add<ItemDatabase, EquipMaker>();
  components.Add<CostRow, MaterialCostIconButton>();
}

}  // namespace qm
