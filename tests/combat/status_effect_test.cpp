/*
 * Builds a small world of six status effects and checks how a CurrentStatusEffect takes
 * applications, ages, deals tick damage and describes itself. Records come from
 * StatusEffectDatabase through Info, and the tests feed them to ActivateEffect or
 * ActivateEffectWithSpecificStats. The results of successive calls pile up in the fixture's
 * effect, so the order of calls within a test is part of what it checks.
 */
#include <gmock/gmock.h>

#include <climits>

#include "combat/status/current_status_effect.h"
#include "combat/status/status_effect_database.h"
#include "combat/status/status_effect_info.h"
#include "frame/gameplay_manager.h"
#include "support/rules_test.h"

namespace qm {
namespace {

// A field left out here falls back to its default, and tests lean on that: okay has no
// baseDuration, which makes it a marker without a clock.
constexpr std::string_view kStatusWorld = R"toml(
[status]
okay = { obtainable = false }
shell = { baseEffect = 0.2, maxEffect = 0.5, baseDuration = 10, maxDuration = 25, totalStack = 5, baseDamagePerStack = 2 }
regen = { baseEffect = 8, baseDuration = 10, totalStack = 5, disableRefreshingIfWeaker = true, effectIsWholeNumber = true, allowInRandomLists = false }
doom = { baseDuration = 7, positiveEffect = false, allowInRandomLists = false }
poison = { baseDuration = 5, totalStack = 3, isDoT = true, positiveEffect = false }
agility_down = { baseDuration = 5, positiveEffect = false, statDownEffect = true }
)toml";

class StatusEffects : public RulesTest {
 protected:
  StatusEffects() : RulesTest(kStatusWorld) {}

  // The id must be declared in kStatusWorld, since the pointer is dereferenced unchecked and the
  // database answers an unknown id with null.
  static const StatusEffectInfo& Info(std::string_view id) {
    return *StatusEffectDatabase::Instance->GetStatusEffectInfo(id);
  }

