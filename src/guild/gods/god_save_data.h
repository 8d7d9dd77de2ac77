/*
 * Declares the record that the save holds for a god; points are kept by stat, and the total spent
 * is worked out from them on demand.
 */
#pragma once

#include <string_view>

#include "engine/core/ordered_table.h"
#include "save/xml_record.h"

namespace qm {

/// The guild's standing with one god.
class GodSaveData : public IXml {
 public:
  OrderedTable<int> upgradePointsSpent;  // by stat id
  int godLevel = 0;
  int godExp = 0;
  int plusUpgrade = 0;

  void SpendUpgradePoint(std::string_view upgradeID, int amount);
  void ClearUpgradePoints();
  // Checks no limit; GodsManager::AddGodPlusUpgrade does so before it calls this.
  void IncreasePlusUpgrade() { ++plusUpgrade; }
  int GetPointsSpentInUpgrade(std::string_view upgradeID) const;
  int GetTotalPointsSpentOnUpgrades() const;

  void LoadFromXml(XmlElement element) override;
  XmlElement SaveToXml(XmlElement parent) const override;
};

}  // namespace qm
