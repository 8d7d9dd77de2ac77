/*
 * Fills the slots of a floor's route with pieces of the current dungeon style. BuildMap has each
 * slot create its piece, which rolls its own contents, and the slot then records the start, end
 * and boss pieces on the map. The style must be known before BuildMap, and the pieces can be read
 * only after it.
 */
#include "dungeons/floor/dungeon_map.h"

#include "dungeons/definitions/dungeon_style.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/scene/binder.h"

namespace qm {

void DungeonPieceLocation::Bind(Binder& bind) {
  bind.Field("pieceStyleType", pieceStyleType);
  bind.Field("mapPieceType", mapPieceType);
}

void DungeonPieceLocation::SpawnPiece(DungeonMap& map) {
  // Indexed by the value of DungeonPieceStyleType, so both must keep the same order: Turn is 1 and
  // picks dungeonCornerPiece.
  constexpr std::string DungeonStyle::*kPieces[] = {&DungeonStyle::dungeonHallPiece, &DungeonStyle::dungeonCornerPiece,
                                                    &DungeonStyle::dungeonBossPiece, &DungeonStyle::dungeonEndPiece};
  const DungeonStyle& style = *DungeonManager::Instance->GetCurrentDungeonStyle();
  CreateDungeonPieceObject(Template(style.*kPieces[static_cast<int>(pieceStyleType)]));
  dungeonPiece->InitializePiece(mapPieceType);
  // The map needs a Start slot, because StartRoamer reads startPiece without a check. If two slots
  // share a role, the later one wins.
  if (mapPieceType == DungeonMapPieceType::Start) map.startPiece = dungeonPiece;
  if (mapPieceType == DungeonMapPieceType::End) map.endPiece = dungeonPiece;
  if (mapPieceType == DungeonMapPieceType::Boss) map.bossPiece = dungeonPiece;
}

void DungeonPieceLocation::CreateDungeonPieceObject(const Template& piece) {
  dungeonPiece = &piece.Instantiate<DungeonPiece>(Owner());
}

void DungeonMap::Bind(Binder& bind) { bind.Field("dungeonPieceLocations", dungeonPieceLocations); }

void DungeonMap::BuildMap() {
  for (const Ref<DungeonPieceLocation>& slot : dungeonPieceLocations) slot->SpawnPiece(*this);
}

std::vector<DungeonEventObject*> DungeonMap::GetDungeonEventObjects() const {
  std::vector<DungeonEventObject*> markers;
  for (const Ref<DungeonPieceLocation>& slot : dungeonPieceLocations) {
    // Gives one marker per piece at most: in a boss room that is the chest, not the boss.
    if (DungeonEventObject* marker = slot->GetDungeonPiece().GetDungeonEventObject()) markers.push_back(marker);
  }
  return markers;
}

}  // namespace qm
