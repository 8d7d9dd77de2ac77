#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "frame/singleton.h"
#include "save/game_state.h"
#include "save/player_options.h"

namespace qm {

/// The one record of the open game and of the player's options. Every rule reads and writes its fields directly;
/// `SaveManager` carries them to and from the disk.
class SaveFile : public Singleton<SaveFile>, public GameState, public PlayerOptions {
 public:
  void OnFrame() override;

  /// Starts a new game. The guild's name and emblem are for the creation screen to set.
  void Initialize();
  /// Leaves no game open. The options stay.
  void CloseGame();
  /// Rebuilds every member's stats after a load, and gives members who share an id, or have none, one of their own.
  void UpdateAllCharacters();
  void InitializeCurrentPartyIndices();
  /// Adds the party and utility loadouts that are missing, as a new game has them.
  void AddMissingLoadouts();
  /// Fills the first two utility packs as a new game has them.
  void GiveStartingUtilities();

  /// Null when nobody has that id.
  std::shared_ptr<Character> GetCharacterInRoster(int id) const;
  bool CheckEquipFilter(const EquipItemObject& equipItem) const {
    return lootFilterOptions.CheckEquipFilter(equipItem);
  }
  /// Records the floor after the run's current one as a place to start from.
  void SetHighestAbyssCheckpoint();
  void SetUIScale(int value);

  /// Advances the play clock.
  void TotalPlayTime(float seconds);
  void StampTimeSaved();
  /// Throws when `timeSaved` is not a date.
  void CalculateTimeSinceLastSave();
  /// Whole seconds between the last save and the moment it was loaded.
  int GetTimePassedSinceLastSave() const { return timeSinceLastSave; }

  /// `baseID` followed by one of the `count` numbers from `offset` on.
  static std::string GetRandomID(std::string_view baseID, int count, int offset);

  // Expeditions.
  void StartExpedition(int partyNumber, std::string_view dungeonID, int timeAmount);
  void StartBigExpedition(int partyNumber1, int partyNumber2, int partyNumber3, std::string_view dungeonID,
                          int timeAmount);
  void AssignExpeditionNotification(Expedition& expedition);
  std::string GetExpeditionNotificationTitle(const Expedition& expedition) const;
  std::string GetExpeditionNotificationText(const Expedition& expedition) const;
  void SaveAfterMakingExpeditionIfRelevant();
  void EndExpedition(const Expedition& expeditionToEnd);
  void ProgressExpeditions(int timePassed);
  void UpdateExpeditionsAfterLoad();
};

}  // namespace qm
