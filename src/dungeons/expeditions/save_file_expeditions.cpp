/*
 * Creates expeditions, schedules their notifications, and moves them on and removes them. Both
 * ways of starting one go through SendParties, which fills in the expedition, has its notification
 * assigned, adds it to the save's list and only then saves. Elapsed time reaches the expeditions
 * through ProgressExpeditions, also after a load.
 */
#include <initializer_list>
#include <memory>

#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/expeditions/expedition.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/error.h"
#include "engine/locale/localization.h"
#include "frame/gameplay_manager.h"
#include "frame/notifications/notification_manager.h"
#include "save/save_file.h"
#include "save/save_manager.h"

namespace qm {
namespace {

// Title and message are drawn separately, so title 2 may well appear over message 5. Both sets of
// texts need this many entries.
constexpr int kNotificationWordings = 5;

// Characters of several parties go into one flat list in the order of the party numbers, so the
// expedition doesn't keep which party a member came from.
void SendParties(SaveFile& save, std::initializer_list<int> partyNumbers, std::string_view dungeonID, int seconds) {
  const auto expedition = std::make_shared<Expedition>();
  expedition->partyCharacterIDs.clear();
  for (const int partyNumber : partyNumbers) {
    for (const int id : save.partyLoadouts.at(partyNumber).characterIDs) {
      expedition->partyCharacterIDs.push_back(id);
    }
  }
  expedition->dungeonID = dungeonID;
  expedition->fullTime = seconds;
  expedition->finishTime = WallClock::Now().AddSeconds(seconds);
  expedition->AdoptLootFilter();
  // The notification reads dungeonID and finishTime, so both must be set by now. It also comes
  // before the push: an unknown dungeon throws here and leaves the list as it was. Saving comes
  // last, so that the save holds both the expedition and its notificationID.
  save.AssignExpeditionNotification(*expedition);
  save.expeditions.push_back(expedition);
  save.SaveAfterMakingExpeditionIfRelevant();
}

}  // namespace

void SaveFile::StartExpedition(int partyNumber, std::string_view dungeonID, int timeAmount) {
  SendParties(*this, {partyNumber}, dungeonID, timeAmount);
}

void SaveFile::StartBigExpedition(int partyNumber1, int partyNumber2, int partyNumber3, std::string_view dungeonID,
                                  int timeAmount) {
  SendParties(*this, {partyNumber1, partyNumber2, partyNumber3}, dungeonID, timeAmount);
}

void SaveFile::AssignExpeditionNotification(Expedition& expedition) {
  const std::string title = GetExpeditionNotificationTitle(expedition);
  const std::string text = GetExpeditionNotificationText(expedition);
  expedition.notificationID = NotificationManager::SendNotification(title, text, expedition.finishTime);
}

std::string SaveFile::GetExpeditionNotificationTitle(const Expedition& /*expedition*/) const {
  return Localize(GetRandomID("ExpeditionNotificationTitle", kNotificationWordings, 1));
}

std::string SaveFile::GetExpeditionNotificationText(const Expedition& expedition) const {
  const DungeonInfo* dungeon = DungeonManager::Instance->GetDungeon(expedition.dungeonID);
  if (!dungeon) throw Error("no dungeon '{}' to send an expedition to", expedition.dungeonID);
  return Localize(GetRandomID("ExpeditionNotificationMessage", kNotificationWordings, 1),
                  {{"dn", dungeon->GetNameInSentence()}});
}

// A phone may end the game at any moment, and the notification would then announce an expedition that was never saved.
void SaveFile::SaveAfterMakingExpeditionIfRelevant() {
  // Autosave keeps the party's leaving as it keeps a party setting out for a dungeon: a crash before the next
  // autosave would otherwise bring the party home with nothing, though the player saw it go.
  if (GameplayManager::Instance->IsOnMobileDevice() && showNotificationsOption) {
    SaveManager::Instance->SaveGame();
  } else {
    SaveManager::Instance->SaveIfAutosaving();
  }
}

void SaveFile::EndExpedition(const Expedition& expeditionToEnd) {
  // Compares addresses, not contents, so the caller must pass the very object in the list; a copy
  // removes nothing. If the list held the last shared pointer, the argument refers to a destroyed
  // object afterwards.
  std::erase_if(expeditions, [&](const auto& expedition) { return expedition.get() == &expeditionToEnd; });
}

void SaveFile::ProgressExpeditions(int timePassed) {
  // Progress must not add or remove expeditions, as that would invalidate this loop.
  for (const auto& expedition : expeditions) expedition->Progress(timePassed);
}

// Time away is credited in one step, by the same path as time in play. Calling this twice after
// one load would credit it twice.
void SaveFile::UpdateExpeditionsAfterLoad() { ProgressExpeditions(GetTimePassedSinceLastSave()); }

}  // namespace qm
