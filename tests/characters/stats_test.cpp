/*
 * Checks how stat totals come about from base values, gear, perks, guild points, status effects,
 * monster level and world strength, and how expedition points are counted from them. The tests
 * work on the fixture's hero or on freshly made monsters and compare with written-out sums, so a
 * changed order of adding and multiplying shows up as a wrong number. Equipping brings totals up
 * to date at once, a new status effect shows only after RefreshStatsIfDirty, and fields set by
 * hand need UpdateStats. Guild, god and save settings are therefore made before the step that
 * recalculates.
 */
#include "characters/character_fixture.h"
#include "characters/definitions/stat_database.h"
#include "combat/battle/battle_manager.h"
#include "combat/cards/character_card.h"
#include "guild/gods/gods_manager.h"
#include "items/equip_item_object.h"
#include "save/save_file.h"

namespace qm {
namespace {

using CharacterStats = CharacterFixture;

TEST_F(CharacterStats, GearAndPerksCombineInTheirFixedOrder) {
  // Expected values are left as arithmetic to show what adds and what multiplies. A sword alone
  // gives 100 * 1.5 = 150, but a sword with a shield and twohanding5 gives only 100, since the
  // two-handed factor goes once the other hand is filled. The unknown id nosuchstat must read as 0
  // rather than fail.
  const struct {
    std::vector<const char*> gear, perks;
    const char* stat;
    float expected;
  } cases[] = {
      {{}, {}, "maximumlife", 110},
      {{}, {}, "meleeattack", 92},
      {{}, {}, "meleedelay", 2},
      {{}, {}, "uses", 0},
      {{}, {}, "nosuchstat", 0},
      {{}, {"level5"}, "maximumlife", 121},
      {{}, {"flat", "perlevel"}, "agility", 10},
      {{"ring4"}, {}, "agility", 5},
      {{"ring4"}, {"handtohand3"}, "agility", 5},
      {{"sword"}, {"twohanding5"}, "meleedelay", 1.5},
      {{"sword", "shield"}, {"twohanding5"}, "meleeattack", 100},
      {{"sword"}, {}, "meleeattack", 100 * 1.5},
      {{"sword"}, {"twohanding5"}, "meleeattack", 104 * 1.75},
      {{"sword", "shield"}, {"persword"}, "meleeattack", 150},
      {{"plate"}, {}, "physicaldefense", 100},
      {{"plate"}, {"heavyarmor5"}, "physicaldefense", 120 * 1.375},
      {{"plate"}, {"perheavy"}, "physicaldefense", 80.25 * 1.25 * 1.25},
      {{"plate", "shield"}, {}, "physicaldefense", 125},
      {{"shield"}, {}, "physicalblockchance", 0.75},
      {{"shield", "ring1"}, {}, "maximumlife", 165},
      {{"plate", "ring2"}, {}, "reflect", 10},
      {{"plate", "ring3"}, {"clubs5"}, "physicaldefense", 0},
      {{"plate", "ring3", "sword"}, {"clubs5", "daggers5", "flat"}, "meleeattack", (100 + 10 + 1.75) * 1.5},
      {{"sword"}, {"redmagic4"}, "magicpower", (10 + 10 + 10) * 1.5},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::PrintToString(test.gear) + testing::PrintToString(test.perks) + test.stat);
    // A new hero per row keeps perks and gear from leaking into the next row. The closing
    // UpdateStats makes the total current even for rows that add perks but no gear.
    hero = MakeHero();
    for (const char* perk : test.perks) hero->AddPerk(perk);
    for (const char* id : test.gear) hero->EquipEquipment(Piece(id));
    hero->UpdateStats();
    EXPECT_FLOAT_EQ(hero->GetTotalStatFloat(test.stat), test.expected);
  }
}

TEST_F(CharacterStats, TheGuildMultipliesGearAndShrinesGrowWithAscendancy) {
  const EquipPtr sword = Piece("sword");
  StatBonusOnItem& bonus = sword->bonusStatsOnEquip.emplace_back();
  bonus.statID = "meleeattack";
  bonus.statRoll = 1;
  // These settings come before the equipping calls because the totals are read afterwards without
  // a further update.
  SetGuildPoints("might", 5);
  GodsManager::Instance->PutPointsIntoStatUpgrade("godlife", "maximumlife", 1);
  hero->skillAscends.Set("dodge", 1);
  hero->EquipEquipment(Piece("shield"));
  hero->EquipEquipment(sword);

  EXPECT_FLOAT_EQ(hero->GetTotalStatFloat("meleeattack"), (92 + 8 + 6) * 1.5);
  EXPECT_EQ(hero->GetOverallLevel(), 100);
  EXPECT_EQ(hero->GetTotalStatInt("maximumlife"), 100 + 1000 + 20 + 10);
  EXPECT_FLOAT_EQ(hero->totalPhysicalBlockChance, 1);
  EXPECT_FLOAT_EQ(MakeMonster()->GetTotalStatFloat("meleeattack"), 10 + 2 + 42) << "the guild does not arm monsters";
}

TEST_F(CharacterStats, StatusEffectsCountFromTheNextRefresh) {
  hero->EquipEquipment(Piece("sword"));
  // Adding effects leaves the totals stale, so the next check still reads 150. The refresh then
  // takes off a quarter: 150 * 0.75 = 112.5, which the integer getter turns into 112.
  hero->AddStatusEffect(Status("meleeattack_down"));
  hero->AddStatusEffect(Status("abyssalaegis"));
  EXPECT_EQ(hero->GetTotalStatInt("meleeattack"), 150);
  hero->RefreshStatsIfDirty();
  EXPECT_EQ(hero->GetTotalStatInt("meleeattack"), 112) << "112.5 rounds to even";
  EXPECT_FLOAT_EQ(hero->GetTotalStatFloat("controlresistance"), 0.5);

  hero->RemoveAllStatusEffects(false);
  hero->RefreshStatsIfDirty();
  EXPECT_EQ(hero->GetTotalStatInt("meleeattack"), 150);
}

TEST_F(CharacterStats, MonstersGrowWithLevelRankAndWorldStrength) {
  const CharacterPtr rat = MakeMonster();
  EXPECT_EQ(rat->lifeCurrent, 100 + 224);
  EXPECT_FLOAT_EQ(rat->GetTotalStatFloat("ailmentresistance"), 0.25);

  // Both settings are plain fields, so the rat's totals follow them only once UpdateStats has run.
  rat->isElite = true;
  SaveFile::Instance->worldMonsterStrength = 2;
  rat->UpdateStats();
  EXPECT_EQ(rat->GetTotalStatInt("maximumlife"), 100 + 832);
  EXPECT_EQ(rat->GetTotalStatInt("physicaldefense"), 208);
  EXPECT_FLOAT_EQ(rat->GetTotalStatFloat("meleecritchance"), 0.065f) << "world strength leaves crits alone";

  EXPECT_EQ(Character::GetScaledLevel(10'000), 10'000);
  EXPECT_EQ(Character::GetScaledLevel(20'000), 19'602);
}

TEST_F(CharacterStats, TheGodOfDeathErodesMonsterDefenceButNeverBelowOne) {
  hero->skillAscends.Set("dodge", 2);
  // The party must be in place before the monster is made, because its defence is worked out on
  // creation: 56 - 10 - 10 = 36, where the factor 2 matches the hero's two ascensions.
  BattleManager::Instance->partyCards = {&PutOnCard(hero)};
  GodsManager::Instance->PutPointsIntoStatUpgrade("goddeath", "lessmonsterphysicaldefense", 1);
  EXPECT_EQ(MakeMonster()->GetTotalStatInt("physicaldefense"), 56 - 10 - 5 * 2);
  EXPECT_EQ(MakeMonster("rat", 1)->GetTotalStatInt("physicaldefense"), 1);
}

TEST_F(CharacterStats, ExpeditionPointsCountStatsAbilitiesAndUniqueEffects) {
  EXPECT_EQ(hero->totalExpeditionPoints, 11 + 23);
  hero->SetAbilitySlot(0, "attack");
  hero->EquipEquipment(Piece("ring2"));
  EXPECT_EQ(hero->totalExpeditionPoints, 11 + 23 + 1 + 1000) << "bare fists punch";
  // The sword lifts the stat share from 23 to 38 and the filled slot's share from 1 to 5, while
  // the 1000 that came with the ring stays.
  hero->EquipEquipment(Piece("sword"));
  EXPECT_EQ(hero->totalExpeditionPoints, 11 + 38 + 5 + 1000);

  // Twice the largest 32-bit int is 4294967294, so the party sum has to be kept in a wider type.
  // Passing the same hero twice also shows that duplicates are counted.
  hero->totalExpeditionPoints = std::numeric_limits<int>::max();
  EXPECT_TRUE(
      StatDatabase::Instance->GetTotalPartyEPString({hero, hero}).ends_with("<color=points>4294967294</color>"));
}

TEST_F(CharacterStats, APreviewMatchesItsSourceAndLeavesItAlone) {
  hero = MakeHero("faekin");
  SetGuildPoints("racialperkseffectincrease", 5);
  PutOnCard(hero);
  hero->EquipEquipment(Piece("sword"));
  EXPECT_FLOAT_EQ(hero->GetTotalStatFloat("meleeattack"), (100 + 40 * 1.5) * 1.5);

  Character clone;
  clone.isEPClone = true;
  clone.ApplyClone(*hero);
  clone.EquipEquipment(Piece("sword"));
  EXPECT_EQ(clone.totalExpeditionPoints, hero->totalExpeditionPoints);

  // Changes to the preview must not reach the hero or the save. This is checked before the hero
  // puts on the same ring, since that step does record achievements.
  clone.EquipEquipment(Piece("ring2"));
  EXPECT_FALSE(hero->HasEquipInSlot(EquipSlot::Accessory));
  EXPECT_TRUE(SaveFile::Instance->achievementsCompleted.empty());

  hero->SetSkillLevel("dodge", 999);
  hero->EquipEquipment(Piece("ring2"));
  EXPECT_EQ(SaveFile::Instance->achievementsCompleted,
            (std::vector<std::string>{"LearnedMortal", "VeteranSoul", "WithGreatPower"}));
}

}  // namespace
}  // namespace qm
