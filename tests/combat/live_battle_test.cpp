/*
 * Runs battles inside a dungeon that is really being played and checks what reaches beyond the
 * cards: clearing the dungeon, achievements, loot and the gods' abilities. The fixture enters a
 * boss dungeon, and each test starts an encounter there and waits in game time for its effects.
 * Await polls a condition up to a limit in seconds, whereas Wait just lets time pass.
 */
#include "characters/character.h"
#include "combat/battle/battle_manager.h"
#include "combat/cards/ability_card.h"
#include "combat/cards/character_card.h"
#include "dungeons/floor/dungeon_roamer.h"
#include "dungeons/run/dungeon_manager.h"
#include "guild/achievements/achievement_manager.h"
#include "guild/gods/gods_manager.h"
#include "guild/gods/ui/god_ability_icon.h"
#include "save/save_file.h"
#include "support/game_test.h"
#include "support/staged_battle.h"

namespace qm {
namespace {

class LiveBattle : public GameTest {
 protected:
  LiveBattle() { Play("fixture mid-game\ndungeon bossDungeon9\nfixture quiet-floor"); }

  static BattleManager& Battle() { return *BattleManager::Instance; }

  // Kills the living enemies and updates their cards so that the deaths are noticed. It waits for
  // the end flag to rise and then to fall again, so the next encounter does not start on a battle
  // still closing.
  void Win() {
    for (CharacterCard* card : LivingCards(Battle().GetEnemyCharacterCards())) {
      card->characterOnCard->KillCharacter();
      card->UpdateCard();
    }
    ASSERT_TRUE(Await([] { return Battle().hasBattleEnded; }, 5));
    ASSERT_TRUE(Await([] { return !Battle().hasBattleEnded; }, 5));
  }
};

TEST_F(LiveBattle, OnlyTheBossClearsABossDungeonAndNotAMimic) {
  DungeonManager& run = *DungeonManager::Instance;
  run.dungeonRoamer->StopRoamer();
  run.StartMimicEncounter();
  Win();
  EXPECT_FALSE(run.HasDungeonBeenCleared("bossDungeon9"));
  StageBattle();
  Win();
  EXPECT_TRUE(run.HasDungeonBeenCleared("bossDungeon9"));
  EXPECT_TRUE(AchievementManager::Instance->HasCompletedAchievement("Raider"));
}

TEST_F(LiveBattle, AnOrdinaryMonsterOfABossDungeonFightsAtTheLevelOnItsCard) {
  DungeonManager::Instance->dungeonRoamer->StopRoamer();
  DungeonManager::Instance->StartEncounter(BattleType::Normal);
  const std::vector<CharacterCard*> opponents = LivingCards(Battle().GetEnemyCharacterCards());
  ASSERT_FALSE(opponents.empty());
  for (CharacterCard* card : opponents) {
    Character& monster = *card->characterOnCard;
    const int life = monster.GetTotalStatInt("maximumlife");
    EXPECT_EQ(monster.lifeCurrent, life);
    // Working the stats out again must give the same maximum life; a different level behind the
    // card would show up here.
    monster.UpdateStats();
    EXPECT_EQ(monster.GetTotalStatInt("maximumlife"), life) << monster.characterName;
  }
}

TEST_F(LiveBattle, AMonsterGivesUpTenItems) {
  StageBattle();
  const Inventory& bag = SaveFile::Instance->dungeonInventory;
  // Six steals of 2 ask for 12 items, but the monster yields 10.
  for (int steal = 0; steal < 6; ++steal) Battle().StealItem(*Battle().GetEnemyCharacterCards()[0], 2);
  EXPECT_EQ(bag.itemInventory.size(), 10);
  Wait(0.2);
  EXPECT_TRUE(ShowsText("Nothing to steal"));
}

TEST_F(LiveBattle, EachGodsAbilityWaitsForABattleAndHoldsItStillWhileItPlays) {
  const GodAbilityIcon& icon = *GodAbilityIcon::Instance;
  Play("fixture god-ability");
  EXPECT_FALSE(icon.IsUsingAbility());
  StageBattle();
  ASSERT_TRUE(Await([&] { return icon.IsUsingAbility(); }, 1.1));

  for (size_t god = 0; god < GodsManager::Instance->godAbilityDatabaseList.size(); ++god) {
    // The first god's ability is already running from the wait above, so only the later ones are
    // started here.
    if (god > 0) Play("fixture god-ability");
    const AbilityCard& slot = *Battle().partyCards[0]->abilityCards[0];
    const float delay = slot.delayCurrent;
    Wait(1);
    EXPECT_EQ(slot.delayCurrent, delay);
    EXPECT_EQ(SaveFile::Instance->godAbilityPower, 1);
    // The comma expression prolongs the battle at every poll and hands back only the icon's state,
    // so the fight cannot end before the ability does.
    ASSERT_TRUE(Await([&] { return ProlongBattle(), !icon.IsUsingAbility(); }, 3));
  }
}

}  // namespace
}  // namespace qm
