/*
 * Checks that each shipped dungeon can be stocked, told apart, reached and finished. The tests
 * join three sources: the dungeon records, the styles and events they point to, and the settings
 * of DungeonManager, which name the special events and the mimic. Where a later step dereferences
 * such a setting, an ASSERT comes first.
 */
#include <algorithm>
#include <map>
#include <set>

#include "characters/definitions/monster_info.h"
#include "characters/ids/monster_ids.h"
#include "combat/status/status_effect_info.h"
#include "content/content_test.h"
#include "dungeons/definitions/dungeon_event.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/definitions/dungeon_style.h"
#include "dungeons/definitions/item_drop_list_info.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/lists.h"
#include "guild/gods/god_info.h"

namespace qm {
namespace {

using DungeonContent = ContentTest;

TEST_F(DungeonContent, EveryDungeonHasWhatARunDrawsFrom) {
  for (const DungeonInfo* dungeon : All<DungeonInfo>()) {
    SCOPED_TRACE(Where(dungeon));
    EXPECT_NE(dungeon->dungeonStyle, nullptr);
    EXPECT_TRUE(dungeon->itemDropList && !dungeon->itemDropList->droppableItems.empty());
    EXPECT_TRUE(!dungeon->bossMonsters.empty() && dungeon->bossMonsters.size() <= 3);
    // A dungeon of ten floors needs at least ten entries. Endless dungeons are exempt, and so are
    // those that list no monsters at all.
    EXPECT_TRUE(dungeon->endlessDungeon || dungeon->monsters.empty() || Count(dungeon->monsters) >= dungeon->floors)
        << "each floor needs an entry of `monsters`";
    // A dungeon with events must also have some for its treasure floors; one without any needs
    // neither.
    EXPECT_TRUE(dungeon->events.empty() || !dungeon->treasureFloorEvents.empty());
    EXPECT_GT(dungeon->GetSuggestedEP(), 0) << "expeditions divide by it";
  }
}

// A player tells the dungeons apart by their walls, floors and fog, so a style that borrows another's reads as a
// repeat of it.
TEST_F(DungeonContent, EveryStyleOfDungeonHasSurfacesAndAFogOfItsOwn) {
  // Both maps outlive the loop over styles, so repeats are found across all of them. A style that
  // uses one texture for two of its own surfaces fails as well.
  std::map<std::string, std::string> surfaceOwners, fogOwners;
  for (const DungeonStyle* style : All<DungeonStyle>()) {
    SCOPED_TRACE(Where(style));
    EXPECT_EQ(style->dungeonMaterials.size(), 3u) << "a wall, a floor and a ceiling";
    for (const DungeonMaterial& material : style->dungeonMaterials) {
      const auto [owner, isNew] = surfaceOwners.emplace(material.texture.Name(), style->styleID);
      EXPECT_TRUE(isNew) << material.texture.Name() << " is also a surface of " << owner->second;
    }
    // Fogs are compared by their hex text, so only identical colours clash; a slightly different
    // shade passes.
    const auto [owner, isNew] = fogOwners.emplace(style->fogColor.ToHex(), style->styleID);
    EXPECT_TRUE(isNew) << "its fog is that of " << owner->second;
  }
}

TEST_F(DungeonContent, EveryDungeonIsOnTheMapAndCanBeOpened) {
  const DungeonManager& manager = *DungeonManager::Instance;
  const auto dungeons = All<DungeonInfo>();
  for (const DungeonInfo* dungeon : dungeons) {
    SCOPED_TRACE(Where(dungeon));
    EXPECT_EQ(manager.GetDungeon(dungeon->dungeonID), dungeon) << "no list of settings.DungeonManager holds it";
    // The flag and the list must agree both ways: a marked dungeon that isn't in the list fails,
    // and so does a listed one without the mark.
    EXPECT_EQ(dungeon->expeditionOnlyDungeon, Contains(manager.expeditionDungeonDatabase, dungeon));
    const DungeonInfo* required = dungeon->requiredDungeon;
    // Follows the chain of requirements to its end. A chain without repeats can't be longer than
    // the number of dungeons, so that many steps reach null. If A requires B and B requires A, the
    // walk stops at the bound with required still set, and the check after the loop reports it.
    for (size_t steps = 0; required && steps < dungeons.size(); ++steps) {
      EXPECT_FALSE(required->endlessDungeon) << "it waits for " << required->dungeonID << ", which has no end";
      required = required->requiredDungeon;
    }
    EXPECT_EQ(required, nullptr) << "the dungeons it requires go round in a circle";
  }
}

TEST_F(DungeonContent, NothingCanComeBetweenAPartyAndABossOrACheckpoint) {
  const DungeonManager& manager = *DungeonManager::Instance;
  for (const DungeonEvent* event : {manager.bossEvent, manager.abyssCheckpointEvent}) {
    ASSERT_NE(event, nullptr);
    // An event that is hidden, locked or replaced by a mimic could stop a run, so all three
    // possibilities must be off.
    EXPECT_TRUE(event->invisibleChance == 0 && event->lockChance == 0 && !event->canHaveMimic) << Where(event);
  }
  ASSERT_NE(manager.mimicMonster, nullptr);
  EXPECT_EQ(manager.mimicMonster->GetID(), MonsterId::kMimic);
}

TEST_F(DungeonContent, EveryKindOfEventTurnsUpAndHasWhatItGives) {
  const DungeonManager& manager = *DungeonManager::Instance;
  // These four come from the manager's settings, so they are added to those that dungeons list.
  std::set<const DungeonEvent*> met = {manager.bossEvent, manager.bossChest1, manager.bossChest2,
                                       manager.abyssCheckpointEvent};
  for (const DungeonInfo* dungeon : All<DungeonInfo>()) met.insert(dungeon->events.begin(), dungeon->events.end());
  // The counting and the loop below dereference every entry, so a null setting must end the test
  // here.
  ASSERT_FALSE(met.contains(nullptr));
  for (const auto& type : EnumMembers<DungeonEventType>()) {
    EXPECT_GT(std::ranges::count(met, type.value, &DungeonEvent::eventType), 0) << type.name;
  }
  for (const DungeonEvent* event : met) {
    SCOPED_TRACE(Where(event));
    const bool isGodShrine = event->eventType == DungeonEventType::GodShrine;
    if (isGodShrine || event->eventType == DungeonEventType::Shrine) {
      // A blessing without a duration would not run out, so a shrine has to give one that does.
      EXPECT_TRUE(event->statusEffectGiven && !event->statusEffectGiven->HasNoDuration());
    }
    // For a god's shrine, specificType is an index into the list of gods; for other events it
    // isn't checked here.
    EXPECT_TRUE(!isGodShrine || HasIndex(All<GodInfo>(), event->specificType));
    // Item drops belong to gathering spots alone: a spot without them fails, and so does another
    // event that has them.
    EXPECT_EQ(event->eventType == DungeonEventType::MaterialGatheringSpot, !event->specificItemDropsList.empty());
  }
}

}  // namespace
}  // namespace qm
