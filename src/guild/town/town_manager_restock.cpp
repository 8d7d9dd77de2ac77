/*
 * Renews the parts of the town that last from one restock to the next: the storage limit, the
 * shops' inventories and the weather. RestockTown runs the steps in a fixed order, and listeners
 * of its signal act before the shops are filled. SetWeather is separate, because it applies the
 * rolled weather to one particular screen.
 */
#include <utility>

#include "engine/core/log.h"
#include "frame/audio/audio_manager.h"
#include "frame/extensions.h"
#include "frame/gameplay_manager.h"
#include "frame/menu_info.h"
#include "guild/guild_manager.h"
#include "guild/ids/location_ids.h"
#include "guild/town/location_info.h"
#include "guild/town/town_manager.h"
#include "guild/town/town_weather_data.h"
#include "items/inventory.h"
#include "items/item_database.h"
#include "save/save_file.h"

namespace qm {

void TownManager::RestockTown() {
  // The limit is derived anew from the storehouse's level, 200 slots for each: level 3 gives 600,
  // and no storehouse gives 0.
  SaveFile::Instance->inventory.inventoryMax = kSlotsPerStorehouseLevel * GetLevelOfLocation(LocationId::kStorehouse);
  restocking.Raise();
  RestockShops();
  RollWeather();
  GuildManager::Instance->UpdateStatsOfAllGuildMembers();
  CheckIfTownIsFullyUpgraded();
}

void TownManager::RestockShops() {
  // Only the table's own hold is dropped. Whoever still keeps a shared pointer goes on seeing the
  // old stock and must ask again for the new one.
  townShopInventories_.clear();
  // Comes before the loop because gambling stalls draw from the item database while their stock is
  // made.
  ItemDatabase::Instance->UpdateGambleShopItems();
  for (const LocationInfo* location : locationsList) {
    if (!location->HasShop()) continue;
    auto stock = std::make_shared<Inventory>();
    for (const ItemPtr& item : location->GetShopItems(GetLevelOfLocation(*location))) stock->AddItem(item, 1);
    townShopInventories_[location->locationID] = std::move(stock);
  }
}

std::shared_ptr<Inventory> TownManager::GetInventoryOfLocation(std::string_view locationID) const {
  if (const auto* stock = townShopInventories_.Find(locationID)) return *stock;
  Log::Info("null inventory: {}", locationID);
  return nullptr;
}

// Each weather enters the pool once per chance: weights of 3 and 1 make four entries, so the first
// comes up three times in four. A weight of 0 or less keeps a weather out. With an empty pool, or
// when only the default is wanted, the first weather in the list is used.
void TownManager::RollWeather() {
  std::vector<const TownWeatherData*> pool;
  for (const TownWeatherData* weather : townWeatherDatabase) {
    for (int i = 0; i < weather->rollChances; ++i) pool.push_back(weather);
  }
  if (!onlyDefaultWeather && !pool.empty()) {
    currentWeather_ = Extensions::GetRandomItem(pool);
  } else if (!townWeatherDatabase.empty()) {
    currentWeather_ = townWeatherDatabase.front();
  }
}

void TownManager::SetWeather(const MenuInfo& menuInfo) {
  // Both flags are false while no weather has been rolled, which keeps the lines below from
  // reading through a null pointer.
  const bool indoors = currentWeather_ && menuInfo.indoorTownLocation;
  const bool outdoors = currentWeather_ && menuInfo.outdoorTownLocation;
  weatherShown.Raise(outdoors ? currentWeather_ : nullptr);

  AudioManager& audio = *AudioManager::Instance;
  if (outdoors) {
    const Color black{0, 0, 0, 1};
    audio.PlayAmbience(currentWeather_->outdoorAmbienceID);
    GameplayManager::Instance->ChangeEnvironmentLighting(currentWeather_->lightingColor, black, black);
  } else {
    audio.PlayAmbience(indoors ? currentWeather_->indoorAmbienceID : "");
  }
}

}  // namespace qm
