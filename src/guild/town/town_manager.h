#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/ordered_table.h"
#include "engine/core/signal.h"
#include "frame/singleton.h"

namespace qm {

class Inventory;
class RecordReader;
struct LocationInfo;
struct LocationUpgradeCost;
struct MenuInfo;
struct TownWeatherData;

/// The town: the level of each building and what that allows, the shops' stock and the weather.
class TownManager : public Singleton<TownManager> {
 public:
  static constexpr int kSlotsPerStorehouseLevel = 200;

  std::vector<const LocationInfo*> locationsList;  // in the order of the overview panel
  std::vector<const TownWeatherData*> townWeatherDatabase;
  bool onlyDefaultWeather = false;
  int maxBuildingLevel = 5;

  /// Early in every restock: time for the tavern to seat new candidates.
  Signal<> restocking;
  /// Carries the weather whose effects are to be shown, or null for none.
  Signal<const TownWeatherData*> weatherShown;

  void Read(RecordReader& in);
  void InitializeManager();

  /// Null for an unknown id.
  const LocationInfo* GetLocation(std::string_view locationID) const;
  int GetLevelOfLocation(const LocationInfo& location) const;
  int GetLevelOfLocation(std::string_view locationID) const;
  int GetTopLevelOfLocation(const LocationInfo& location) const;
  /// The price of the next level; null at the top.
  const LocationUpgradeCost* GetNextUpgradeCost(const LocationInfo& location) const;
  bool HasEnoughToUpgradeLocation(const LocationInfo& location) const;
  /// Pays for the next level and builds it. False, with nothing changed, when that cannot be done.
  bool BuyLocationUpgrade(const LocationInfo& location);
  void LevelUpLocation(const LocationInfo& location);
  void LevelUpLocation(std::string_view locationID);

  int GetMaxRosterSize() const;
  /// The most members that the town can ever hold, with every building at the top level that any building can reach.
  int GetLargestRosterSize() const;
  bool AreExpeditionsUnlocked() const;
  bool IsMenuUnlocked(std::string_view menuID) const;
  /// True only while the player stands at the counter of the item shop.
  bool IsItemShopOpen() const;
  int GetTotalTownLevel() const;
  int GetTotalMarketLevel() const;
  void CheckIfTownIsFullyUpgraded();

  // Stock and weather, which last from one restock to the next and are not saved (town_manager_restock.cpp).
  void RestockTown();
  /// Null for a location without a shop. A restock replaces the stock rather than changing it.
  std::shared_ptr<Inventory> GetInventoryOfLocation(std::string_view locationID) const;
  /// Applies the current weather to the screen with that record.
  void SetWeather(const MenuInfo& menuInfo);
  /// Null before the first restock.
  const TownWeatherData* GetCurrentWeather() const { return currentWeather_; }

 private:
  int TotalLevelOf(bool LocationInfo::*district) const;
  void RestockShops();
  void RollWeather();

  bool hasInitializedBefore_ = false;
  OrderedTable<const LocationInfo*> locationDatabaseDictionary_;
  OrderedTable<std::shared_ptr<Inventory>> townShopInventories_;
  const TownWeatherData* currentWeather_ = nullptr;
};

}  // namespace qm
