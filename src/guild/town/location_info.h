#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/sprite.h"
#include "guild/quests/quest_rank.h"
#include "items/item_fwd.h"

namespace qm {

class RecordReader;
struct ItemInfo;

/// A screen that a location offers from some level on.
struct LocationMenu {
  std::string menuName;
  std::string menuID;
  Sprite menuIcon;
  int requiredLevel = 0;

  void Read(RecordReader& in);
};

/// The price of one building level, and what that level brings.
struct LocationUpgradeCost {
  const ItemInfo* material1 = nullptr;
  const ItemInfo* material2 = nullptr;
  int material1Cost = 0;
  int material2Cost = 0;
  int currencyCost = 0;
  std::vector<std::string> upgradeDescriptions;

  void Read(RecordReader& in);
};

/// One line of a shop's stock.
struct ShopItem {
  const ItemInfo* itemInfo = nullptr;
  int amountInShop = 1;
  int levelAppearsAt = 1;
  QuestRank rankRequired = QuestRank::E;

  void Read(RecordReader& in);
};

/// A building or market stall of the town.
struct LocationInfo {
  static constexpr std::string_view kKind = "location";

  std::string displayName;
  std::string locationID;
  std::string menuID;
  std::string description;
  std::vector<Sprite> locationSprites;          // by level
  std::vector<Sprite> locationOverviewSprites;  // by level
  std::vector<LocationMenu> locationMenus;
  std::vector<LocationUpgradeCost> locationUpgradeCosts;  // row n leads from level n to n + 1
  bool townBuilding = false;
  bool marketBuilding = false;
  std::string shopName;
  std::vector<ShopItem> shopItems;
  bool gambleShop = false;

  void Read(RecordReader& in);

  std::string GetName() const;
  /// The name as a sentence holds it, with an article where the language wants one.
  std::string GetNameInSentence() const;
  std::string GetShopName() const;
  std::string GetDescription() const;
  bool HasShop() const { return gambleShop || !shopItems.empty(); }
  /// 0 when the location does not offer that menu.
  int GetRequiredLevelOfMenu(std::string_view offeredMenuID) const;
  /// A newly made stock for the shop at that level, one entry for each piece on sale.
  std::vector<ItemPtr> GetShopItems(int level) const;
};

}  // namespace qm
