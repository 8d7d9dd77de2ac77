/*
 * Furnishes one piece of a floor with an event marker, a look and props. InitializePiece drives it
 * all: the piece's type decides which event may appear, then one variation is chosen at random,
 * dressed in the style's materials and strewn with props. Markers are kept in the order they were
 * placed, which is the order in which NextUnusedMarker offers them to the walking party.
 */
#include "dungeons/floor/dungeon_piece.h"

#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/definitions/dungeon_style.h"
#include "dungeons/floor/dungeon_event_object.h"
#include "dungeons/floor/dungeon_stage.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/log.h"
#include "engine/render/world/mesh.h"
#include "engine/scene/binder.h"
#include "frame/extensions.h"

namespace qm {
namespace {

constexpr float kEventChance = 0.2f;
constexpr float kTreasureFloorEventChance = 0.8f;
constexpr float kPropChance = 0.5f;
constexpr float kChestBehindBoss = 1;

}  // namespace

void DungeonPieceVariation::Bind(Binder& bind) {
  bind.Field("variationRenderer", variationRenderer);
  bind.Optional("miscObjectLocations", miscObjectLocations);
}

void DungeonPieceVariation::UpdateVariation() {
  Show();
  const DungeonStyle& style = *DungeonManager::Instance->GetCurrentDungeonStyle();
  for (const Ref<Mesh>& mesh : variationRenderer) {
    // Material slots are matched by index, so a style needs at least as many materials as the mesh
    // with the most slots; `at` throws otherwise.
    for (int slot = 0; slot < mesh->MaterialCount(); ++slot)
      style.dungeonMaterials.at(slot).ApplyTo(mesh->MaterialAt(slot));
  }
}

void DungeonPiece::Bind(Binder& bind) {
  bind.Field("moveWaypoint", moveWaypoint);
  bind.Optional("eventPosition", eventPosition);
  bind.Optional("dungeonPieceVariations", dungeonPieceVariations);
}

void DungeonPiece::InitializePiece(DungeonMapPieceType type) {
  // Set first, because RollForEvent chooses by it. The event is rolled before the return below, so
  // a piece without variations can still have one.
  pieceType = type;
  if (eventPosition) RollForEvent();
  if (dungeonPieceVariations.empty()) return;
  // Hides them all, since UpdateVariation shows only the chosen one and the rest would stand in
  // the same place.
  for (const Ref<DungeonPieceVariation>& variation : dungeonPieceVariations) variation->Hide();
  DungeonPieceVariation& chosen = *Extensions::GetRandomItem(dungeonPieceVariations);
  chosen.UpdateVariation();
  ScatterProps(chosen);
}

void DungeonPiece::RollForEvent() {
  const DungeonManager& run = *DungeonManager::Instance;
  if (pieceType == DungeonMapPieceType::Normal) {
    if (Helper::RollChance(run.IsATreasureFloor() ? kTreasureFloorEventChance : kEventChance)) SpawnEvent(false);
  } else if (pieceType == DungeonMapPieceType::Boss && run.IsFinalDungeonFloor()) {
    // Tested before the abyss case, so the boss room of an abyss's final floor gets the boss and
    // its chest, not a checkpoint. Start and End pieces match no branch and stay without an event.
    SpawnEvent(true);
  } else if (pieceType == DungeonMapPieceType::Boss && run.currentDungeon->IsAbyss()) {
    SpawnAbyssCheckpointEvent();
  }
}

void DungeonPiece::SpawnEvent(bool bossEvent) {
  const DungeonManager& run = *DungeonManager::Instance;
  if (bossEvent) {
    PlaceMarker(*run.bossEvent);
    // The chest must come second. NextUnusedMarker then offers the boss first, while eventObject
    // and dungeonEventObject, overwritten by each placing, end up on the chest.
    PlaceMarker(*run.GetBossChestEvent(), kChestBehindBoss);
  } else if (!run.currentDungeon->events.empty()) {
    if (const DungeonEvent* event = run.currentDungeon->GetRandomEvent()) PlaceMarker(*event);
  }
}

void DungeonPiece::SpawnAbyssCheckpointEvent() {
  const DungeonManager& run = *DungeonManager::Instance;
  if (!DungeonManager::ShouldSpawnGodVein(run.currentDungeonFloor)) return;
  Log::Info("SPAWNED ABYSS CHECKPOINT!");
  PlaceMarker(*run.abyssCheckpointEvent);
}

// Needs an eventPosition. InitializePiece checks that before it rolls, but a direct caller of this
// or of the spawning methods must check it too.
DungeonEventObject& DungeonPiece::PlaceMarker(const DungeonEvent& event, float distance) {
  auto& marker = DungeonManager::Instance->stage->dungeonEventObject.Instantiate<DungeonEventObject>(*eventPosition);
  marker.Owner().SetPosition({0, 0, distance});
  marker.InitializeEventObject(event);
  eventObject = &marker.Owner();
  dungeonEventObject = markers_.emplace_back(&marker);
  return marker;
}

DungeonEventObject* DungeonPiece::NextUnusedMarker() const {
  for (const Ref<DungeonEventObject>& marker : markers_) {
    // Entries stay in the list after Fade has destroyed their marker, hence the test of the
    // reference before its use.
    if (marker && marker->IsActive() && !marker->eventTriggered) return marker.Get();
  }
  return nullptr;
}

void DungeonPiece::ScatterProps(const DungeonPieceVariation& variation) {
  DungeonManager& run = *DungeonManager::Instance;
  const std::vector<std::string>& props =
      run.currentDungeon->endlessDungeon ? run.endlessDungeonMiscObjects : run.GetCurrentDungeonStyle()->miscObjects;
  // Must precede the loop, which draws a random item and needs at least one.
  if (props.empty()) return;
  for (const Ref<Object>& anchor : variation.miscObjectLocations) {
    // Each anchor has its own roll, so a variation with 8 anchors gets 4 props on average, and the
    // same prop may turn up more than once.
    if (!Helper::RollChance(kPropChance)) continue;
    run.AddMiscObjectToRegistery(Template(Extensions::GetRandomItem(props)).Instantiate(*anchor));
  }
}

}  // namespace qm
