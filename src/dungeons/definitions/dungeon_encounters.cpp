/*
 * Decides what a party meets in a dungeon and how strong it should be to enter. The encounter
 * methods turn monster definitions into fresh characters through CharacterMaker, taking floor and
 * run state from DungeonManager. The event roll builds a weighted pool that guild upgrades thin of
 * traps or fill with other events. The suggested points come from creating each listed monster
 * once and adding up its points.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "characters/character.h"
#include "characters/character_maker.h"
#include "characters/definitions/monster_info.h"
#include "characters/ids/skill_ids.h"
#include "combat/ids/status_ids.h"
#include "combat/status/status_effect_database.h"
#include "dungeons/definitions/dungeon_event.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/error.h"
#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "frame/extensions.h"
#include "guild/guild_manager.h"
#include "guild/ids/guild_upgrade_ids.h"
#include "save/tally.h"

namespace qm {
namespace {

constexpr int kOwnLevel = 0;

void GiveAbyssalAegis(Character& monster) {
  monster.AddStatusEffect(*StatusEffectDatabase::Instance->GetStatusEffectInfo(StatusId::kAbyssalAegis));
}

}  // namespace

// A dungeon that requires no other counts as having met the condition.
bool DungeonInfo::FinishedRequiredDungeon() const {
  return !requiredDungeon || DungeonManager::Instance->HasDungeonBeenCleared(requiredDungeon->dungeonID);
}

int DungeonInfo::GetSuggestedEP() const {
  const auto pointsOf = [this](const MonsterInfo& kind, int overriddenLevel) {
    const CharacterPtr monster = CharacterMaker::Instance->CreateMonster(kind, kOwnLevel);
    if (overrideMonsterLevels) {
      // The stats are updated after the level changes and before the points are read.
      monster->SetSkillLevel(SkillId::kLevel, overriddenLevel);
      monster->UpdateStats();
    }
    return monster->totalExpeditionPoints;
  };

  std::int64_t sum = 0;
  int level = Extensions::ToRoundedCappedInt(overrideMonsterLevelRange.x);
  // The level rises by one for each monster in list order: a range starting at 10 gives three
  // monsters levels 10, 11 and 12. The upper end of the range does not cap this; it is the level
  // for every boss.
  for (const MonsterInfo* kind : monsters) sum += pointsOf(*kind, level++);
  const int bossLevel = Extensions::ToRoundedCappedInt(overrideMonsterLevelRange.y);
  for (const MonsterInfo* kind : bossMonsters) sum += pointsOf(*kind, bossLevel);
  if (bossDungeon) sum *= 2;
  // Rounds to the nearest thousand, so a sum of 12400 gives 12000 and 12600 gives 13000.
  return Extensions::ToRoundedCappedInt(1000 * std::nearbyint(static_cast<double>(sum) / 1000));
}

const DungeonEvent* DungeonInfo::GetRandomEvent() const {
  const GuildManager& guild = *GuildManager::Instance;
  const DungeonManager& run = *DungeonManager::Instance;
  // This roll comes before the pool is built, so a success ignores the dungeon's own events.
  if (Helper::RollChance(guild.GetBonusFromGuildUpgrade(GuildUpgradeId::kAdditionalBossChest))) return run.bossChest1;

  const float dropTrapChance = guild.GetBonusFromGuildUpgrade(GuildUpgradeId::kNegativeEventChance);
  const float doubleBoonChance = guild.GetBonusFromGuildUpgrade(GuildUpgradeId::kPositiveEventChance);
  std::vector<const DungeonEvent*> pool;
  for (const DungeonEvent* event : run.isTreasureFloor ? treasureFloorEvents : events) {
    // Each copy is rolled separately. With an appearChance of 4, a trap facing a drop chance of
    // 0.25 keeps about 3 entries, and another event with a doubling chance of 0.5 gets about 6. An
    // appearChance of 0 keeps an event out.
    for (int i = 0; i < event->appearChance; ++i) {
      if (event->eventType == DungeonEventType::Trap) {
        if (Random::Value() > dropTrapChance) pool.push_back(event);
      } else {
        pool.insert(pool.end(), Helper::RollChance(doubleBoonChance) ? 2 : 1, event);
      }
    }
  }
  return pool.empty() ? nullptr : Extensions::GetRandomItem(pool);
}

std::vector<CharacterPtr> DungeonInfo::GetCombatEncounter() const {
  if (monsters.empty()) throw Error("dungeon '{}' has no monsters to meet", dungeonID);
  // On floor 3 of a dungeon with five monsters only the first three can appear; from floor 5 on,
  // all five can. The check above guarantees that the upper limit of the clamp is at least 1.
  const int kinds = std::clamp(DungeonManager::Instance->currentDungeonFloor, 1, Count(monsters));
  // The upper end is excluded, as the index draw below also needs, so a fight has one to three
  // monsters.
  std::vector<CharacterPtr> encounter(Random::Range(1, 4));
  for (CharacterPtr& monster : encounter) {
    monster = CharacterMaker::Instance->CreateMonster(*monsters[Random::Range(0, kinds)], kOwnLevel);
  }
  return encounter;
}

std::vector<CharacterPtr> DungeonInfo::GetMimicEncounter() const {
  const DungeonManager& run = *DungeonManager::Instance;
  if (!run.mimicMonster) throw Error("no monster is set to play the mimic");
  const int level = Tally::Sum(run.currentDungeonFloor, dungeonTier);
  // Floor 4 in a tier 3 dungeon gives level 7, or 14 in a boss dungeon.
  const CharacterPtr mimic =
      CharacterMaker::Instance->CreateMonster(*run.mimicMonster, bossDungeon ? Tally::Sum(level, level) : level);
  if (bossDungeon) GiveAbyssalAegis(*mimic);
  return {mimic};
}

std::vector<CharacterPtr> DungeonInfo::GetBossEncounter() const {
  const DungeonManager& run = *DungeonManager::Instance;
  std::vector<CharacterPtr> bosses;
  for (const MonsterInfo* kind : bossMonsters) {
    // Only an abyss ties the boss level to the floor. An empty boss list gives an empty encounter,
    // not an error.
    CharacterPtr boss = CharacterMaker::Instance->CreateMonster(*kind, IsAbyss() ? run.currentDungeonFloor : kOwnLevel);
    if (run.currentDungeon && run.currentDungeon->IsAbyss()) GiveAbyssalAegis(*boss);
    boss->isBoss = true;
    bosses.push_back(std::move(boss));
  }
  return bosses;
}

}  // namespace qm
