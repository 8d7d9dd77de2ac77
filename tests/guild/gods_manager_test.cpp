/*
 * Tests the gods' shrines on the small guild rules: how experience becomes levels, how spent
 * points and offerings raise stats, what an offering costs, and how levels affect the equipped
 * ability. Most cases write straight into the save record of godlife to reach a level quickly,
 * then ask the manager what follows from it. The last case starts from a damaged record and checks
 * the corrections.
 */
#include "guild/gods/gods_manager.h"

#include <gmock/gmock.h>

#include "app/registry/registry.h"
#include "characters/definitions/stat_info.h"
#include "guild/gods/god_info.h"
#include "guild/gods/god_save_data.h"
#include "guild/guild_fixture.h"

namespace qm {
namespace {

class Gods : public GuildFixture {
 protected:
  static GodsManager& Shrines() { return *GodsManager::Instance; }
  static GodSaveData& Record() { return Shrines().GetGodSaveData("godlife"); }
  // Returns the experience granted. An amount other than 0 takes the place of what the size would
  // give, as the 500 below shows.
  static int Gain(ExpGainAmountType size, int amount = 0) {
    return Shrines().GainGodExp("godlife", size, amount, true);
  }
};

TEST_F(Gods, FavourBeginsWithTheShrinesAndEndsAtTheTopLevel) {
  int announced = 0;
  Shrines().godExpGained.Connect(Shrines(), [&](std::string_view, bool) { ++announced; });
  // No dungeon has been cleared yet, so the gain is refused and not announced either.
  EXPECT_EQ(Gain(ExpGainAmountType::High), 0);
  EXPECT_EQ(announced, 0);

  Dungeons().ClearDungeon("dungeon2");
  EXPECT_EQ(Gain(ExpGainAmountType::High, 500), 500);
  EXPECT_EQ(Record().godLevel, 4) << "every level of one gain costs what the first did";
  EXPECT_EQ(Gain(ExpGainAmountType::High), 4);
  Save().worldExperienceRate = 0;
  // Even a rate of zero leaves a gain of 1.
  EXPECT_EQ(Gain(ExpGainAmountType::High), 1);

  Save().worldExperienceRate = 1e9f;
  // The result is capped before it can overflow an int, and the level stops at 500 however much
  // experience is left.
  EXPECT_EQ(Gain(ExpGainAmountType::High), 999'999'999);
  EXPECT_EQ(Record().godLevel, 500);
  EXPECT_FALSE(Achieved("Polytheist"));
  // The rules hold two gods, and the achievement needs both at the top level.
  Shrines().AddGodLevel("goddeath", 500);
  EXPECT_TRUE(Achieved("Polytheist"));

  announced = 0;
  EXPECT_EQ(Gain(ExpGainAmountType::High), 0);
  EXPECT_EQ(announced, 1) << "the ability still charges";
}

TEST_F(Gods, ShrinePointsRaiseEveryMembersStats) {
  const float life = Hero().GetTotalStatFloat("maximumlife");
  Shrines().PutPointsIntoStatUpgrade("godlife", "maximumlife", 50);
  // Points count towards the stat as soon as they are spent; the hero's total is compared after
  // UpdateStats has run.
  EXPECT_EQ(Shrines().GetTotalBaseUpgradedStat("godlife", "maximumlife"), 150);
  Hero().UpdateStats();
  EXPECT_EQ(Hero().GetTotalStatFloat("maximumlife"), life + 150);

  // Twenty offerings are more than the 13 that a record can hold, so the value settles at the one
  // for 13.
  for (int i = 0; i < 20; ++i) Shrines().AddGodPlusUpgrade("godlife");
  EXPECT_EQ(Shrines().GetTotalBaseUpgradedStat("godlife", "maximumlife"), 540);
  // The bonuses are added into a list with one slot for each stat, found by the stat's index.
  std::vector<float> base(Definitions::Current().All<StatInfo>().size());
  Shrines().AddShrineBonuses(base, 2);
  // 27 is a twentieth of 540, and the second argument counts how many times it is added: 540 + 54
  // = 594.
  EXPECT_FLOAT_EQ(base[Find<StatInfo>("maximumlife").index], 540 + 2 * 27);
}

TEST_F(Gods, AnOfferingTakesBothMaterialAndCurrency) {
  const GodInfo& god = *Shrines().GetGodInfo("godlife");
  Save().inventory.currencyAmount = 100;
  // The offering costs 100 currency and one plank, so the currency alone is not enough.
  EXPECT_FALSE(god.CanAffordPlusUpgradeCosts());
  Save().inventory.AddToMaterialInventory("plank");
  EXPECT_TRUE(god.CanAffordPlusUpgradeCosts());
  // At 13 there is no further offering to pay for, whatever the inventory holds.
  Record().plusUpgrade = 13;
  EXPECT_FALSE(god.CanAffordPlusUpgradeCosts());
}

TEST_F(Gods, AnOfferingThatNamesNoMaterialIsRefusedWithItsLine) {
  const auto load = [] {
    Definitions::FromText(Registry::OfGame().kinds, R"toml(
[god.godlife]
plusUpgradeCosts = [
  { materialAmount = 1, currencyCost = 100 },
]
)toml");
  };
  EXPECT_THAT(load, testing::ThrowsMessage<Error>(
                        testing::AllOf(testing::HasSubstr(":4:"), testing::HasSubstr("'material' is missing"))));
}

TEST_F(Gods, LevelsOpenQuickenAndStrengthenTheAbility) {
  Record().godLevel = 24;
  EXPECT_TRUE(Shrines().CanEquipGodAbility("none"));
  EXPECT_FALSE(Shrines().CanEquipGodAbility("godabilitylife"));
  Record().godLevel = 150;
  EXPECT_TRUE(Shrines().CanEquipGodAbility("godabilitylife"));
  EXPECT_EQ(Shrines().GetGodAbilityMaxPower("godlife"), 1700);
  EXPECT_EQ(Shrines().GetGodAbilityBonusString("godlife"), "150.0%");

  // Clearing the dungeon opens the shrines to experience, without which the survival gain would be
  // 0.
  Dungeons().ClearDungeon("dungeon2");
  Save().godAbilityEquipped = "godabilitylife";
  Shrines().GainSurvivalExp();
  EXPECT_EQ(Record().godExp, 25);
}

TEST_F(Gods, ADamagedOrOutdatedRecordIsPutRight) {
  Record().LoadFromXml(Parse(R"(<dungeondata godlevel="9000" godexp="-4" plusupgrade="14"><godupgradepointsspent>
      <entry key="maximumlife" value="900"/><entry key="agility" value="7"/></godupgradepointsspent></dungeondata>)"));
  Save().godAbilityEquipped = "retired";
  Save().godAbilityPower = 5000;
  Shrines().RunSanityCheck();

  // Level 9000 drops to 500, experience -4 rises to 0 and plus 14 drops to 13. The 900 points are
  // cut to 250, and agility goes because this god does not upgrade it.
  EXPECT_EQ(Written(Record()), R"(<dungeondata godlevel="500" godexp="0" plusupgrade="13"><godupgradepointsspent>)"
                               R"(<entry key="maximumlife" value="250"/></godupgradepointsspent></dungeondata>)");
  // Level 500 gives 500 points, of which 250 are spent.
  EXPECT_EQ(Shrines().GetUnusedUpgradePointsOfGod("godlife"), 250);
  // No ability in the rules is called retired.
  EXPECT_EQ(Save().godAbilityEquipped, "none");
  EXPECT_EQ(Save().godAbilityPower, 2000);
}

}  // namespace
}  // namespace qm
