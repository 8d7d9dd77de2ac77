#pragma once

#include <string_view>

#include "engine/core/ordered_table.h"
#include "save/xml_record.h"

namespace qm {

/// What the guild has achieved in one dungeon: its mastery, how the points are spent, and whether its boss has fallen.
class DungeonSaveData : public IXml {
 public:
  OrderedTable<int> upgradePointsSpent;
  int dungeonLevel = 0;
  int dungeonExp = 0;
  int dungeonSpeed = 1;
  bool hasBeenCleared = false;

  void SpendUpgradePoint(std::string_view upgradeID, int amount);
  void ClearUpgradePoints();
  int GetPointsSpentInUpgrade(std::string_view upgradeID) const;
  int GetTotalPointsSpentOnUpgrades() const;

  void LoadFromXml(XmlElement element) override;
  XmlElement SaveToXml(XmlElement parent) const override;
};

}  // namespace qm