  CurrentStatusEffect effect;
};

TEST_F(StatusEffects, OnlyEffectsThatAllowItAreDrawnAtRandom) {
  const StatusEffectDatabase& database = *StatusEffectDatabase::Instance;
  using testing::ElementsAre;
  // The matchers compare addresses, so the lists must hold the database's own records, in this
  // order. okay drops out by obtainable, regen and doom by allowInRandomLists.
  EXPECT_THAT(database.GetAllPositiveStatusEffects(), ElementsAre(&Info("shell")));
  EXPECT_THAT(database.GetAllNegativeStatusEffects(), ElementsAre(&Info("poison"), &Info("agility_down")));
  EXPECT_THAT(database.GetAllStatDownStatusEffects(), ElementsAre(&Info("agility_down")));
  EXPECT_EQ(database.GetStatusEffectInfo("hiccups"), nullptr);
}

TEST_F(StatusEffects, AnotherApplicationAddsStacksAndKeepsTheLongerClockAndTheGreaterDamage) {
  // At strength 2 the effect would be 0.2 x 3 = 0.6 and the duration 10 x 3 = 30; the caps make
  // them 0.5 and 25, and the modifier 2 then doubles 25 to 50.
  effect.ActivateEffect(Info("shell"), 2, 2, 10, 4);
  EXPECT_FLOAT_EQ(effect.currentEffect, 0.5f);
  EXPECT_FLOAT_EQ(effect.currentDuration, 50) << "the cap comes before the duration modifier";

  // INT_MAX more stacks on top of 4 must end at the limit of 5 without overflowing. The newer,
  // lower effect replaces the old one, while the longer clock and the damage of 30 per stack stay.
  effect.ActivateEffect(Info("shell"), 0, 1, 10, INT_MAX);
  EXPECT_FLOAT_EQ(effect.currentEffect, 0.2f);
  EXPECT_FLOAT_EQ(effect.currentDuration, 50);
  EXPECT_EQ(effect.currentStack, 5);
  EXPECT_EQ(effect.GetTickDamage(), 5 * 30);
  EXPECT_FALSE(effect.noDuration);

  CurrentStatusEffect marker;
  marker.ActivateEffect(Info("okay"), 0, 1, 10, 0);
  EXPECT_TRUE(marker.noDuration);
  EXPECT_EQ(marker.currentStack, 1);
}

TEST_F(StatusEffects, AWeakerApplicationCanBeRefused) {
  effect.ActivateEffectWithSpecificStats(Info("regen"), 9, 3, 1);
  // Both refused calls would last longer than the 3 left, so a refusal must leave the clock and
  // the stack alone as well as the effect.
  effect.ActivateEffect(Info("regen"), 0, 1, 10, 1);
  effect.ActivateEffectWithSpecificStats(Info("regen"), 8, 60, 1);
  EXPECT_EQ(std::tuple(effect.currentEffect, effect.currentDuration, effect.currentStack), std::tuple(9.f, 3.f, 1));

  // An equal effect doesn't count as weaker: it is accepted, adds a stack and sets the clock to 2
  // although 3 was left.
  effect.ActivateEffectWithSpecificStats(Info("regen"), 9, 2, 1);
  EXPECT_EQ(std::tuple(effect.currentEffect, effect.currentDuration, effect.currentStack), std::tuple(9.f, 2.f, 2));
}

TEST_F(StatusEffects, ASecondDoomBringsTheEndNearer) {
  // The duration modifier 3 doesn't stretch doom, which stays at 7; the repeat then takes 1 off
  // instead of refreshing it.
  effect.ActivateEffect(Info("doom"), 0, 3, 10, 1);
  EXPECT_FLOAT_EQ(effect.currentDuration, 7);
  effect.ActivateEffect(Info("doom"), 0, 3, 10, 1);
  EXPECT_FLOAT_EQ(effect.currentDuration, 6);
}

TEST_F(StatusEffects, EachStackOfDamageOverTimeRunsOutByItself) {
  // Three stacks of 4 and two of 5 x 2 = 10 make 12 + 20 = 32 a tick. The second batch lasts 5 x 2
  // x 0.8 = 8.
  effect.ActivateEffect(Info("poison"), 0, 1, 4, 99'999);
  effect.ActivateEffect(Info("poison"), 1, 0.8f, 5, 2);
  EXPECT_EQ(effect.currentStack, 5) << "the limit of three holds for each application";
  EXPECT_EQ(effect.GetTickDamage(), 32);
  EXPECT_FLOAT_EQ(effect.currentDuration, 8);

  // A batch of duration 5 is still there when its clock reaches 0 and goes with the sixth Age,
  // leaving two stacks with 8 - 6 = 2 to run.
  for (int second = 0; second < 5; ++second) effect.Age(1);
  EXPECT_EQ(effect.currentStack, 5);
  effect.Age(1);
  EXPECT_EQ(effect.currentStack, 2);
  EXPECT_EQ(effect.GetTickDamage(), 20);
  EXPECT_FLOAT_EQ(effect.currentDuration, 2);
}

TEST_F(StatusEffects, DamageOverTimeIsAtLeastOneAndNeverWrapsRound) {
  effect.ActivateEffectWithSpecificStats(Info("poison"), 0, 5, 1);
  EXPECT_EQ(effect.GetTickDamage(), 1);
  effect.ActivateEffect(Info("poison"), 0, 1, INT_MAX, 3);
  EXPECT_EQ(effect.GetTickDamage(), INT_MAX);

  // With the legacy switch on, the applications share one stack count, so 2 + 2 stops at 3, and
  // the greater damage per stack is kept, which must saturate when multiplied.
  GameplayManager::Instance->UseLegacyDoTSystem = true;
  CurrentStatusEffect legacy;
  legacy.ActivateEffect(Info("poison"), 0, 1, INT_MAX, 2);
  legacy.ActivateEffect(Info("poison"), 0, 1, 1, 2);
  legacy.Age(1);
  EXPECT_EQ(legacy.currentStack, 3);
  EXPECT_FLOAT_EQ(legacy.currentDuration, 5);
  EXPECT_EQ(legacy.GetTickDamage(), INT_MAX);
}

TEST_F(StatusEffects, DescriptionsQuoteTheFigures) {
  for (const char* id : {"shell", "regen", "poison"}) {
    SetText(Info(id).description, "{stackdamage}/{effect}/{duration}\uFFFD");
  }
  // A fractional effect is shown as a percentage, 0.2 x 2 = 0.4 giving 40, whereas regen's
  // effectIsWholeNumber prints its 8 as it is.
  EXPECT_EQ(Info("shell").GetDescription(1), "20/40/20'");
  EXPECT_EQ(Info("regen").GetDescription(0), "0/8/10'");
  effect.ActivateEffect(Info("poison"), 0, 1, 4, 3);
  EXPECT_EQ(effect.GetDescription(), "12/0/5'");
}

}  // namespace
}  // namespace qm
