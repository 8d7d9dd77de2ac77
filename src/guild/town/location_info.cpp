/*
 * Fills a location's record from the game data and answers questions about its texts and menus.
 * Some steps of the reading depend on earlier ones: the number of upgrade rows decides how many
 * pictures are made, and the stock decides which default the shop's name gets. Shop lines come
 * from two sources, a plain list and a compact grid of kinds and tiers, which end up in the same
 * vector. Texts are kept as read and localized when a getter is called.
 */
#include "guild/town/location_info.h"

#include <algorithm>

#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "engine/data/record_reader.h"
#include "engine/locale/localization.h"
#include "items/item_info.h"

namespace qm {
namespace {

/// The terms on which a stall sells one tier of all its kinds.
struct ShopTier {
  int tier = 1;
  ShopItem terms;

  void Read(RecordReader& in) {
    in.Require("tier", tier);
    in.Field("amountInShop", terms.amountInShop);
    in.Field("levelAppearsAt", terms.levelAppearsAt);
    in.Field("rankRequired", terms.rankRequired);
  }
};

// Expands a grid into single shop lines, tier by tier. Kinds "sword" and "bow" with tiers 1 and 2
// give sword1, bow1, sword2, bow2, so the item ids must be the kind followed directly by the tier
// number. Each line starts as a copy of its tier's terms, which hold no item of their own.
void ReadShopLadders(RecordReader& in, std::vector<ShopItem>& shopItems) {
  std::vector<std::string> kinds;
  std::vector<ShopTier> tiers;
  in.Field("shopKinds", kinds);
  in.Field("shopTiers", tiers);
  for (const ShopTier& tier : tiers) {
    for (const std::string& kind : kinds) {
      shopItems.emplace_back(tier.terms).itemInfo = in.Resolve<ItemInfo>(kind + std::to_string(tier.tier));
    }
  }
}

/// The empty plot, then the pictures whose names end in each level.
std::vector<Sprite> ReadPictures(RecordReader& in, int topLevel) {
  std::string stem;
  if (!in.Field("pictures", stem)) return {};
  // The plot takes index 0, so a picture's index is the building's level: a stem "inn" and a top
  // level of 2 give the plot, inn_1 and inn_2.
  std::vector<Sprite> pictures{Sprite("buildings/plot")};
  for (int level = 1; level <= topLevel; ++level) {
    in.Note(AssetKind::Sprite, pictures.emplace_back(stem + "_" + std::to_string(level)).Name());
  }
  return pictures;
}

}  // namespace

void LocationMenu::Read(RecordReader& in) {
  in.Field("menuID", menuID);
  // The default text is built from menuID, which therefore has to be read first.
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
  in.Field("locationMenus", locationMenus);
  in.Field("locationUpgradeCosts", locationUpgradeCosts);
  // Must follow the reading of locationUpgradeCosts, whose row count is the top level here.
  locationSprites = locationOverviewSprites = ReadPictures(in, Count(locationUpgradeCosts));
  in.Field("townBuilding", townBuilding);
  in.Field("marketBuilding", marketBuilding);
  in.Field("shopItems", shopItems);
  // Appends to the lines that the record lists one by one, so those stay ahead in the stock.
  ReadShopLadders(in, shopItems);
  in.Field("gambleShop", gambleShop);
  // HasShop looks at shopItems and gambleShop, so both must be complete before this line.
  in.Text("shopName", shopName, HasShop() ? key + "Shop" : displayName);
}

std::string LocationInfo::GetName() const { return Localize(displayName); }

std::string LocationInfo::GetNameInSentence() const { return LocalizeInSentence(displayName); }

std::string LocationInfo::GetShopName() const { return Localize(shopName); }

std::string LocationInfo::GetDescription() const { return Localize(description); }

// The first entry with that id counts. A missing menu gives 0, which a comparison with any
// building level passes.
int LocationInfo::GetRequiredLevelOfMenu(std::string_view offeredMenuID) const {
  const auto menu = std::ranges::find(locationMenus, offeredMenuID, &LocationMenu::menuID);
  return menu == locationMenus.end() ? 0 : menu->requiredLevel;
}

}  // namespace qm
