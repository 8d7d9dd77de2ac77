/*
 * Holds the loaded item records to fixed rules about rarities, equipment types, single pieces,
 * starting packs and drops. Each test walks the records of a kind through All, or reads the
 * ItemDatabase or EquipMaker instance, and changes nothing in them. The tests share no results, so
 * none depends on another having run. Where a loop sets SCOPED_TRACE, a failure names the record
 * it stood at. An ASSERT that fails ends its whole test, so the records after it go unchecked.
 */
#include <algorithm>
#include <set>

#include "characters/definitions/stat_info.h"
#include "characters/ids/stat_ids.h"
#include "combat/abilities/ability_info.h"
#include "content/content_test.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/definitions/item_drop_list_info.h"
#include "engine/core/lists.h"
#include "items/equip_item_info.h"
#include "items/equip_item_object.h"
#include "items/equip_maker.h"
#include "items/equip_rarity.h"
#include "items/equip_type_info.h"
#include "items/ids/rarity_ids.h"
#include "items/item_database.h"

namespace qm {
namespace {

using ItemContent = ContentTest;

constexpr int kHighestPlus = 10;
// Used in two directions: no checked rarity may give more bonuses than this, and an equipment type
// must offer more eligible stats than this. Raising it therefore asks more of the types.
constexpr int kMostBonusStats = 5;

TEST_F(ItemContent, SixRaritiesRollAndLeadIntoEachOtherAndTheUniqueOneNeverRolls) {
  const auto rarities = All<EquipRarity>();
  ASSERT_EQ(rarities.size(), 7u);
  EXPECT_EQ(rarities.front()->rarityID, RarityId::kCommon);
  EXPECT_EQ(rarities.back()->rarityID, RarityId::kUniqueLegendary);
  EXPECT_LT(rarities.back()->rarity, 0);
  // Places 1 to 5 are compared with the one before. Place 0 has no predecessor, and place 6 is the
  // unique rarity, whose negative value would fail the test for more than zero.
  for (size_t place = 1; place < 6; ++place) {
    const EquipRarity& rarity = *rarities[place];
    SCOPED_TRACE(Where(&rarity));
    EXPECT_TRUE(rarity.rarity > 0 && rarity.rarity < rarities[place - 1]->rarity);
    EXPECT_EQ(rarities[place - 1]->nextRarityID, rarity.rarityID);
    EXPECT_LE(rarity.statBonuses, kMostBonusStats);
  }
  const EquipMaker& maker = *EquipMaker::Instance;
  // The sum may lie between 0.08 and 0.12. Scales of 0.005 and 0.004, for instance, give 0.06 +
  // 0.04 = 0.1 and pass.
  EXPECT_NEAR(12 * maker.CommonTierScale + kHighestPlus * maker.CommonPlusScale, 0.1, 0.02)
      << "the best common piece should sell for a tenth of its value, like the other rarities";
}

TEST_F(ItemContent, EveryTypeHasAStatToRerollIntoAndAMaterialForEachTier) {
  for (const EquipTypeInfo* type : All<EquipTypeInfo>()) {
    if (type->subItemType == SubItemType::NONE) continue;
    SCOPED_TRACE(Where(type));
    const auto isEligible = [&](const StatInfo* stat) {
      return !stat->cannotBeGeneratedOnEquips && stat->rarityInEquipGeneration > 0 &&
             stat->CanGenerateOnEquipType(type->subItemType);
    };
    // Exactly five would fail: a piece that already carries five different bonuses needs a sixth
    // stat to turn into.
    EXPECT_GT(std::ranges::count_if(All<StatInfo>(), isEligible), kMostBonusStats);
    ASSERT_NE(type->upgradeMaterialList, nullptr);
    EXPECT_EQ(Count(type->upgradeMaterialList->upgradeMaterials), kHighestTier);
  }
}

TEST_F(ItemContent, EveryPieceWorksAtItsVeryBest) {
  for (const EquipItemInfo* info : All<EquipItemInfo>()) {
    SCOPED_TRACE(Where(info));
    EXPECT_FALSE(info->canStack);
    ASSERT_NE(info->equipType, nullptr);
    // Top-tier and unique pieces are excused from having a successor. For the others the null test
    // comes first, so a missing link fails the check instead of crashing it.
    if (info->tier < kHighestTier && !info->isUniqueLegendary) {
      EXPECT_TRUE(info->nextTierEquip && info->nextTierEquip->tier == info->tier + 1 &&
                  info->nextTierEquip->equipType == info->equipType);
    }

    // The three fields must be set before GetBaseStat is called, or the delay would be that of the
    // piece as built.
    EquipItemObject best(info->itemID);
    best.tier = kHighestTier;
    best.rarityID = RarityId::kLegendary;
    best.plusModifier = kHighestPlus;
    if (info->equipSlot == EquipSlot::Weapon) {
      EXPECT_TRUE(info->abilityOnEquip && info->abilityOnEquip->basicWeaponAttack);
      EXPECT_FALSE(info->skillRequirements.empty()) << "its first requirement names the skill it trains";
      EXPECT_GT(best.GetBaseStat(StatId::kMeleeDelay), 0.25f);
    } else if (info->equipSlot == EquipSlot::Utility && info->abilityOnEquip) {
      EXPECT_TRUE(info->abilityOnEquip->cannotUseOffensiveUtilities) << "one throw would set off the next";
    }
  }
}

TEST_F(ItemContent, ANewGameHasTwoFullPacksAndSomethingToGambleOn) {
  const ItemDatabase& items = *ItemDatabase::Instance;
  // Only utilities are counted, so other pieces in a pack go unnoticed, but four or six utilities
  // fail.
  for (const auto* pack : {&items.startingUtilities, &items.startingUtilities2}) {
    EXPECT_EQ(std::ranges::count(*pack, EquipSlot::Utility, &EquipItemInfo::equipSlot), 5);
  }
  EXPECT_GT(std::ranges::count(All<EquipItemInfo>(), 1, &EquipItemInfo::gambleShopLevel), 0);
  EXPECT_EQ(Count(items.baseItemValuesPerTier), kHighestTier);
  EXPECT_EQ(Count(items.baseEquipmentValuesPerTier), kHighestTier);
}

TEST_F(ItemContent, EveryItemDropsSomewhereAndEveryUniqueEffectIsOnOne) {
  // A place in either list is enough. The drop list is followed without a null test, so each
  // dungeon must have one.
  const auto dropsIn = [](const ItemInfo* item, const DungeonInfo* dungeon) {
    const ItemDropListInfo& loot = *dungeon->itemDropList;
    return Contains(loot.uniqueLegendaryItems, item) ||
           std::ranges::count(loot.droppableItems, item, &DroppableItem::itemInfo) > 0;
  };
  const auto dungeons = All<DungeonInfo>();
  for (const ItemInfo* item : All<ItemInfo>()) {
    SCOPED_TRACE(Where(item));
    EXPECT_TRUE(std::ranges::any_of(dungeons, [&](const DungeonInfo* dungeon) { return dropsIn(item, dungeon); }));
    // Stricter than the check above: an item that names two dungeons but drops in only one passes
    // there and fails here for the other.
    for (const DungeonInfo* promised : item->dropLocations) {
      EXPECT_TRUE(dropsIn(item, promised)) << "its description promises " << promised->dungeonID;
    }
  }

  // Only pieces in uniqueEquipList count as carriers. An effect that several of them share is
  // stored once, since one carrier is enough.
  std::set<const UniqueLegendaryEffect*> carried;
  for (const EquipItemInfo* unique : ItemDatabase::Instance->uniqueEquipList) {
    carried.insert(unique->uniqueLegendaryEffects.begin(), unique->uniqueLegendaryEffects.end());
  }
  for (const auto* effect : All<UniqueLegendaryEffect>()) EXPECT_TRUE(carried.contains(effect)) << Where(effect);
}

}  // namespace
}  // namespace qm
