#pragma once

#include <vector>

#include "dungeons/floor/dungeon_piece.h"
#include "engine/core/enum_names.h"
#include "engine/scene/component.h"

namespace qm {

class DungeonMap;
class Template;

/// Which of a style's four pieces stands in a slot.
enum class DungeonPieceStyleType { Hall, Turn, Boss, End };
QM_ENUM_NAMES(DungeonPieceStyleType, Hall, Turn, Boss, End);

/// One slot of a map's route, and the piece that is built in it.
class DungeonPieceLocation : public Component {
 public:
  DungeonPieceStyleType pieceStyleType = DungeonPieceStyleType::Hall;
  DungeonMapPieceType mapPieceType = DungeonMapPieceType::Normal;
  Ref<DungeonPiece> dungeonPiece;

  void Bind(Binder& bind) override;

  void SpawnPiece(DungeonMap& map);
  void CreateDungeonPieceObject(const Template& piece);
  DungeonPiece& GetDungeonPiece() const { return *dungeonPiece; }
};

/// The plan of a floor: a route of slots, which are filled with pieces in the dungeon's style when the floor begins.
class DungeonMap : public Component {
 public:
  std::vector<Ref<DungeonPieceLocation>> dungeonPieceLocations;  // in walking order
  Ref<DungeonPiece> startPiece;
  Ref<DungeonPiece> endPiece;
  Ref<DungeonPiece> bossPiece;

  void Bind(Binder& bind) override;

  void BuildMap();
  std::vector<DungeonEventObject*> GetDungeonEventObjects() const;
};

}  // namespace qm
