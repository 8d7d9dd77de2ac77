#pragma once

#include <vector>

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"

namespace qm {

class DungeonEventObject;
class Mesh;
struct DungeonEvent;

/// The part that a piece plays on the route. Only normal ones have random events and encounters.
enum class DungeonMapPieceType { Normal, Start, End, Boss };
QM_ENUM_NAMES(DungeonMapPieceType, Normal, Start, End, Boss);

/// One of the looks that a piece can have, in whatever style the floor is.
class DungeonPieceVariation : public Component {
 public:
  std::vector<Ref<Mesh>> variationRenderer;
  std::vector<Ref<Object>> miscObjectLocations;

  void Bind(Binder& bind) override;
  /// Shows it in the current style's materials.
  void UpdateVariation();
};

/// One stretch of a floor: a hall, a corner, the boss's room or the way down.
class DungeonPiece : public Component {
 public:
  Ref<Object> moveWaypoint;
  Ref<Object> eventPosition;  // a piece without one never has an event
  std::vector<Ref<DungeonPieceVariation>> dungeonPieceVariations;
  DungeonMapPieceType pieceType = DungeonMapPieceType::Normal;
  // The chest, where the piece holds both the boss and its chest.
  Ref<Object> eventObject;
  Ref<DungeonEventObject> dungeonEventObject;

  void Bind(Binder& bind) override;

  void InitializePiece(DungeonMapPieceType type);
  void SpawnEvent(bool bossEvent);
  void SpawnAbyssCheckpointEvent();

  Object* GetEventObject() const { return eventObject.Get(); }
  DungeonEventObject* GetDungeonEventObject() const { return dungeonEventObject.Get(); }

  /// Stands a marker of that event so far past the event position.
  DungeonEventObject& PlaceMarker(const DungeonEvent& event, float distance = 0);
  /// The first that the party has yet to deal with, or null.
  DungeonEventObject* NextUnusedMarker() const;

 private:
  void RollForEvent();
  static void ScatterProps(const DungeonPieceVariation& variation);

  std::vector<Ref<DungeonEventObject>> markers_;
};

}  // namespace qm
