/*
 * Follows life and barrier through damage, death, healing and resurrection. TakeDamage applies
 * statuses, a random spread and defence, then takes the rest from barrier and life, and a death is
 * passed on to the guild, the expedition, the dungeon and a god. ScriptedRandom fixes the draws so
 * that exact amounts can be expected. Defence and the maximums are written straight into the
 * hero's stats, which spares the tests any equipment.
 */
#include "characters/character_fixture.h"
#include "combat/abilities/ability_types.h"
#include "combat/cards/character_card.h"
#include "dungeons/expeditions/expedition_manager.h"
#include "dungeons/run/dungeon_manager.h"
#include "guild/guild_manager.h"
#include "save/save_file.h"

namespace qm {
namespace {

using CharacterDamage = CharacterFixture;
using enum DamageType;

// A draw of 0, 0.5 or 1 turns 100 into 90, 100 or 110. Physical damage is then halved once for
// each time the defence holds the whole hit: 250 against 100 holds it twice, giving 25, and 95
// against 90 holds it once, giving 45. A negative scale leaves the hit whole, and a hit of 1 still
// deals 1 against a huge defence. What guardian or abyssalaegis takes off is not counted as
// prevented.
TEST_F(CharacterDamage, AHitIsWeakenedSpreadAndThenHalvedByDefence) {
  const struct {
    const char* status;
    DamageType type;
    int amount;
    float spreadDraw, defense, defenseScale, dealt, prevented;
  } cases[] = {
      {"okay", Physical, 100, 0.5, 99, 1, 100, 0},         {"okay", Physical, 100, 0.5, 100, 1, 50, 50},
      {"okay", Physical, 100, 0.5, 250, 1, 25, 75},        {"okay", Physical, 100, 0, 95, 1, 45, 45},
      {"okay", Physical, 100, 1, 250, -1, 110, 0},         {"okay", Physical, 1, 0.5, 2e9, 9999, 1, 0},
      {"okay", Magical, 100, 0.5, 250, 1, 100, 0},         {"okay", StatusEffect, 100, 0.5, 250, 1, 100, 0},
      {"shield", Physical, 100, 0.5, 70, 1, 50, 50},       {"guardian", Physical, 101, 0.5, 0, 1, 50, 0},
      {"guardian", Magical, 101, 0.5, 0, 1, 101, 0},       {"abyssalaegis", Magical, 59, 0.5, 0, 1, 5, 0},
      {"invincibility", Physical, 100, 0.5, 0, 1, 0, 100},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    // A new hero for each case keeps life, statuses and the hit count from carrying over.
    hero = MakeHero();
    hero->AddStatusEffect(Status(test.status));
    hero->statAmountsWithEquipBonuses.Set("physicaldefense", test.defense);
    ScriptedRandom random({test.spreadDraw});
    const DamageResult result = hero->TakeDamage(test.amount, test.type, test.defenseScale);
    EXPECT_EQ(result.dealt, test.dealt);
    EXPECT_EQ(result.prevented, test.prevented);
    // 110 life and 40 barrier make 150, whichever of the two the hit was taken from.
    EXPECT_EQ(hero->lifeCurrent + hero->barrierCurrent, 150 - test.dealt);
    EXPECT_EQ(hero->timesHitThisBattle, test.dealt > 0);
  }
}

TEST_F(CharacterDamage, BarrierShellAndBossPerksTakeTheirShare) {
  const CharacterPtr king = MakeMonster("king");
  hero->AddStatusEffect(Status("shell"), 0, 1, 10);
  ScriptedRandom random({0.5f, 0.5f, 0.5f});

  // The last argument sends the hit past the barrier. Shell takes a tenth off this hit, 50 to 45,
  // and 9 off the next 100. Of those 91 the barrier absorbs 40, and 51 reach life.
  hero->TakeDamage(50, Physical, 1, true);
  EXPECT_EQ(std::pair(hero->lifeCurrent, hero->barrierCurrent), std::pair(110 - 45, 40));
  hero->TakeDamage(100, Physical);
  EXPECT_EQ(std::pair(hero->lifeCurrent, hero->barrierCurrent), std::pair(65 - (91 - 40), 0));
  EXPECT_EQ(king->TakeDamage(160, StatusEffect).dealt, 30);
}

TEST_F(CharacterDamage, AMonstersDeathIsReportedOnce) {
  EnterDungeon("cellar");
  const CharacterPtr rat = MakeMonster();
  rat->isBoss = true;
  // The rat is killed three times over, yet each count below rises for one death. A monster's
  // death is left out of the guild's own deaths.
  rat->TakeDamage(100'000, Physical);
  rat->TakeDamage(100'000, Physical);
  rat->KillCharacter();

  EXPECT_TRUE(rat->isDead);
  EXPECT_EQ(GuildManager::Instance->GetAmountOfMonsterDefeated("rat"), 1);
  EXPECT_EQ(ExpeditionManager::Instance->dungeonExpeditionData.bossKills, 1);
  EXPECT_EQ(DungeonManager::Instance->GetDungeonExp("cellar"), 15);
  EXPECT_EQ(GodExp("goddeath"), 4);
  EXPECT_EQ(SaveFile::Instance->guildDataTotalDeaths, 0);
}

TEST_F(CharacterDamage, HealingStopsAtTheMaximumAndPleasesTheGodOnlyWhenItHelps) {
  // The maximum of 110.4 counts as 110, so 110 is full health and a quarter of it rounds to 28.
  // Healing by the largest int must not overflow, and the second heal finds nothing to restore and
  // earns the god nothing.
  hero->statAmountsWithEquipBonuses.Set("maximumlife", 110.4f);
  hero->SetLifeToRatio(0.25f);
  EXPECT_EQ(hero->lifeCurrent, 28);
  hero->RestoreLife(std::numeric_limits<int>::max(), true);
  hero->RestoreLife(5, true);
  EXPECT_EQ(hero->lifeCurrent, 110);
  EXPECT_FALSE(hero->IsCharacterInjured());
  EXPECT_EQ(GodExp("godlife"), 1);

  hero->SetBarrierToZero();
  // Toxic keeps the barrier from being restored. With a maximum of 0 the ratio is 1, which avoids
  // dividing by zero.
  hero->AddStatusEffect(Status("toxic"));
  hero->RestoreBarrier(5, true);
  EXPECT_EQ(hero->GetBarrierToMaxBarrierRatio(), 0);
  hero->statAmountsWithEquipBonuses.Set("maximumbarrier", 0);
  EXPECT_EQ(hero->GetBarrierToMaxBarrierRatio(), 1);
}

TEST_F(CharacterDamage, OnlyResurrectionHealsTheDeadAndItCuresToxic) {
  hero->KillCharacter();
  hero->RestoreLife(50, false);
  EXPECT_EQ(hero->lifeCurrent, 0);
  EXPECT_EQ(hero->totalDeaths, 1);

  hero->AddStatusEffectWithSpecificNumbers(Status("toxic"), 1, 10);
  // Resurrection returns the life it restored, and afterwards okay is the one status left.
  EXPECT_EQ(hero->ResurrectAndSetLifeAndBarrierToFull(), 110);
  EXPECT_FALSE(hero->isDead);
  EXPECT_TRUE(hero->IsCharacterPerfectlyHealthy());
  EXPECT_EQ(StatusesOf(*hero), std::vector<std::string>{"okay"});
}

TEST_F(CharacterDamage, TheGuildStrengthensRacialPerksOnlyOnThePartysSide) {
  // Ten points worth a tenth each add 100%, so the bonus goes from 1 to 2. The side is read from
  // the card at each call, so flipping opponentCard takes effect at once.
  SetGuildPoints("racialperkseffectincrease", 10);
  CharacterCard& card = PutOnCard(hero);
  EXPECT_EQ(hero->GetRacialPerkBonus(), 2);
  card.opponentCard = true;
  EXPECT_EQ(hero->GetRacialPerkBonus(), 1);
}

}  // namespace
}  // namespace qm
