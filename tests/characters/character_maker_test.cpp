/*
 * Checks how CharacterMaker looks up races, builds members and monsters, and hands out roster ids
 * and survival experience. The tests start from the fixture's `hero` and work on the game's shared
 * instances: monsters depend on the dungeon being run, and the main character's kit lands in the
 * SaveFile. The order of setup therefore matters, as a monster made before a run is entered comes
 * out different from one made after it.
 */
#include "characters/character_fixture.h"
#include "combat/cards/character_card.h"
#include "dungeons/run/dungeon_manager.h"
#include "guild/guild_manager.h"
#include "save/save_file.h"

namespace qm {
namespace {

using CharacterMaking = CharacterFixture;

// GetRace ignores case, while GetMonsterRace needs the exact key, so "Rat" finds nothing there. It
// also answers null for waykin, a race that exists but is no monster. A race without random names
// gives an empty string.
TEST_F(CharacterMaking, RacesAreFoundInAnyCaseAndKeepTheirAuthoredKeys) {
  const CharacterMaker& maker = *CharacterMaker::Instance;
  EXPECT_EQ(maker.GetRace("IMPKIN")->GetID(), "impkin");
  EXPECT_EQ(maker.GetRace("impkin")->GetName(), "RaceNameImpkin");
  EXPECT_EQ(maker.GetMonsterRace("Rat"), nullptr);
  EXPECT_EQ(maker.GetMonsterRace("waykin"), nullptr);
  EXPECT_EQ(maker.GetRace("rat")->GetRandomName(), "");
  EXPECT_TRUE(maker.GetRace("impkin")->GetRandomName().starts_with("RandomImpkinName"));
}

TEST_F(CharacterMaking, InASentenceAMonsterTakesItsKindsSentenceFormAndAMemberTheirOwnName) {
  const CharacterPtr rat = CharacterMaker::Instance->CreateMonster(*CharacterMaker::Instance->GetMonsterRace("rat"));
  const CharacterPtr member = CharacterMaker::Instance->CreateRandomCharacter(1);
  rat->partyPosition = 1;
  member->characterName = "The Bold";
  // Party positions count from 0 but are shown from 1, so position 1 reads (2). As long as the
  // sentence form has no text, the plain race name stands in for it.
  EXPECT_EQ(rat->GetNameInSentenceAndPartyPosition(), "RaceNameRat (2)");
  SetText("RaceNameRatInSentence", "the rat");
  SetText(Concat(member->Race().GetName(), "InSentence"), "the impkin");
  EXPECT_EQ(rat->GetNameInSentenceAndPartyPosition(), "the rat (2)");
  EXPECT_EQ(member->GetNameInSentenceAndPartyPosition(), "The Bold (1)");
}

TEST_F(CharacterMaking, TheCompendiumAdmitsWhatIsUnknown) {
  const MonsterInfo& rat = *CharacterMaker::Instance->GetMonsterRace("rat");
  EXPECT_EQ(rat.GetMonsterWeight(), "BeastiaryMenuInfoWeightSingle");
  EXPECT_EQ(rat.GetMonsterLifeSpan(), "BeastiaryMenuInfoLifespan");
  EXPECT_EQ(rat.GetMonsterDiet(), "BeastiaryMenuInfoDietNone");
  for (const std::string& fact : {rat.GetMonsterHeight(), rat.GetMonsterType(), rat.GetMonsterPopulation()}) {
    EXPECT_EQ(fact, "BeastiaryMenuInfoTypeUnknown");
  }
  // The ghost's population is read from the kills of the plain hedgehog, not from an entry of its
  // own.
  SaveFile::Instance->totalMonsterKills["hedgehog"] = 1234;
  EXPECT_EQ(CharacterMaker::Instance->GetMonsterRace("ghosthedgehog")->GetMonsterPopulation(), "1,234");
}

TEST_F(CharacterMaking, ARecruitGetsTenSkillLevelsForEachLevelAsFarAsTheyFit) {
  const auto skillSum = [](int level) {
    const CharacterPtr recruit = CharacterMaker::Instance->CreateRandomCharacter(level);
    return recruit->GetSkillLevel("swords") + recruit->GetSkillLevel("block") + recruit->GetSkillLevel("dodge");
  };
  // Level 5 adds 5 x 10 to the starting sum of 47. Level 1000 would add 10,000, but the three
  // skills stop at 999 each. Levels dealt out at creation leave the guild's count of level-ups at
  // 0.
  EXPECT_EQ(skillSum(1), 47);
  EXPECT_EQ(skillSum(5), 47 + 50);
  EXPECT_EQ(skillSum(1000), 3 * 999);
  EXPECT_EQ(SaveFile::Instance->guildDataTotalSkillLevelUps, 0);
}

TEST_F(CharacterMaking, OnlyTheMainCharactersKitStocksTheInventory) {
  EXPECT_TRUE(hero->IsUsingFists());
  hero->characterType = CharacterType::Ally;
  hero->ApplyStartingStuff();
  EXPECT_EQ(hero->equippedAbilityIDs[0], "attack");
  EXPECT_FALSE(hero->IsUnarmed());
  EXPECT_EQ(SaveFile::Instance->inventory.itemInventory.size(), 0u);

  // The first hero was turned into an ally, so a new one is needed to show the main character's
  // kit reaching the inventory.
  hero = MakeHero();
  hero->ApplyStartingStuff();
  EXPECT_EQ(SaveFile::Instance->inventory.itemInventory.size(), 2u);
  EXPECT_EQ(hero->characterID, 1);
}

TEST_F(CharacterMaking, ElitesAppearOnlyInARunAndAnOverrideBeatsTheirDoubledLevel) {
  DungeonManager& run = *DungeonManager::Instance;
  run.SetCurrentDungeon(run.GetDungeon("cellar"));
  run.UpgradeDungeonEffect("elitespawnrate", 4);
  // A dungeon is chosen and the upgrade is bought, but no run has been entered yet, so the monster
  // stays ordinary.
  EXPECT_FALSE(MakeMonster()->isElite);

  EnterDungeon("cellar");
  const CharacterPtr elite = MakeMonster();
  EXPECT_TRUE(elite->isElite && elite->HasStatusEffect("elite"));
  // An elite's level of 20 is 10 doubled, whereas the level of 3 passed by hand is used as it
  // stands.
  EXPECT_EQ(elite->GetOverallLevel(), 20);
  EXPECT_EQ(MakeMonster("rat", 3)->GetOverallLevel(), 3);
}

TEST_F(CharacterMaking, EndlessDungeonsRandomiseTheMonstersThatAllowIt) {
  EnterDungeon("endless");
  const CharacterPtr rat = MakeMonster();
  // The same ability may fill all five slots, but a perk is not given twice. The king below keeps
  // his own abilities and perks.
  EXPECT_EQ(rat->equippedAbilityIDs, std::vector<std::string>(5, "slash"));
  EXPECT_EQ(std::ranges::count(rat->equippedPerkIDs, "flat"), 1);

  const CharacterPtr king = MakeMonster("king");
  EXPECT_EQ(king->equippedAbilityIDs[0], "punch");
  EXPECT_EQ(king->equippedPerkIDs[1], "boss3") << "a racial perk takes no slot";
  EXPECT_EQ(king->equippedPerkIDs[2], "none");
  EXPECT_TRUE(king->IsBoss());
}

TEST_F(CharacterMaking, OnlySomeRacesComeInUnnaturalColours) {
  const auto isEverBlue = [](Character& character) {
    // Faces are random, so one without blue would prove little; 300 tries make a miss very
    // unlikely.
    for (int face = 0; face < 300; ++face) {
      character.CreateRandomFace();
      if (character.faceColorA.b > 0) return true;
    }
    return false;
  };
  EXPECT_FALSE(isEverBlue(*hero));
  EXPECT_TRUE(isEverBlue(*MakeHero("impkin")));
}

TEST_F(CharacterMaking, RosterIdsFillGapsAndDoublesAreFound) {
  std::vector<CharacterPtr>& roster = SaveFile::Instance->characterRoster;
  roster.clear();
  // With 1, 2 and 4 taken, the lowest free id is 3. Of the two holders of id 1 the later one is
  // found, and the lone holder of 2 does not count as sharing with itself.
  for (const int id : {4, 1, 2, 1}) roster.emplace_back(MakeHero())->characterID = id;
  EXPECT_EQ(CharacterMaker::Instance->AssignCharacterID(), 3);
  EXPECT_EQ(CharacterMaker::Instance->GetCharacterThatSharesID(1), roster[3]);
  EXPECT_FALSE(CharacterMaker::Instance->AnotherCharacterSharesID(2));
}

TEST_F(CharacterMaking, TheWeakerMemberEarnsSurvivalExperienceFaster) {
  const CharacterPtr veteran = MakeHero();
  veteran->SetSkillLevel("level", 51);
  // The cards live in the fixture's std::list, so the first reference stays valid when the second
  // card is added. A gap of 50 levels doubles the weaker member's rate.
  const std::vector<Ref<CharacterCard>> party = {&PutOnCard(hero), &PutOnCard(veteran)};
  EXPECT_FLOAT_EQ(CharacterMaker::Instance->GetSurvivalEXPScale(*party[0], party), 2);
  EXPECT_FLOAT_EQ(CharacterMaker::Instance->GetSurvivalEXPScale(*party[1], party), 1);
}

}  // namespace
}  // namespace qm
