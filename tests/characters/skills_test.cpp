/*
 * Covers how experience becomes skill levels, skill levels become the overall level, and full
 * skills are ascended. The overall level is kept as a skill named "level", but it follows from the
 * others: ten levels gained in skills buy one. Gains are boosted and clamped before they are
 * stored, and ascending resets a skill and spends what it had saved up. Since `hero` is a waykin,
 * swords start at 41 and dodge at 1, and many expected numbers rest on that.
 */
#include "characters/character_fixture.h"
#include "characters/definitions/skill_database.h"
#include "combat/battle/battle_manager.h"
#include "engine/core/lists.h"
#include "save/save_file.h"

namespace qm {
namespace {

using CharacterSkills = CharacterFixture;
constexpr auto kNormalGain = ExpGainAmountType::Normal;
constexpr int kLargestInt = std::numeric_limits<int>::max();

/// With 10 experience a level: 12 x (1 + ... + 99) + 20 x (100 + ... + 998).
constexpr int kWholeClimb = 59'400 + 9'871'020;

TEST_F(CharacterSkills, LevelsCostMoreFromOneHundredOn) {
  SkillInfo steep;
  steep.expPerLevel = 40;
  // Below level 100 a level costs 1.2 x expPerLevel x level, so 48 x 99 = 4752. From 100 on the
  // factor is 2, so 80 x 100 = 8000.
  EXPECT_EQ(steep.GetExpNeeded(99), 4752);
  EXPECT_EQ(steep.GetExpNeeded(100), 8000);
  EXPECT_EQ(hero->GetSkillExpNeeded("level"), 10);
  EXPECT_EQ(SkillDatabase::Instance->GetPerk("perlevel")->GetSkillLevelRequirement(), 40);
  EXPECT_EQ(SkillDatabase::Instance->GetPerk("impkin1")->GetSkillLevelRequirement(), 0);
}

TEST_F(CharacterSkills, ExperienceBuysLevelsAndTenOfThoseAnOverallLevel) {
  // Going from 1 to 12 costs 12 x (1 + ... + 11) = 792, which leaves 5. Those 11 levels give 11
  // overall experience: 10 buy level 2 and 1 remains. The tally of 12 level-ups includes that
  // overall level.
  EXPECT_EQ(hero->GainSkillExp("dodge", kNormalGain, 12 * 66 + 5), 797);
  EXPECT_EQ(hero->GetSkillLevel("dodge"), 12);
  EXPECT_EQ(hero->GetSkillExp("dodge"), 5);
  EXPECT_EQ(hero->GetOverallLevel(), 2);
  EXPECT_EQ(hero->GetSkillExp("level"), 1);
  EXPECT_EQ(hero->GetTotalStatInt("maximumlife"), 120);
  EXPECT_EQ(hero->totalSkillLevelUps, 12);
  EXPECT_EQ(SaveFile::Instance->guildDataTotalSkillLevelUps, 12);

  EXPECT_EQ(MakeMonster()->GainSkillExp("dodge", kNormalGain), 0);
  EXPECT_THROW(hero->GainSkillExp("juggling", kNormalGain), Error);
}

TEST_F(CharacterSkills, BoostsAddUpAndTheWorldRateMultipliesThem) {
  SetGuildPoints("skillexp", 1);
  EnterDungeon("cellar");
  BattleManager::Instance->fightHasElite = true;
  hero->AddStatusEffect(Status("rested"));
  hero->statAmountsWithEquipBonuses.Set("experiencebonus", 0.05f);
  SaveFile::Instance->worldExperienceRate = 2;

  // The boosts are summed as shares of the base and not compounded: the guild point adds 10 and
  // the bonus stat 5. The sum of 260 is then doubled by the world rate to 520. A gain never falls
  // below 1 or rises above 999,999,999.
  EXPECT_EQ(hero->GetClampedBoostedEXPAmount("swords", 100), 2 * (150 + 10 + 25 + 5 + 50 + 20));
  EXPECT_EQ(hero->GetClampedBoostedEXPAmount("swords", 0), 1);
  EXPECT_EQ(hero->GetClampedBoostedEXPAmount("swords", kLargestInt), 999'999'999);
  EXPECT_EQ(hero->GainSkillExp("level", ExpGainAmountType::Little), 5) << "the overall level is never boosted";
}

TEST_F(CharacterSkills, ALegendaryMayDoubleTheBaseOfAGain) {
  hero->EquipEquipment(Piece("ring7"));
  // One draw is used for each gain. 0.3 still doubles the base and 0.31 no longer does, so the
  // pair pins the limit.
  ScriptedRandom random({0.3f, 0.31f});
  EXPECT_EQ(hero->GainSkillExp("block", ExpGainAmountType::High, 0, 3, 0.25f), 22);
  EXPECT_EQ(hero->GainSkillExp("block", ExpGainAmountType::High, 0, 3, 0.25f), 11);
}

TEST_F(CharacterSkills, LargeStoresOfExperienceStayExact) {
  // A float cannot hold 40,000,002, as its steps are 4 wide at that size, so the store must be
  // kept in whole numbers. Adding beyond the largest int stops there instead of wrapping.
  hero->SetSkillEXP("dodge", 40'000'000);
  hero->AddSkillExp("dodge", 2);
  EXPECT_EQ(hero->GetSkillExp("dodge"), 40'000'002);
  hero->AddSkillExp("dodge", kLargestInt);
  EXPECT_EQ(hero->GetSkillExp("dodge"), kLargestInt);
}

TEST_F(CharacterSkills, TheOverallLevelFollowsFromSkillsAndAscensions) {
  const struct {
    int swords, swordAscensions, dodgeAscensions, level, exp;
  } cases[] = {
      {1, 0, 0, 1, 0},
      {50, 0, 0, 1, 9},
      {5000, 0, 0, 96, 8},
      {41, 1, 0, 96, 8},
      {230, 0, 100, 9999, 9},
      {231, 0, 100, 9999, 10},
      {41, kLargestInt, kLargestInt, 9999, 10},
  };
  for (const auto& test : cases) {
    hero->SetSkillLevel("swords", test.swords);
    hero->skillAscends.Set("swords", test.swordAscensions);
    hero->skillAscends.Set("dodge", test.dodgeAscensions);
    // The ascensions were written directly, so the overall level has to be worked out again here.
    hero->UpdateStats();
    EXPECT_EQ(std::pair(hero->GetOverallLevel(), hero->GetSkillExp("level")), std::pair(test.level, test.exp))
        << test.swords;
  }
  EXPECT_EQ(hero->GetAscendancyLevel(), CharacterMaker::Instance->MaxAscendency);
}

TEST_F(CharacterSkills, SavedUpExperienceBuysMoreAscensionsAndThenLevels) {
  hero->SetSkillLevel("dodge", 999);
  // The first ascension puts dodge back to 1. The store then pays for two whole climbs, each
  // ending in another ascension, then 12 and 24 for levels 2 and 3, and leaves 7.
  hero->SetSkillEXP("dodge", 2 * kWholeClimb + 12 + 24 + 7);
  EXPECT_TRUE(hero->AscendSkill("dodge"));
  EXPECT_EQ(hero->GetSkillAscendCount("dodge"), 3);
  EXPECT_EQ(hero->GetSkillLevel("dodge"), 3);
  EXPECT_EQ(hero->GetSkillExp("dodge"), 7);
  EXPECT_TRUE(Contains(SaveFile::Instance->achievementsCompleted, "Ascended"));

  hero->SetSkillLevel("swords", 999);
  // Levels 1 to 40 need not be climbed again, so the cost is lower by 12 x (1 + ... + 40) = 12 x
  // 820.
  hero->SetSkillEXP("swords", kWholeClimb - 12 * 820);
  hero->AscendSkill("swords");
  EXPECT_EQ(hero->GetSkillAscendCount("swords"), 2) << "a waykin's climb starts at 41";
  EXPECT_EQ(hero->GetSkillExp("swords"), 0);
}

TEST_F(CharacterSkills, LocksAndTheAscendancyCapStopAscension) {
  hero->SetSkillLevel("dodge", 999);
  hero->SetSkillLevel("block", 999);
  hero->ToggleSkillLock("block");
  // CanAscendSkill does not look at the lock, but AscendSkill does. Swords are refused because
  // they are not at 999.
  EXPECT_TRUE(hero->CanAscendSkill("block"));
  EXPECT_FALSE(hero->AscendSkill("block"));
  EXPECT_FALSE(hero->AscendSkill("swords"));
  hero->AscendAllSkills();
  EXPECT_EQ(hero->GetSkillLevel("dodge"), 1);
  EXPECT_EQ(hero->GetSkillLevel("block"), 999);

  hero->ToggleSkillLock("block");
  // Dodge has already ascended once, so a cap of 1 stops block even though it is unlocked. The
  // extra arguments in the last call let it go past the cap.
  CharacterMaker::Instance->MaxAscendency = 1;
  hero->AscendAllSkills();
  EXPECT_FALSE(hero->AscendSkill("block"));
  EXPECT_TRUE(hero->AscendSkill("block", true, false));
}

TEST_F(CharacterSkills, BestSkillsAndRandomTrainingPassOverTheOverallLevel) {
  hero->SetSkillLevel("level", 5000);
  hero->SetSkillLevel("block", 999);
  hero->SetSkillLevel("dodge", 999);
  hero->SetSkillLevel("swords", 998);
  std::vector<std::string> best;
  for (const SkillInfo* skill : hero->GetBestSkills()) best.push_back(skill->skillID);
  EXPECT_EQ(best, (std::vector<std::string>{"block", "dodge", "swords"}));

  // Block and dodge are full, so the random choice can fall on swords alone. Once they are full
  // too, the call reports false.
  EXPECT_TRUE(hero->AddRandomNonLevelSkillLevel());
  EXPECT_EQ(hero->GetSkillLevel("swords"), 999);
  EXPECT_FALSE(hero->AddRandomNonLevelSkillLevel());
}

TEST_F(CharacterSkills, PerksComeFromSlotsRaceAndLegendaries) {
  hero->AddPerkToSlot("flat", 2);
  hero->AddPerkToSlot("perlevel", 5);
  // Moves flat from slot 2 to slot 5, where it replaces perlevel, so the 7 agility is flat's
  // alone. The id passed is read from the very list that the call changes.
  hero->AddPerkToSlot(hero->equippedPerkIDs[2], 5);
  EXPECT_EQ(hero->equippedPerkIDs[2], "none");
  EXPECT_EQ(hero->GetTotalStatInt("agility"), 7);
  EXPECT_THROW(hero->AddPerkToSlot("flat", 8), Error);
  hero->RemovePerk("flat");
  EXPECT_EQ(hero->GetTotalStatInt("agility"), 0);

  EXPECT_TRUE(MakeHero("impkin")->HasPerkEquipped("impkin1"));
  EXPECT_FALSE(hero->HasPerkEquipped("impkin1"));
  hero->EquipEquipment(Piece("ring5"));
  EXPECT_TRUE(hero->HasPerkEquipped("impkin1", true));
  EXPECT_FALSE(hero->HasPerkEquipped("flat"));
  hero->EquipEquipment(Piece("ring4"));
  EXPECT_TRUE(hero->HasPerkEquipped("handtohand4"));
  EXPECT_FALSE(hero->HasPerkEquipped("handtohand4", true));
}

}  // namespace
}  // namespace qm
