/*
 * Keeps one dungeon's mastery record and moves it to and from XML. Spent points are tallied by
 * upgrade id, and loading forces points, level and experience into their valid ranges, with the
 * limits taken from DungeonManager.
 */
#include "dungeons/mastery/dungeon_save_data.h"

#include <algorithm>

#include "dungeons/run/dungeon_manager.h"
#include "engine/core/log.h"
#include "save/tally.h"
#include "save/xml_helper.h"

namespace qm {

void DungeonSaveData::SpendUpgradePoint(std::string_view upgradeID, int amount) {
  Tally::Add(upgradePointsSpent, upgradeID, amount);
}

void DungeonSaveData::ClearUpgradePoints() { upgradePointsSpent.clear(); }

int DungeonSaveData::GetPointsSpentInUpgrade(std::string_view upgradeID) const {
  return upgradePointsSpent.GetOr(upgradeID);
}

int DungeonSaveData::GetTotalPointsSpentOnUpgrades() const { return Tally::Total(upgradePointsSpent); }

void DungeonSaveData::LoadFromXml(XmlElement element) {
  // A missing element is no error: the record keeps the values it had.
  if (!element) return;
  if (!XmlHelper::NameEquals(element, "dungeondata")) {
    Log::Info("Element is not dungeondata.");
    return;
  }
  // The manager must be awake and have its settings before a save is loaded, or the limits would
  // be missing or still the defaults.
  const DungeonManager& limits = *DungeonManager::Instance;
  XmlHelper::LoadStringIntDictionary(element, upgradePointsSpent, "upgradepointsspent");
  // A negative entry would lower the total spent and so distort what is counted across upgrades.
  for (auto& [upgradeID, points] : upgradePointsSpent) points = std::max(points, 0);
  // With a limit of 200, a stored level of 250 loads as 200 and one of -3 as 0.
  dungeonLevel = std::clamp(XmlHelper::LoadIntAttribute(element, "dungeonlevel", 0), 0, limits.maxDungeonLevel);
  dungeonExp = std::clamp(XmlHelper::LoadIntAttribute(element, "dungeonexp", 0), 0, limits.maxDungeonExp);
  dungeonSpeed = XmlHelper::LoadIntAttribute(element, "dungeonspeed", 0);
  hasBeenCleared = XmlHelper::LoadBoolAttribute(element, "hasbeencleared", false);
}

XmlElement DungeonSaveData::SaveToXml(XmlElement parent) const {
  // The element and attribute names must match those in LoadFromXml, or saved values would be lost
  // on loading.
  XmlElement element = parent.append_child("dungeondata");
  XmlHelper::SaveDictionaryToXml(element, upgradePointsSpent, "upgradepointsspent");
  XmlHelper::AddNewAttribute(element, dungeonLevel, "dungeonlevel");
  XmlHelper::AddNewAttribute(element, dungeonExp, "dungeonexp");
  XmlHelper::AddNewAttribute(element, dungeonSpeed, "dungeonspeed");
  XmlHelper::AddNewAttribute(element, hasBeenCleared, "hasbeencleared");
  return element;
}

}  // namespace qm
