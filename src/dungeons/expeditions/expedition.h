#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "items/loot_filter_options.h"
#include "save/xml_record.h"

namespace qm {

/// A party sent away for a span of real time. It runs on the wall clock, so also while the game is closed.
class Expedition : public IXml {
 public:
  static constexpr int kMaxSlots = 9;
  static constexpr int kMaxSeconds = 48 * 60 * 60;

  std::vector<int> partyCharacterIDs{0, 0, 0};  // three slots a party; 0 is an empty one
  std::string dungeonID;
  int fullTime = 0;  // seconds
  DateTime finishTime;
  bool finished = false;
  std::string notificationID;  // empty when none was scheduled
  LootFilterOptions filter;

  /// Whole seconds until `finishTime`, rounded up, and never more than `fullTime`, whatever is done to the clock.
  int timeLeft() const;
  /// Seconds away, from 0 to `fullTime` whatever is done to the clock.
  int GetTimeElapsed() const;

  bool IsCharacterOnThisExpedition(int idNumber) const;
  void RemoveCharacterFromExpedition(int id);
  bool IsExpeditionEmpty() const;

  /// Takes a copy of the game's loot filter that also sells everything common.
  void AdoptLootFilter();
  /// Marks the expedition finished once the wall clock, rather than `timePassed`, says so. A finish that the clock,
  /// set back, puts further away than the expedition's length is first brought back to that length from now.
  void Progress(int timePassed);

  void LoadFromXml(XmlElement element) override;
  XmlElement SaveToXml(XmlElement parent) const override;

 private:
  void PullInFinish();
};

}  // namespace qm
