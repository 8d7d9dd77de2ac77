/*
 * Keeps one expedition's state against the wall clock and carries it to and from XML. The time
 * left is worked out from `finishTime` at each call, so nothing has to count down while the game
 * is closed. `Progress` first pulls in a finish that lies too far ahead, then sets `finished`
 * once, and from then on the elapsed time reads as the full time.
 */
#include "dungeons/expeditions/expedition.h"

#include <algorithm>
#include <cmath>

#include "dungeons/expeditions/expedition_manager.h"
#include "engine/core/error.h"
#include "engine/core/lists.h"
#include "frame/audio/audio_manager.h"
#include "frame/extensions.h"
#include "frame/ids/sound_ids.h"
#include "frame/notifications/notification_manager.h"
#include "items/ids/rarity_ids.h"
#include "save/save_file.h"
#include "save/tally.h"
#include "save/xml_helper.h"

namespace qm {

int Expedition::timeLeft() const {
  // Rounding up makes 0.2 seconds left count as 1, so `Progress` cannot finish early. With a
  // `fullTime` of 300, a finish 500 seconds ahead reads as 300 and a past one as 0. The inner max
  // keeps the upper bound from dropping below the lower, which `std::clamp` does not allow.
  const auto seconds = static_cast<float>(finishTime.SecondsSince(WallClock::Now()));
  return std::clamp(Extensions::ToRoundedCappedInt(std::ceil(seconds)), 0, std::max(fullTime, 0));
}

int Expedition::GetTimeElapsed() const { return finished ? fullTime : std::max(fullTime - timeLeft(), 0); }

bool Expedition::IsCharacterOnThisExpedition(int idNumber) const { return Contains(partyCharacterIDs, idNumber); }

// The id is overwritten with 0 rather than erased, so the other members keep their slots.
void Expedition::RemoveCharacterFromExpedition(int id) { std::ranges::replace(partyCharacterIDs, id, 0); }

bool Expedition::IsExpeditionEmpty() const {
  return std::ranges::all_of(partyCharacterIDs, [](int id) { return id == 0; });
}

void Expedition::AdoptLootFilter() {
  filter = SaveFile::Instance->lootFilterOptions.CreateClone();
  filter.SetRarityFilter(RarityId::kCommon, true);
}

void Expedition::Progress(int /*timePassed*/) {
  // Without this the sound and the signal would repeat on later calls.
  if (finished) return;
  PullInFinish();
  if (timeLeft() > 0) return;
  finished = true;
  AudioManager::Instance->PlaySound(SoundId::kWonBattle);
  ExpeditionManager::Instance->expeditionFinished.Raise();
}

void Expedition::PullInFinish() {
  const DateTime latest = WallClock::Now().AddSeconds(std::max(fullTime, 0));
  // With a `fullTime` of 3600, a finish two hours ahead moves to one hour from now, while one 50
  // minutes ahead stays.
  if (finishTime.SecondsSince(latest) <= 0) return;
  finishTime = latest;
  // The notification would come at the old finish, long after the party is home.
  if (notificationID.empty()) return;
  // Cancelled first, while `notificationID` still names the old notification.
  NotificationManager::CancelNotification(notificationID);
  SaveFile::Instance->AssignExpeditionNotification(*this);
}

void Expedition::LoadFromXml(XmlElement element) {
  if (!element) return;
  if (!XmlHelper::NameEquals(element, "expedition")) throw Error("Element in not expedition data.");

  XmlHelper::LoadIntList(element, partyCharacterIDs, "partyCharacterIDs");
  if (std::ssize(partyCharacterIDs) > kMaxSlots) partyCharacterIDs.resize(kMaxSlots);
  dungeonID = XmlHelper::LoadStringAttribute(element, "dungeonID", "");
  // Holds a damaged or edited length between 0 and 172800 seconds.
  fullTime = std::clamp(XmlHelper::LoadIntAttribute(element, "fullTime", 0), 0, kMaxSeconds);
  finished = XmlHelper::LoadBoolAttribute(element, "finished", false);
  notificationID = XmlHelper::LoadStringAttribute(element, "notificationid", "");
  finishTime = DateTime::Parse(XmlHelper::LoadStringAttribute(element, "finishTime", "")).value_or(DateTime());

  if (const XmlElement ownFilter = element.child("filter")) {
    filter.LoadFromXml(ownFilter);
  } else {
    AdoptLootFilter();
  }

  // Older saves counted down instead of storing the finish time.
  if (const int leftWhenSaved = XmlHelper::LoadIntAttribute(element, "timeLeft", 0)) {
    // With 600 seconds left when saved and 200 passed since, the finish lies 400 seconds from now.
    // This replaces the `finishTime` read above; `SaveToXml` writes no "timeLeft", so its own
    // output skips this step.
    finishTime =
        WallClock::Now().AddSeconds(Tally::Sum(leftWhenSaved, -SaveFile::Instance->GetTimePassedSinceLastSave(), 0));
  }
}

XmlElement Expedition::SaveToXml(XmlElement parent) const {
  XmlElement element = parent.append_child("expedition");
  XmlHelper::AddBuiltInList(element, partyCharacterIDs, "partyCharacterIDs");
  XmlHelper::AddNewAttribute(element, dungeonID, "dungeonID");
  XmlHelper::AddNewAttribute(element, fullTime, "fullTime");
  XmlHelper::AddNewAttribute(element, finishTime.ToIsoText(), "finishTime");
  XmlHelper::AddNewAttribute(element, finished, "finished");
  XmlHelper::AddNewAttribute(element, notificationID, "notificationid");
  filter.SaveToXml(element, "filter");
  return element;
}

}  // namespace qm
