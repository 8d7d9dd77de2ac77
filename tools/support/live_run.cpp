/*
 * Puts the open game straight into a dungeon run and arranges the floor. StartLiveRun closes the
 * dungeon menu, restores the roster and hands the chosen parties to the expedition and dungeon
 * managers. PlaceEventAhead starts the current run again through it, empties the floor with
 * QuietenFloor and then sets one marker. They share the managers' instances, and the last two need
 * a run that is already under way.
 */
#include "support/live_run.h"

#include <vector>

#include "characters/character.h"
#include "dungeons/definitions/dungeon_event.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/expeditions/expedition_manager.h"
#include "dungeons/floor/dungeon_event_object.h"
#include "dungeons/floor/dungeon_map.h"
#include "dungeons/floor/dungeon_roamer.h"
#include "dungeons/run/dungeon_manager.h"
#include "dungeons/run/dungeoning_menu.h"
#include "engine/data/definitions.h"
#include "frame/menu_manager.h"
#include "save/save_file.h"

namespace qm {

void StartLiveRun(std::string_view dungeonID, int visits, int startingFloor) {
  DungeonManager& run = *DungeonManager::Instance;
  const DungeonInfo* dungeon = run.GetDungeon(dungeonID);
  if (!dungeon) throw Error("there is no dungeon '{}'", dungeonID);
  // Its layout may be that of a run which this one cuts short.
  DungeoningMenu::Instance->TurnOffMenu();
  SaveFile& save = *SaveFile::Instance;
  save.expeditions.clear();
  MenuManager::Instance->SetSaveFileStatus(true);
  for (const CharacterPtr& member : save.characterRoster) {
    member->UpdateStats();
    member->SetLifeToFull();
    member->SetBarrierToFull();
  }

  // A boss dungeon takes parties 1 to 3, any other takes party 1 alone.
  const std::vector<int> parties = dungeon->bossDungeon ? std::vector{1, 2, 3} : std::vector{1};
  std::vector<int> memberIDs;
  for (const int party : parties) {
    for (const int id : save.partyLoadouts.at(party).characterIDs) memberIDs.push_back(id);
  }
  ExpeditionManager::Instance->StartNewDungeonExpeditionData(memberIDs, dungeonID);
  // StartDungeon is told neither the visits nor the floor, so the manager must have them
  // beforehand.
  run.SetDungeonVisits(visits, startingFloor);
  run.StartDungeon(*dungeon, parties);
}

void QuietenFloor() {
  DungeonManager& run = *DungeonManager::Instance;
  for (DungeonEventObject* marker : run.currentDungeonMap->GetDungeonEventObjects())
    marker->Owner().Parent()->DestroyChildren();
  run.dungeonRoamer->dungeonHasNoMonsters = true;
}

DungeonEventObject& PlaceEventAhead(std::string_view eventID) {
  // Looked up first, so that an unknown id throws before the current run is disturbed.
  const DungeonEvent* event = Definitions::Current().Find<DungeonEvent>(eventID);
  if (!event) throw Error("there is no dungeon event '{}'", eventID);
  DungeonManager& run = *DungeonManager::Instance;
  StartLiveRun(run.currentDungeon->dungeonID, run.dungeonVisitsMax, run.currentDungeonFloor);
  QuietenFloor();
  // Must follow QuietenFloor, which would destroy this marker along with the others.
  DungeonEventObject& marker =
      run.currentDungeonMap->dungeonPieceLocations.at(1)->GetDungeonPiece().PlaceMarker(*event);
  if (marker.IsAnInvisibleEvent()) marker.ForceRevealHiddenEvent();
  return marker;
}

}  // namespace qm
