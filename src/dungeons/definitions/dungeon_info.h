#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "characters/character_types.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/sprite.h"

namespace qm {

class RecordReader;
struct DungeonEvent;
struct DungeonStyle;
struct ItemDropListInfo;
struct ItemInfo;
struct MonsterInfo;

/// A dungeon: its look, its kind, and every random roll that decides what a party meets and finds in it.
struct DungeonInfo {
  static constexpr std::string_view kKind = "dungeon";

  std::string displayName;
  std::string dungeonID;
  Sprite dungeonIcon;
  Sprite dungeonMenuBackground;
  Color dungeonMenuBackgroundColor{1, 1, 1, 1};
  int dungeonTier = 0;
  int floors = 0;
  bool expeditionOnlyDungeon = false;
  bool bossDungeon = false;      // takes three parties at once
  bool bossOnlyDungeon = false;  // boss maps, no treasure floors
  bool endlessDungeon = false;
  bool playFinalBossTheme = false;
  const DungeonInfo* requiredDungeon = nullptr;
  const ItemDropListInfo* itemDropList = nullptr;
  std::vector<const DungeonEvent*> events;
  std::vector<const DungeonEvent*> treasureFloorEvents;
  std::vector<const MonsterInfo*> monsters;  // entry i is met from floor i + 1 on
  std::vector<const MonsterInfo*> bossMonsters;
  bool overrideMonsterLevels = false;
  Vec2 overrideMonsterLevelRange{0, 0};  // for the recommended points: the first monster's level, the bosses' level
  Vec2 currencyDropRange{0, 0};
  float expBonus = 0;
  const DungeonStyle* dungeonStyle = nullptr;

  void Read(RecordReader& in);

  std::string GetName() const;
  /// The name as a sentence holds it, with an article where the language wants one.
  std::string GetNameInSentence() const;
  const std::string& GetID() const { return dungeonID; }
  bool IsAbyss() const { return endlessDungeon && bossDungeon; }
  bool FinishedRequiredDungeon() const;
  /// The expedition points a party should bring, in whole thousands.
  int GetSuggestedEP() const;

  /// The event of a floor piece; null when the pool comes out empty.
  const DungeonEvent* GetRandomEvent() const;
  std::vector<CharacterPtr> GetCombatEncounter() const;
  std::vector<CharacterPtr> GetMimicEncounter() const;
  std::vector<CharacterPtr> GetBossEncounter() const;

  /// `extraItems` guaranteed items, then one roll for each row of the drop table.
  std::vector<const ItemInfo*> GetDroppableItems(float bonusChance, int extraItems) const;
  /// Exactly `amount` items, weighted by their drop chances; none when nothing can drop.
  std::vector<const ItemInfo*> GetExactAmountOfItems(float bonusChance, int amount) const;
  int GetCurrencyAmount(float bonusAmount) const;
  int GetBossCurrencyAmount(float bonusAmount) const;
};

}  // namespace qm
