#pragma once

#include <string>
#include <string_view>

namespace qm {

class RecordReader;

/// One of the upgrades that a dungeon's mastery points can be spent on.
struct DungeonUpgradeInfo {
  static constexpr std::string_view kKind = "dungeonupgrade";

  std::string upgradeID;
  float amountPerPoint = 0;
  int maxPoints = 0;
  bool appearInBossDungeons = false;
  bool appearInExpeditionOnlyDungeons = false;

  void Read(RecordReader& in);
};

}  // namespace qm
