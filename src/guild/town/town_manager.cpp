/*
 * Keeps the town's building levels and derives from them what the player may do: roster size, open
 * menus, expeditions and achievements. The levels live in the save, while costs and menu
 * requirements come from the location records loaded at the start. An upgrade is checked, paid for
 * and then passed to LevelUpLocation, which stores the level, saves if the player wants that,
 * restocks the town and shows the weather again. Reads of a level go through GetLevelOfLocation,
 * which keeps the saved number within bounds.
 */
#include "guild/town/town_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/data/definitions.h"
#include "engine/data/record_reader.h"
#include "frame/ids/menu_ids.h"
#include "frame/menu_manager.h"
#include "guild/achievements/achievement_manager.h"
#include "guild/ids/achievement_ids.h"
#include "guild/ids/location_ids.h"
#include "guild/town/location_info.h"
#include "guild/town/town_weather_data.h"
#include "items/item_info.h"
#include "save/save_file.h"
#include "save/save_manager.h"
#include "save/tally.h"

namespace qm {
namespace {

constexpr int kMembersPerGuildhouseLevel = 4;
constexpr int kArchitectLevel = 5;

}  // namespace

void TownManager::Read(RecordReader& in) {
  in.Field("onlyDefaultWeather", onlyDefaultWeather);
  in.Field("maxBuildingLevel", maxBuildingLevel);
}

void TownManager::InitializeManager() {
  // The flag is set by the same call that tests it, so a second call returns here and the lists
  // and the table are filled once.
  if (std::exchange(hasInitializedBefore_, true)) return;
  // The settings come before any level is worked out, because maxBuildingLevel bounds them all.
  Definitions::Current().ReadSettings("TownManager", *this);
  locationsList = Definitions::Current().All<LocationInfo>();
  townWeatherDatabase = Definitions::Current().All<TownWeatherData>();
  for (const LocationInfo* location : locationsList) locationDatabaseDictionary_[location->locationID] = location;
}

const LocationInfo* TownManager::GetLocation(std::string_view locationID) const {
  if (const auto* location = locationDatabaseDictionary_.Find(locationID)) return *location;
  Log::Info("LOCATION DOES NOT EXIST");
  return nullptr;
}

// A saved 7 for a building with five rows reads as 5, and a negative number as 0, so callers can
// use the result as an index into the cost rows once they have checked it against the top.
int TownManager::GetLevelOfLocation(const LocationInfo& location) const {
  const int saved = SaveFile::Instance->townLocationLevels.GetOr(location.locationID);
  return std::clamp(saved, 0, GetTopLevelOfLocation(location));
}

// An id without a record still yields its saved level, limited by the general maximum because
// there are no cost rows to count.
int TownManager::GetLevelOfLocation(std::string_view locationID) const {
  if (const auto* location = locationDatabaseDictionary_.Find(locationID)) return GetLevelOfLocation(**location);
  return std::clamp(SaveFile::Instance->townLocationLevels.GetOr(locationID), 0, maxBuildingLevel);
}

// The shorter limit wins: three cost rows under a maximum of 5 make 3 the top level.
int TownManager::GetTopLevelOfLocation(const LocationInfo& location) const {
  return std::min(Count(location.locationUpgradeCosts), maxBuildingLevel);
}

const LocationUpgradeCost* TownManager::GetNextUpgradeCost(const LocationInfo& location) const {
  const int level = GetLevelOfLocation(location);
  // Row n leads from level n to n + 1, so the current level is itself the index: an unbuilt plot
  // at level 0 pays row 0. At the top there is no such row, hence null.
  return level < GetTopLevelOfLocation(location) ? &location.locationUpgradeCosts[level] : nullptr;
}

bool TownManager::HasEnoughToUpgradeLocation(const LocationInfo& location) const {
  const LocationUpgradeCost* cost = GetNextUpgradeCost(location);
  const Inventory& inventory = SaveFile::Instance->inventory;
  const auto holds = [&](const ItemInfo* material, int amount) {
    // A row without a material asks for nothing of it, so a null material counts as held whatever
    // its amount says.
    return !material || inventory.GetTotalAmountOfMaterial(material->itemID) >= amount;
  };
  return cost && holds(cost->material1, cost->material1Cost) && holds(cost->material2, cost->material2Cost) &&
         inventory.HasEnoughCurrency(cost->currencyCost);
}

// Everything is checked before anything is taken, so a refusal leaves the inventory as it was. The
// cost refers to a row in the location's record, not to the save, and stays valid while the
// inventory and level change.
bool TownManager::BuyLocationUpgrade(const LocationInfo& location) {
  if (!HasEnoughToUpgradeLocation(location)) return false;
  const LocationUpgradeCost& cost = *GetNextUpgradeCost(location);
  Inventory& inventory = SaveFile::Instance->inventory;
  if (cost.material1) inventory.RemoveFromMaterialsInventory(cost.material1->itemID, cost.material1Cost);
  if (cost.material2) inventory.RemoveFromMaterialsInventory(cost.material2->itemID, cost.material2Cost);
  // Has to run before LevelUpLocation: level 0 still means a first construction here, and
  // afterwards the building would count as an improved one.
  AchievementManager::Instance->CompleteAchievement(GetLevelOfLocation(location) == 0 ? AchievementId::kBuilder
                                                                                      : AchievementId::kArtisan);
  inventory.ChangeCurrencyAmount(-cost.currencyCost);
  LevelUpLocation(location);
  return true;
}

void TownManager::LevelUpLocation(const LocationInfo& location) { LevelUpLocation(location.locationID); }

// Raises the level without asking for payment; BuyLocationUpgrade is the path that charges the
// player. The new level must be stored before RestockTown, which reads it for the storage limit
// and the shops' stock.
void TownManager::LevelUpLocation(std::string_view locationID) {
  SaveFile& save = *SaveFile::Instance;
  const int level = GetLevelOfLocation(locationID) + 1;
  save.townLocationLevels[locationID] = std::min(level, maxBuildingLevel);
  if (level >= kArchitectLevel) AchievementManager::Instance->CompleteAchievement(AchievementId::kArchitect);
  if (save.autosaveOption) SaveManager::Instance->SaveGame();
  RestockTown();
  // The restock may have rolled another weather, so the open screen gets it at once. Without an
  // open screen there is nothing to apply it to.
  if (const MenuInfo* screen = MenuManager::Instance->currentMenu) SetWeather(*screen);
}

// A guildhouse of level 3 houses 12 members, and before it is built the limit is 0.
int TownManager::GetMaxRosterSize() const {
  return kMembersPerGuildhouseLevel * GetLevelOfLocation(LocationId::kGuildhouse);
}

int TownManager::GetLargestRosterSize() const { return kMembersPerGuildhouseLevel * maxBuildingLevel; }

bool TownManager::AreExpeditionsUnlocked() const {
  const LocationInfo* guildhouse = GetLocation(LocationId::kGuildhouse);
  return guildhouse && GetLevelOfLocation(*guildhouse) >= guildhouse->GetRequiredLevelOfMenu(MenuId::kExpeditionsMenu);
}

// Several locations may offer the same menu, and one that has reached its required level is
// enough. A menu that no location lists is reported as locked.
bool TownManager::IsMenuUnlocked(std::string_view menuID) const {
  for (const LocationInfo* location : locationsList) {
    for (const LocationMenu& menu : location->locationMenus) {
      if (menu.menuID == menuID && GetLevelOfLocation(*location) >= menu.requiredLevel) return true;
    }
  }
  return false;
}

// The menu alone does not settle it, since other shops can use the same shopping screens; the
// current location has to be the item shop too.
bool TownManager::IsItemShopOpen() const {
  const MenuManager& menus = *MenuManager::Instance;
  const bool shopping = menus.currentMenuID == MenuId::kShopping || menus.currentMenuID == MenuId::kShoppingTown;
  return shopping && menus.currentLocation && menus.currentLocation->locationID == LocationId::kShopItems;
}

// The pointer to member picks which flag of LocationInfo decides membership, so one loop serves
// both the town and the market.
int TownManager::TotalLevelOf(bool LocationInfo::*district) const {
  int total = 0;
  for (const LocationInfo* location : locationsList) {
    if (location->*district) total += GetLevelOfLocation(*location);
  }
  return total;
}

int TownManager::GetTotalTownLevel() const { return TotalLevelOf(&LocationInfo::townBuilding); }

int TownManager::GetTotalMarketLevel() const { return TotalLevelOf(&LocationInfo::marketBuilding); }

// Needs every location in the list, town and market alike, at kArchitectLevel or above.
// RestockTown calls it, so it also runs after each level gained.
void TownManager::CheckIfTownIsFullyUpgraded() {
  const auto isComplete = [this](const LocationInfo* one) { return GetLevelOfLocation(*one) >= kArchitectLevel; };
  if (std::ranges::all_of(locationsList, isComplete)) {
    AchievementManager::Instance->CompleteAchievement(AchievementId::kMayor);
  }
}

}  // namespace qm
