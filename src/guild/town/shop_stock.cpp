/*
 * Makes the goods that a shop offers after a restock. A gambling stall draws random equipment and
 * ignores its stock lines, while other shops go through their lines and skip those that need a
 * higher building level. Equipment is generated piece by piece, whereas plain items are one object
 * listed several times. The guild's stock upgrade raises the amounts in all three cases, though
 * not by the same rule.
 */
#include <algorithm>

#include "frame/extensions.h"
#include "guild/guild_manager.h"
#include "guild/ids/guild_upgrade_ids.h"
#include "guild/ids/location_ids.h"
#include "guild/town/location_info.h"
#include "items/equip_item_info.h"
#include "items/equip_item_object.h"
#include "items/equip_maker.h"
#include "items/item_database.h"

namespace qm {
namespace {

constexpr int kGamblePieces = 10;
constexpr float kGambleMagicFind = 1.2f;
constexpr float kShopMagicFind = 0.25f;
constexpr int kShopMinimumRarity = 1;
constexpr int kGuildShopTier = 5;
constexpr int kKindsOwnTier = 0;

/// The board's bonus, limited so that no damaged save can order an endless stock.
int ExtraStock() {
  constexpr int kMost = 100;
  const float bonus = GuildManager::Instance->GetBonusFromGuildUpgrade(GuildUpgradeId::kShopStock);
  return std::clamp(Extensions::ToRoundedCappedInt(bonus), 0, kMost);
}

// Each piece draws its kind anew, so a kind can turn up more than once. With no kinds to draw
// from, the stock stays empty.
std::vector<ItemPtr> GambleStock(int pieces) {
  const std::vector<const EquipItemInfo*>& kinds = ItemDatabase::Instance->gambleItemList;
  std::vector<ItemPtr> stock;
  for (int i = 0; i < pieces && !kinds.empty(); ++i) {
    stock.push_back(EquipMaker::Instance->GenerateNewEquipFromSpecificEquip(*Extensions::GetRandomItem(kinds), false,
                                                                            kGambleMagicFind, kKindsOwnTier, 0));
  }
  return stock;
}

// Appends to the caller's stock. Pieces are generated separately, so each is an object of its own.
// The line's amountInShop plays no part for equipment; the count comes from the caller as the
// extra stock plus one.
void StockEquipment(const LocationInfo& shop, const EquipItemInfo& kind, QuestRank rank, int pieces,
                    std::vector<ItemPtr>& stock) {
  // The adventurers' guild only makes copies of legendaries that the player has already found.
  const bool copiesLegendaries = shop.locationID == LocationId::kAdventurerGuild;
  if (copiesLegendaries && !GuildManager::Instance->IsUniqueLegendaryInGuildCollection(kind.itemID)) return;
  for (int i = 0; i < pieces; ++i) {
    stock.push_back(EquipMaker::Instance->GenerateNewEquipFromSpecificEquip(
        kind, false, kShopMagicFind, copiesLegendaries ? kGuildShopTier : kKindsOwnTier, kShopMinimumRarity));
    stock.back()->rankRequired = rank;
  }
}

void StockPlainItem(const LocationInfo& shop, const ShopItem& line, int extraStock, std::vector<ItemPtr>& stock) {
  // All entries for this line share this one object, so a change made through one of them shows in
  // the others.
  const auto item = std::make_shared<ItemObject>(line.itemInfo->itemID);
  item->rankRequired = line.rankRequired;
  const bool sellsInBulk = shop.locationID == LocationId::kShopItems;
  // With 3 in the line and an extra stock of 2, the bulk seller lists 9 and other shops list 5.
  const int amount = sellsInBulk ? line.amountInShop * (extraStock + 1) : line.amountInShop + extraStock;
  // A negative amount would turn into a huge unsigned count in insert, hence the floor of 0.
  stock.insert(stock.end(), std::max(amount, 0), item);
}

}  // namespace

std::vector<ItemPtr> LocationInfo::GetShopItems(int level) const {
  const int extraStock = ExtraStock();
  // The extra stock multiplies here: a value of 2 gives 30 pieces.
  if (gambleShop) return GambleStock(kGamblePieces * (extraStock + 1));

  std::vector<ItemPtr> stock;
  for (const ShopItem& line : shopItems) {
    if (line.levelAppearsAt > level) continue;
    if (const auto* kind = dynamic_cast<const EquipItemInfo*>(line.itemInfo)) {
      StockEquipment(*this, *kind, line.rankRequired, extraStock + 1, stock);
    } else {
      StockPlainItem(*this, line, extraStock, stock);
    }
  }
  return stock;
}

}  // namespace qm
