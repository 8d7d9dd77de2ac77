/*
 * Treats a Character as a record: its slots, its settings for the best equipment, its counted
 * deeds and its saved XML. Most tests change `hero` directly and read the results back. The saving
 * tests go through SavedText and LoadedFrom, which turn a character into text and back, so that a
 * whole record can be compared at once or a damaged one written by hand. Loading mends or drops
 * some bad values and throws Error for others, and the last two tests mark out that border.
 */
#include <pugixml.hpp>
#include <sstream>

#include "characters/character_fixture.h"
#include "characters/definitions/stat_database.h"
#include "dungeons/expeditions/expedition_manager.h"
#include "save/save_file.h"

namespace qm {
namespace {

using CharacterRecord = CharacterFixture;

// Prints the character's XML to a string, so comparing two results compares every value that is
// saved.
std::string SavedText(const Character& character) {
  pugi::xml_document document;
  character.SaveToXml(document);
  std::ostringstream text;
  document.print(text);
  return text.str();
}

// The document dies with this function, so the character returned must own all it has read. Text
// that is not XML marks the test as failed but does not stop it, while a record that cannot be
// used throws Error from LoadFromXml.
Character LoadedFrom(const std::string& text) {
  pugi::xml_document document;
  EXPECT_TRUE(document.load_string(text.c_str()));
  Character character;
  character.LoadFromXml(document.first_child());
  return character;
}

TEST_F(CharacterRecord, SlotsGrowInRowsAndRefuseWhatDoesNotFit) {
  // Ability slots come in rows of five, so index 11 needs three rows and the list grows to 15.
  // Equipment does not grow: its slots are 0 to 7, and 8 or -1 throws.
  hero->SetAbilitySlot(11, "slash");
  EXPECT_EQ(hero->equippedAbilityIDs.size(), 15u);
  EXPECT_THROW(hero->SetAbilitySlot(-1, "slash"), Error);

  // A sword in slot 1 alone leaves the hero fighting with fists and unable to block.
  hero->EquipEquipment(Piece("sword"), 1);
  EXPECT_TRUE(hero->IsUsingFists());
  EXPECT_FALSE(hero->IsTwoHanding() || hero->CanBlockPhysical());
  hero->EquipEquipment(Piece("shield"));
  EXPECT_TRUE(hero->CanBlockPhysical());
  EXPECT_FALSE(hero->CanBlockMagical());
  EXPECT_THROW(hero->EquipEquipment(Piece("sword"), 8), Error);
  EXPECT_THROW(hero->RemoveEquipment(-1), Error);
}

TEST_F(CharacterRecord, EquipBestStartsWithEveryWearableType) {
  EXPECT_EQ(hero->wearBestEquipTypes, (std::vector{100, 501, 1002}));
  // Type 7 is not in the list and is passed over. The query below needs all the types it is given,
  // so the missing 100 makes it false. A reset keeps what is left in its order and appends what is
  // missing, which is why 100 ends up last.
  hero->RemoveEquipBestEquipTypes({100, 7});
  EXPECT_FALSE(hero->HasEquipTypesInEquipBestSettings({501, 100}));
  hero->ResetEquipBestEquipTypes();
  EXPECT_EQ(hero->wearBestEquipTypes, (std::vector{501, 1002, 100}));

  // Index 8 yields the agility just put in the first entry, and a stat id that no longer exists
  // falls back to expeditionpower.
  hero->wearBestStats[0] = "agility";
  hero->wearBestStats[1] = "forgotten";
  EXPECT_EQ(hero->GetEquipBestStat(8)->statID, "agility");
  EXPECT_EQ(hero->GetEquipBestStat(1)->statID, "expeditionpower");
}

TEST_F(CharacterRecord, DeedsCountForAdventurersAndTheirGuild) {
  const CharacterPtr rat = MakeMonster();
  for (const CharacterPtr& character : {hero, rat}) {
    character->DataAddDamageDealt(900);
    character->DataAddDamageDealt(300);
    // 90,125 seconds are 25 hours, 2 minutes and 5 seconds. Hours are not turned into days, and
    // the parts are not padded with zeros.
    character->DataAddDungeonTime(90'125);
    character->DataAddAbilityUse("slash", 2);
  }
  EXPECT_EQ(hero->DataGetTotalDamageDealt(), "1,200");
  EXPECT_EQ(hero->highestDamageDealt, 900);
  EXPECT_EQ(hero->DataGetTotalDungeonTime(), "25<color=muted>:</color>2<color=muted>:</color>5");
  EXPECT_EQ(SaveFile::Instance->guildDataTotalDamageDealt, 1200);
  // A monster's damage and time are not recorded, though its ability uses are.
  EXPECT_EQ(rat->totalDamageDealt + rat->totalDungeonTime, 0);
  EXPECT_EQ(rat->DataGetTotalAbilityUsesInt(), 2);
}

TEST_F(CharacterRecord, DamagePerSecondRemembersTheLastTenRunsWithABattle) {
  for (int run = 0; run <= 12; ++run) {
    hero->OnDungeonStart();
    // Damage of 2 x run over 2 seconds makes each run's rate equal to its number. Run 12 has no
    // battle seconds and is left out, so the last rate is 11 and the ten kept are 2 to 11, with an
    // average of 6.5. OnDungeonStart has to come first, or the damage of earlier runs would be
    // counted again.
    hero->DataAddDamageDealt(2 * run);
    ExpeditionManager::Instance->dungeonExpeditionData.totalBattleSeconds = run == 12 ? 0 : 2;
    hero->OnDungeonEndsForGood(true);
  }
  EXPECT_EQ(hero->GetLastDPSString(), "11.0");
  EXPECT_EQ(hero->GetAverageDPSString(), "6.5");
}

TEST_F(CharacterRecord, SurvivesSavingAndLoading) {
  hero->ApplyStartingStuff();
  hero->CreateRandomFace();
  // The notes hold characters that XML must escape, to show that they come back unchanged.
  hero->characterNotes = "Fears <geese> & \"ducks\"";
  hero->skillAscends.Set("block", 2);
  hero->ToggleSkillLock("swords");
  hero->GainSkillExp("dodge", ExpGainAmountType::High, 500);
  hero->DataAddAbilityUse("slash", 3);
  hero->dpsList = {1.5f, 20};
  hero->AddPerkToSlot("perlevel", 3);
  hero->EquipEquipment(Piece("ring2"));

  const Character loaded = LoadedFrom(SavedText(*hero));
  EXPECT_EQ(SavedText(loaded), SavedText(*hero));
  EXPECT_EQ(loaded.totalExpeditionPoints, hero->totalExpeditionPoints);
  // Stats must be worked out after loading too: the perlevel perk gives 3 agility for each overall
  // level.
  EXPECT_EQ(loaded.GetTotalStatInt("agility"), 3 * hero->GetOverallLevel());
}

TEST_F(CharacterRecord, ASparseOrWildElementIsPutRight) {
  Character loaded = LoadedFrom(R"(
    <character racename="waykin" characterfacenumber="6" totalkills="9223372036854775807" totalcrits="-4" facecolorag="0.5">
      <statamounts><entry key="meleeattack" value="9000"/></statamounts>
      <skilllevels><entry key="block" value="5000"/><entry key="juggling" value="7"/></skilllevels>
      <equippedperkids><entry>flat</entry></equippedperkids>
      <totalabilityuses><entry key="forgotten" value="9223372036854775807"/><entry key="slash" value="4"/></totalabilityuses>
    </character>)");
  // Skill levels are capped at 999 and the unknown skill is dropped. The saved attack of 9000 is
  // ignored, as stats are worked out afresh: 10 + 2 x 40 = 90.
  EXPECT_EQ(loaded.GetSkillLevel("block"), 999);
  EXPECT_EQ(loaded.GetTotalStatInt("meleeattack"), 10 + 2 * 40) << "a missing skill starts at the race's level";
  EXPECT_EQ(loaded.equippedPerkIDs.size(), 8u);
  EXPECT_TRUE(loaded.equippedAbilityIDs.empty());
  EXPECT_EQ(loaded.wearBestStats, hero->wearBestStats);
  EXPECT_EQ(loaded.wearBestEquipTypes, hero->wearBestEquipTypes);
  EXPECT_EQ(loaded.characterFaceNumber, 0);
  EXPECT_EQ(loaded.faceColorA, (Color{0, 0.5f, 0, 1}));
  EXPECT_EQ(loaded.totalCrits, 0);
  // The forgotten ability cannot be the favourite, but its uses still count in the total. That sum
  // would overflow 64 bits, so it stops at maxDataAmount, as do the kills below.
  EXPECT_EQ(loaded.DataGetFavoriteAbilityUses(), "4");
  EXPECT_EQ(loaded.DataGetTotalAbilityUsesInt(), Character::maxDataAmount);
  loaded.DataAddKills(1);
  EXPECT_EQ(loaded.totalKills, Character::maxDataAmount);
}

// An unknown key among skill levels or ability uses is tolerated, but an unknown race, perk,
// ability, item or ascended skill is not. Equipment index 8 is one past the last slot and is
// refused even for an empty entry.
TEST_F(CharacterRecord, WhatTheGameCouldNotPlayWithFailsToLoad) {
  for (const char* text : {
           R"(<person racename="waykin"/>)",
           R"(<character/>)",
           R"(<character racename="nobody"/>)",
           R"(<character racename="waykin" charactertype="2"/>)",
           R"(<character racename="waykin" charactertype="3"/>)",
           R"(<character racename="waykin"><equippedperkids><entry>x</entry></equippedperkids></character>)",
           R"(<character racename="waykin"><equippedabilityids><entry>x</entry></equippedabilityids></character>)",
           R"(<character racename="waykin"><skillascends><entry key="x" value="1"/></skillascends></character>)",
           R"(<character racename="waykin"><equipment><null isnull="True" equipindex="8"/></equipment></character>)",
           R"(<character racename="waykin"><equipment><item itemname="x"/></equipment></character>)",
       }) {
    EXPECT_THROW(LoadedFrom(text), Error) << text;
  }
}

}  // namespace
}  // namespace qm
