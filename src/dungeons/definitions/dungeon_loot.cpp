/*
 * Rolls the items and currency that dungeons and gathering spots give. World rates, guild upgrades
 * and the caller's bonus feed shared chance and currency formulas. Dungeon drops come either as
 * one roll per table row or as a fixed number of weighted draws, while a gathering spot rolls
 * through its own item list.
 */
#include <algorithm>
#include <cstddef>

#include "dungeons/definitions/dungeon_event.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/definitions/item_drop_list_info.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/random.h"
#include "frame/extensions.h"
#include "guild/guild_manager.h"
#include "guild/ids/guild_upgrade_ids.h"
#include "items/item_info.h"
#include "save/save_file.h"

namespace qm {
namespace {

constexpr std::size_t kMaxItemsPerRoll = 11;
constexpr float kBaseDropChance = 0.025f;
constexpr float kBaseGatherChance = 0.5f;

float DropChanceOf(const DroppableItem& row, float bonusChance) {
  // The bonuses add up before they multiply: with a world rate of 1, a bonus of 0.5 and a type
  // bonus of 0.5, the chance is 0.025 * 2 = 0.05, or 0.0125 for a reduced row.
  const float chance = SaveFile::Instance->worldDropRate * kBaseDropChance *
                       (1 + bonusChance + row.itemInfo->GetSpecificTypeDropChance());
  return row.reducedDropChance ? chance / 4 : chance;
}

int CurrencyWithBonuses(float amount, float bonusAmount) {
  const float goldFind = GuildManager::Instance->GetBonusFromGuildUpgrade(GuildUpgradeId::kGoldFind);
  // Rounded once before the world rate and again after it: 101 with bonuses of 0.5 and 0.25 is
  // 176.75, so 177, and a world rate of 2 makes that 354.
  const int found = Extensions::ToRoundedCappedInt((1 + goldFind + bonusAmount) * amount);
  return Extensions::ToRoundedCappedInt(static_cast<float>(found) * SaveFile::Instance->worldCurrencyRate);
}

}  // namespace

std::vector<const ItemInfo*> DungeonInfo::GetDroppableItems(float bonusChance, int extraItems) const {
  if (!itemDropList || itemDropList->droppableItems.empty()) return {};
  // A copy, because the shuffle below must not reorder the shared drop table.
  std::vector<DroppableItem> rows = itemDropList->droppableItems;
  std::vector<const ItemInfo*> items;
  // These skip the drop chance and the limit of eleven, and may repeat. Twelve extras give twelve
  // items and leave no room for rolls.
  for (int i = 0; i < extraItems; ++i) items.push_back(Extensions::GetRandomItem(rows).itemInfo);

  // Without the shuffle, rows near the front would be favoured whenever the limit ends the loop
  // early.
  Utilities::Shuffle(rows);
  for (const DroppableItem& row : rows) {
    if (items.size() >= kMaxItemsPerRoll) break;
    if (Helper::RollChance(DropChanceOf(row, bonusChance))) items.push_back(row.itemInfo);
  }
  return items;
}

// Drawing rows until one passes its chance comes to weighting the rows by their chances, which takes one draw an item
// instead of about eighty: a long expedition asks for a hundred thousand items.
std::vector<const ItemInfo*> DungeonInfo::GetExactAmountOfItems(float bonusChance, int amount) const {
  if (!itemDropList) return {};
  std::vector<const ItemInfo*> candidates;
  std::vector<float> weightUpTo;
  float totalWeight = 0;
  for (const DroppableItem& row : itemDropList->droppableItems) {
    const float chance = DropChanceOf(row, bonusChance);
    if (!(chance > 0)) continue;
    candidates.push_back(row.itemInfo);
    // Stores running totals: chances of 0.05 and 0.0125 give 0.05 and 0.0625, so a draw of 0.04
    // picks the first row and 0.06 the second. A chance above 1 weighs no more than a certain
    // drop.
    weightUpTo.push_back(totalWeight += std::min(chance, 1.0f));
  }
  // Must come before the vector is sized, as a negative amount would turn into a huge length.
  if (candidates.empty() || amount <= 0) return {};

  std::vector<const ItemInfo*> items(amount);
  for (const ItemInfo*& item : items) {
    // Searching up to the last total but one makes the last row the fallback, so a draw that
    // rounding pushes past the total still gives a valid index.
    const auto row = std::lower_bound(weightUpTo.begin(), weightUpTo.end() - 1, Random::Value() * totalWeight);
    item = candidates[row - weightUpTo.begin()];
  }
  return items;
}

int DungeonInfo::GetCurrencyAmount(float bonusAmount) const {
  return CurrencyWithBonuses(Random::Range(currencyDropRange.x, currencyDropRange.y), bonusAmount);
}

int DungeonInfo::GetBossCurrencyAmount(float bonusAmount) const {
  // A boss pays from the top of the range with no random draw.
  return CurrencyWithBonuses(currencyDropRange.y, bonusAmount);
}

std::vector<const ItemInfo*> DungeonEvent::GetDroppableItems(float bonusChance) const {
  const float baseChance = SaveFile::Instance->worldDropRate * kBaseGatherChance;
  const float guildBonus = GuildManager::Instance->GetBonusFromGuildUpgrade(GuildUpgradeId::kDropRateEvents);
  float secondHelpingChance = DungeonManager::Instance->GetWaykinPerkAdditionalItemEffect();

  std::vector<const ItemInfo*> items;
  for (const ItemInfo* item : specificItemDropsList) {
    if (items.size() >= kMaxItemsPerRoll) break;
    if (Random::Value() > baseChance * (1 + guildBonus + bonusChance + item->GetSpecificTypeDropChance())) continue;
    items.push_back(item);
    if (Helper::RollChance(secondHelpingChance) && items.size() < kMaxItemsPerRoll) {
      items.push_back(item);
      // Cleared after the first doubled item, so one call grants at most one extra.
      secondHelpingChance = 0;
    }
  }
  return items;
}

}  // namespace qm
