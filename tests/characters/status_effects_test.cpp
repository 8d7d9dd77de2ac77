/*
 * Follows status effects on a character from being accepted or refused, through scaling by giver
 * and receiver, to being passed on, cleared or ticked down. StatusesOf is compared as a list, so
 * order matters, and okay is the sole entry when nothing else is active. Where chance decides, a
 * ScriptedRandom supplies the rolls in sequence, so an extra roll in the code under test would
 * shift the later ones.
 */
#include "characters/character_fixture.h"
#include "combat/status/current_status_effect.h"

namespace qm {
namespace {

using CharacterStatus = CharacterFixture;
using StatusIds = std::vector<std::string>;

TEST_F(CharacterStatus, OkayStandsInForNoEffectAndSpeedFollowsTheList) {
  hero->AddStatusEffect(Status("haste"), 3);
  hero->AddStatusEffect(Status("slow"));
  EXPECT_EQ(StatusesOf(*hero), (StatusIds{"haste", "slow"}));
  // Strengths are summed onto 1, giving 1 + 0.5 - 0.3 = 1.2. Sleep then overrides the sum with
  // exactly 0.
  EXPECT_FLOAT_EQ(hero->abilitySpeedModifier, 1 + 0.5f - 0.3f);
  hero->AddStatusEffect(Status("sleep"));
  EXPECT_EQ(hero->abilitySpeedModifier, 0);

  // Slow and sleep go here, and the two removals earn godlife its 2 points. Okay returns only when
  // haste is gone too, and it is not among the three statuses gained.
  hero->RemoveAllNegativeStatusEffects(true);
  EXPECT_EQ(GodExp("godlife"), 2);
  hero->RemoveAllPositiveStatusEffects();
  EXPECT_EQ(StatusesOf(*hero), StatusIds{"okay"});
  EXPECT_EQ(hero->abilitySpeedModifier, 1);
  EXPECT_EQ(hero->totalStatusesGained, 3);
}

TEST_F(CharacterStatus, ToxicRefusesBlessingsAndALegendaryRefusesEverything) {
  hero->AddStatusEffect(Status("toxic"));
  EXPECT_FALSE(hero->AddStatusEffect(Status("haste")));
  EXPECT_TRUE(hero->AddStatusEffect(Status("slow")));
  // Clearing takes slow but leaves toxic, so toxic cannot be got rid of this way.
  hero->RemoveAllNegativeStatusEffects(false);
  EXPECT_EQ(StatusesOf(*hero), StatusIds{"toxic"});
  hero->EquipEquipment(Piece("ring6"));
  EXPECT_FALSE(hero->AddStatusEffect(Status("slow")));
}

TEST_F(CharacterStatus, TheGuildAndResistanceWardOffWeakenAndShortenAilments) {
  SetGuildPoints("negativestatuseffectchance", 2);
  SetGuildPoints("negativestatuseffectslength", 1);
  hero->statAmountsWithEquipBonuses.Set("ailmentresistance", 0.5f);
  // One roll is used per attempt: 0.41 keeps the effect out and 0.39 lets it in, so the chance
  // lies between them. Resistance halves the strength from 0.3 to 0.15, and the length comes to 10
  // * 0.5 * 0.4 = 2.
  ScriptedRandom random({0.41f, 0.39f});
  EXPECT_FALSE(hero->AddStatusEffect(Status("slow")));
  EXPECT_TRUE(hero->AddStatusEffect(Status("slow")));
  EXPECT_FLOAT_EQ(hero->GetStatusEffectStrength("slow"), 0.15f);
  EXPECT_FLOAT_EQ(hero->GetCurrentStatusEffect("slow")->currentDuration, 10 * 0.5 * (0.9 - 0.5));
}

TEST_F(CharacterStatus, AnImpkinGetsASecondRollButNothingResistsBeingKnockedOut) {
  hero = MakeHero("impkin");
  // Each attempt uses two rolls. The first, 0.0, lets the effect through; the second decides,
  // resisting at exactly 0.5 and giving way at 0.51.
  ScriptedRandom random({0.0f, 0.5f, 0.0f, 0.51f});
  EXPECT_FALSE(hero->AddStatusEffect(Status("slow")));
  EXPECT_TRUE(hero->AddStatusEffect(Status("slow")));

  SetGuildPoints("negativestatuseffectchance", 20);
  // The knock-out ignores the guild's chance, drops the active slow and is not counted as a
  // negative effect.
  hero->KillCharacter();
  EXPECT_EQ(StatusesOf(*hero), StatusIds{"ko"});
  EXPECT_EQ(hero->GetNumberOfNegativeStatusEffects(), 0);
}

TEST_F(CharacterStatus, TheGiverSetsStacksLengthAndDamage) {
  hero->AddPerk("greenmagic1");
  hero->AddPerk("blackmagic1");
  const CharacterPtr rat = MakeMonster();
  // Two stacks are asked for both times, but only the poison is doubled by the giver's perks: 4
  // stacks at 6 damage make 24.
  rat->AddStatusEffect(Status("poison"), 0, 1, 2, hero.get());
  rat->AddStatusEffect(Status("shell"), 0, 1, 2, hero.get());
  EXPECT_EQ(rat->GetTotalNumberOfStatusesAndStacks(), 4 + 2);
  EXPECT_EQ(rat->GetCurrentStatusEffect("poison")->TotalDoTDamage, 4 * 6);
  EXPECT_FLOAT_EQ(rat->GetCurrentStatusEffect("shell")->currentDuration, 12.5);

  SetGuildPoints("positivestatuseffectslength", 1);
  hero->AddStatusEffect(Status("shell"), 0, 1, 1, hero.get());
  EXPECT_FLOAT_EQ(hero->GetCurrentStatusEffect("shell")->currentDuration, 11)
      << "the guild's factor replaces the perk's";
}

TEST_F(CharacterStatus, StacksThatDoNotKeepTheirOwnDamageTakeAHundredthOfTheGiversRawTotal) {
  // The hundredth is rounded to the nearest whole, ties to even, and is at least 1: 40 gives 0.4
  // and so 1, 250 gives 2.5 and so 2. The row 149.6 gives 1.496 and so 1, whereas rounding the
  // stat to 150 first would have made it 2.
  const std::pair<float, int> cases[] = {{40, 1}, {149.6f, 1}, {250, 2}, {351, 4}};
  for (const auto& [meleeAttack, damagePerStack] : cases) {
    SCOPED_TRACE(meleeAttack);
    hero->statAmountsWithEquipBonuses.Set("meleeattack", meleeAttack);
    const CharacterPtr rat = MakeMonster();
    rat->AddStatusEffect(Status("bleed"), 0, 1, 1, hero.get());
    EXPECT_EQ(rat->GetCurrentStatusEffect("bleed")->currentDamagePerStack, damagePerStack);
  }
}

TEST_F(CharacterStatus, AilmentsArePassedOnWithTheirFractions) {
  for (const char* id : {"slow", "haste", "toxic", "meleeattack_down"}) hero->AddStatusEffect(Status(id));
  // The perk arrives after the effects, so the rat's length of 12.5 can only come from the
  // hand-over, with the hero as giver. Toxic moves along with the rest, although clearing would
  // leave it.
  hero->AddPerk("greenmagic1");
  const CharacterPtr rat = MakeMonster();
  hero->GiveNegativeStatusEffectsToCharacter(*rat);
  EXPECT_EQ(StatusesOf(*hero), StatusIds{"haste"});
  EXPECT_EQ(StatusesOf(*rat), (StatusIds{"slow", "toxic", "meleeattack_down"}));
  EXPECT_FLOAT_EQ(rat->abilitySpeedModifier, 0.7f);
  EXPECT_FLOAT_EQ(rat->GetCurrentStatusEffect("slow")->currentDuration, 12.5);
  EXPECT_TRUE(rat->isStatDirty);
}

TEST_F(CharacterStatus, OnlyTimedEffectsRunOut) {
  for (const char* id : {"elite", "poison", "haste"}) hero->AddStatusEffect(Status(id));
  // Poison is gone within nine ticks, haste ends on the tenth, and elite has no time limit.
  // Running out earns godlife nothing.
  for (int second = 0; second < 9; ++second) hero->TickDownAllStatusEffects();
  EXPECT_EQ(StatusesOf(*hero), (StatusIds{"elite", "haste"}));
  hero->TickDownAllStatusEffects();
  EXPECT_EQ(StatusesOf(*hero), StatusIds{"elite"});
  EXPECT_EQ(GodExp("godlife"), 0);
}

TEST_F(CharacterStatus, DoomKillsAllButBosses) {
  const CharacterPtr boss = MakeHero();
  boss->isBoss = true;
  for (const CharacterPtr& doomed : {hero, boss}) {
    // Doom does no harm on its first tick and strikes on the second. The boss only loses 38 of its
    // 40 barrier and is rid of the effect.
    doomed->AddStatusEffect(Status("doom"));
    doomed->TickDownAllStatusEffects();
    EXPECT_TRUE(doomed->IsCharacterPerfectlyHealthy());
  }
  ScriptedRandom random({0.5f});
  hero->TickDownAllStatusEffects();
  boss->TickDownAllStatusEffects();
  EXPECT_TRUE(hero->isDead);
  EXPECT_EQ(boss->barrierCurrent, 40 - 38);
  EXPECT_EQ(StatusesOf(*boss), StatusIds{"okay"});
}

}  // namespace
}  // namespace qm
