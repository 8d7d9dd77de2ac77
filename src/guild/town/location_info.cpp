#include "guild/town/location_info.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/data/record_reader.h"
#include "engine/locale/localization.h"
#include "items/item_info.h"

namespace qm {

void LocationMenu::Read(RecordReader& in) {
  in.Field("menuID", menuID);
  in.Text("menuName", menuName, "LocationMenu" + menuID);
  in.Field("menuIcon", menuIcon);
  in.Field("requiredLevel", requiredLevel);
}

void LocationUpgradeCost::Read(RecordReader& in) {
  in.Field("material1", material1);
  in.Field("material2", material2);
  in.Field("material1Cost", material1Cost);
  in.Field("material2Cost", material2Cost);
  in.Field("currencyCost", currencyCost);
  in.Texts("upgradeDescriptions", upgradeDescriptions);
}

void ShopItem::Read(RecordReader& in) {
  in.Require("itemInfo", itemInfo);
  in.Field("amountInShop", amountInShop);
  in.Field("levelAppearsAt", levelAppearsAt);
  in.Field("rankRequired", rankRequired);
}

void LocationInfo::Read(RecordReader& in) {
  locationID = in.Id();
  const std::string key = "Location" + Capitalized(locationID);
  in.Text("displayName", displayName, key + "Name");
  in.Field("menuID", menuID);
  in.Text("description", description, key + "Desc");
  in.Field("locationSprites", locationSprites);
  in.Field("locationOverviewSprites", locationOverviewSprites);
  in.Field("locationMenus", locationMenus);
  in.Field("locationUpgradeCosts", locationUpgradeCosts);
  in.Field("townBuilding", townBuilding);
  in.Field("marketBuilding", marketBuilding);
  in.Field("shopItems", shopItems);
  in.Field("gambleShop", gambleShop);
  in.Text("shopName", shopName, HasShop() ? key + "Shop" : displayName);
}

std::string LocationInfo::GetName() const { return Localize(displayName); }

std::string LocationInfo::GetShopName() const { return Localize(shopName); }

std::string LocationInfo::GetDescription() const { return Localize(description); }

int LocationInfo::GetRequiredLevelOfMenu(std::string_view offeredMenuID) const {
  const auto menu = std::ranges::find(locationMenus, offeredMenuID, &LocationMenu::menuID);
  return menu == locationMenus.end() ? 0 : menu->requiredLevel;
}

}  // namespace qm
