/*
 * Holds what one god has been given, and moves it to and from an XML element. Saving writes the
 * fields as they stand. Loading brings each number back within the limits that GodsManager holds,
 * so that singleton must exist, with its settings read, before a save is loaded.
 */
#include "guild/gods/god_save_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "guild/gods/gods_manager.h"
#include "save/tally.h"
#include "save/xml_helper.h"

namespace qm {

void GodSaveData::SpendUpgradePoint(std::string_view upgradeID, int amount) {
  Tally::Add(upgradePointsSpent, upgradeID, amount);
}

void GodSaveData::ClearUpgradePoints() { upgradePointsSpent.clear(); }

int GodSaveData::GetPointsSpentInUpgrade(std::string_view upgradeID) const {
  return upgradePointsSpent.GetOr(upgradeID);
}

int GodSaveData::GetTotalPointsSpentOnUpgrades() const { return Tally::Total(upgradePointsSpent); }

// The element shares its name with a dungeon's record; the two never stand under the same parent.
void GodSaveData::LoadFromXml(XmlElement element) {
  // A missing or wrongly named element leaves the record as it was, so a new record keeps its
  // zeros.
  if (!element) return;
  if (!XmlHelper::NameEquals(element, "dungeondata")) {
    Log::Info("Element is not dungeondata.");
    return;
  }
  const GodsManager& limits = *GodsManager::Instance;
  XmlHelper::LoadStringIntDictionary(element, upgradePointsSpent, "godupgradepointsspent");
  // The limit is 250, so a saved 300 becomes 250 and a saved -5 becomes 0.
  for (auto& [upgradeID, points] : upgradePointsSpent) points = std::clamp(points, 0, limits.GetMaxPointsForUpgrades());
  godLevel = std::clamp(XmlHelper::LoadIntAttribute(element, "godlevel", 0), 0, limits.maxGodLevel);
  godExp = std::clamp(XmlHelper::LoadIntAttribute(element, "godexp", 0), 0, limits.maxGodExp);
  plusUpgrade = std::clamp(XmlHelper::LoadIntAttribute(element, "plusupgrade", 0), 0, limits.maxGodPlusUpgrade);
}

XmlElement GodSaveData::SaveToXml(XmlElement parent) const {
  XmlElement element = parent.append_child("dungeondata");
  XmlHelper::SaveDictionaryToXml(element, upgradePointsSpent, "godupgradepointsspent");
  XmlHelper::AddNewAttribute(element, godLevel, "godlevel");
  XmlHelper::AddNewAttribute(element, godExp, "godexp");
  XmlHelper::AddNewAttribute(element, plusUpgrade, "plusupgrade");
  return element;
}

}  // namespace qm
