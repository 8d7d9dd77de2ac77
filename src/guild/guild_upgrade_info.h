#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/sprite.h"

namespace qm {

class RecordReader;
struct StatInfo;

/// One cell of the guild's upgrade board. It either multiplies `upgradeStats` or is asked for by its id.
struct GuildUpgradeInfo {
  static constexpr std::string_view kKind = "guildupgrade";

  std::string upgradeName;
  std::string upgradeID;
  Sprite upgradeIcon;
  std::string upgradeDescription;
  std::string upgradeDescriptionNumber1;  // stands in for {x1}
  std::string upgradeDescriptionNumber2;  // stands in for {x2}
  std::vector<const StatInfo*> upgradeStats;
  float amountPerUpgrade = 0;
  int totalPoints = 0;

  void Read(RecordReader& in);

  std::string GetName() const;
  std::string GetDescription() const;
};

}  // namespace qm
