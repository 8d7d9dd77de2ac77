/*
 * Checks the save document itself: what a new game holds, what a hand-written document becomes
 * when loaded, how older versions are upgraded, how odd values are repaired and which damage is
 * refused. Texts go straight to the parser and loader, mostly without passing through a slot file.
 * Many tests edit one place in a hand-written document and look at what that changes. They share
 * one open save, so several load a full game first to prove that nothing of it remains afterwards.
 */
#include <gmock/gmock.h>

#include "characters/character.h"
#include "dungeons/expeditions/expedition.h"
#include "dungeons/mastery/dungeon_save_data.h"
#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/locale/localization.h"
#include "guild/gods/god_save_data.h"
#include "save/save_fixture.h"

namespace qm {
namespace {

using SaveDocumentTest = SaveFixture;
using testing::ElementsAre;

TEST_F(SaveDocumentTest, ANewGameOwesNothingToTheOneBefore) {
  // A fixed seed makes the random choices of a new game repeat, so that two new games can be
  // compared as text.
  const auto newGameText = [] {
    SeededRandom random(1);
    const Random::Scope scope(random);
    Save().Initialize();
    return Saves().GetSaveData();
  };
  Save().autosaveOption = false;
  const std::string first = newGameText();
  // Fills every corner that the hand-written document reaches, so that anything Initialize fails
  // to clear shows up as a difference in the second new game.
  LoadText(HandWritten("current.xml"));
  EXPECT_EQ(newGameText(), first);

  const SaveFile& save = Save();
  // Options belong to the player rather than to one game, so the switch turned off above survives
  // both the load and the new games.
  EXPECT_FALSE(save.autosaveOption);
  ASSERT_EQ(save.characterRoster.size(), 1u);
  EXPECT_EQ(save.GetCharacterInRoster(1)->characterName, "Hero");
  EXPECT_EQ(save.inventory.currencyAmount, 800);
  EXPECT_THAT(save.partyLoadouts.at(0).characterIDs, ElementsAre(0, 0, 0));
  // The single hero, with id 1, stands in the party at index 10, while the party at index 0 is
  // empty.
  EXPECT_THAT(save.partyLoadouts.at(10).characterIDs, ElementsAre(1, 0, 0));
  EXPECT_THAT(save.utilityLoadouts.at(1).utilityItems, testing::Each(testing::NotNull()));
  EXPECT_THAT(save.utilityLoadouts.at(9).utilityItems, testing::Each(nullptr));
  EXPECT_EQ(save.townLocationLevels, (OrderedTable<int>{{"tavern", 1}, {"adventurerguild", 1}}));
}

TEST_F(SaveDocumentTest, AHandWrittenDocumentLoadsAndSurvivesAnotherSave) {
  LoadText(HandWritten("current.xml"));
  // The document was saved one day before the time on the test clock: 24 times 3600 seconds is
  // 86,400.
  EXPECT_EQ(Save().GetTimePassedSinceLastSave(), 86'400);
  // Writes the loaded game and reads it again, so each check below covers the reader and the
  // writer together.
  LoadText(Saves().GetSaveData());

  const SaveFile& save = Save();
  EXPECT_EQ(save.guildName, "Ink & Quill");
  EXPECT_TRUE(save.skipTutorials && save.sawEndCredits && save.clearedTheMists && save.guildEmblemFlip);
  EXPECT_THAT(
      (std::array{save.highestEndlessDungeonFloor, save.highestAbyssFloor, save.guildQuestLevel, save.guildQuestExp,
                  save.guildEmblemSymbolA, save.guildEmblemSymbolB, save.guildEmblemSymbolC, save.totalPlayTimeMinutes,
                  save.totalPlayTimeHours, save.godAbilityPower, save.worldGuildPoints}),
      ElementsAre(12, 6, 3, 40, 2, 1, 1, 34, 56, 70, 7));
  EXPECT_THAT((std::array{save.totalPlayTimeSeconds, save.worldCurrencyRate, save.worldExperienceRate,
                          save.worldDropRate, save.worldMonsterStrength}),
              ElementsAre(12.5f, 2, 1.5f, 0.5f, 3));
  EXPECT_THAT((std::array{save.guildEmblemColorA, save.guildEmblemColorB, save.guildEmblemColorC}),
              ElementsAre(Color{0.1f, 0.2f, 0.3f}, Color{0.4f, 0.5f, 0.6f}, Color{0.7f, 0.8f, 0.9f}));
  EXPECT_EQ(save.guildEmblemCustomID, "owl.png");
  // More than a 32-bit integer can hold, as is the currency amount further down, so both have to
  // stay 64-bit from the field to the text.
  EXPECT_EQ(save.guildDataTotalDungeonTime, 5'000'000'000);
  EXPECT_EQ(save.guildDataTotalUtilityUses, 9);

  EXPECT_EQ(save.GetCharacterInRoster(1)->GetEquipInSlot(EquipSlot::Weapon)->tier, 2);
  EXPECT_THAT(save.partyLoadouts[1].characterIDs, ElementsAre(4, 1, 0));
  EXPECT_EQ(save.utilityLoadouts[0].utilityItems[1]->rarityID, "rare");
  EXPECT_THAT(save.currentPartyIndices, ElementsAre(2, 10, 0));
  EXPECT_EQ(save.inventory.currencyAmount, 12'345'678'901);
  EXPECT_EQ(save.inventory.GetTotalAmountOfMaterial("ore"), 17);
  ASSERT_EQ(save.inventory.GetTotalAmountOfItems(), 2);
  const EquipItemObject& quill = *AsEquip(save.inventory.itemInventory[0]);
  EXPECT_TRUE(quill.isLocked);
  EXPECT_THAT((std::array{quill.tier, quill.plusModifier, quill.timesModsRerolled}), ElementsAre(5, 2, 1));
  EXPECT_EQ(quill.bonusStatsOnEquip.at(0).statRoll, 1.25f);

  EXPECT_EQ(save.dungeonSaveDatas.At("dungeon1")->dungeonLevel, 8);
  EXPECT_EQ(save.godSaveDatas.At("godlife")->godLevel, 9);
  EXPECT_THAT((std::array{save.questProgress.At("rats"), save.townLocationLevels.At("tavern"),
                          save.guildUpgradePoints.At("shopbuyprice"), save.totalMonsterKills.At("rat")}),
              ElementsAre(4, 2, 1, 31));
  EXPECT_THAT(
      (std::array{save.questsAccepted.at(0), save.questsCompleted.at(0), save.uniqueLegendaryCollection.at(0),
                  save.tutorialsSeen.at(0), save.achievementsCompleted.at(0), save.achievementsRewardsClaimed.at(0)}),
      ElementsAre("rats", "rats", "quill", "tut4tavern", "Architect", "Rich"));

  // The document gives the filters tiers 1 to 8 in this order, so two filters that swapped places
  // or read the same element would be caught.
  int tier = 0;
  for (const LootFilterOptions* filter :
       {&save.lootFilterOptions, &save.barteringFilterOptions, &save.dismantlingFilterOptions,
        &save.equipmentFilterOptions, &save.inventoryFilterOptions, &save.sellItemsFilterOptions,
        &save.bulkDismantleFilterOptions, &save.upgradingFilterOptions}) {
    EXPECT_THAT(filter->filteredTiers, ElementsAre(++tier));
  }
  EXPECT_EQ(save.lootFilterOptions.logic, FilterLogicType::RarityAndTierOrItemType);
  EXPECT_TRUE(save.lootFilterOptions.seeEquippableOnly &&
              save.lootFilterOptions.CheckIfItemTypeIsFiltered(SubItemType::Shield));
  EXPECT_THAT(save.expeditions.at(0)->filter.filteredRarities, ElementsAre("rare", "common")) << "this game's filter";
}

TEST_F(SaveDocumentTest, AGameAtEveryLimitLoads) {
  const std::filesystem::path seeds = ContentFolder().parent_path() / "tests/fuzz/corpus/save_document";
  const std::vector<std::filesystem::path> games = DiskFileSystem().ListFiles(seeds);
  // Guards against an empty folder, with which the loop would pass without checking a thing.
  ASSERT_GE(games.size(), 4u);
  // Must come before the loads: without texts the random names are long keys, which break the
  // limits on names.
  GiveRandomNamesTexts();
  for (const std::filesystem::path& game : games) {
    EXPECT_TRUE(Saves().WouldLoad(DiskFileSystem().Read(game))) << game.filename();
  }
}

TEST_F(SaveDocumentTest, WhateverThePlayerTypedComesBack) {
  // Covers markup characters, quotes, outer spaces, a control character and non-Latin text. XML
  // parsers turn a raw tab or line break inside an attribute into a space, so the writer has to
  // escape them for the notes to come back unchanged.
  const std::string notes = " <a&b> \"'\t\r\n\x01 {x} 羽根ペン ";
  const std::string name = "<a&b> \"'\t{x}羽根ペン";
  Save().guildName = name;
  Save().characterRoster.front()->characterNotes = notes;
  Localization::Current().SetLanguage(Language::kPortuguese);
  const std::string text = Saves().GetSaveData();
  LoadText(text);
  EXPECT_EQ(Save().guildName, name);
  EXPECT_EQ(Save().characterRoster.front()->characterNotes, notes);
  // The versions and the time open the root element, and the time keeps its English form although
  // the language is Portuguese.
  EXPECT_THAT(text, testing::StartsWith(
                        R"(<root versionnumber="1" internalversionnumber="200" timesaved="6/1/2030 12:00:00 PM")"));
}

TEST_F(SaveDocumentTest, OlderDocumentsGetTheUpgradesTheyMissed) {
  // The stamps sit on both sides of each threshold. Rank is rebuilt below 98, utilities are given
  // below 101, and the equip-best settings are reset below 200. A stamp of 100, for example, keeps
  // the rank, gives the utilities and resets the settings. An empty stamp counts as the oldest.
  const struct {
    std::string_view stamp;
    bool rankRebuilt, utilitiesGiven, equipBestReset;
  } cases[] = {{"", true, true, true},      {"97", true, true, true},    {"98", false, true, true},
               {"100", false, true, true},  {"101", false, false, true}, {"199", false, false, true},
               {"200", false, false, false}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.stamp);
    LoadText(Replaced(HandWritten("oldest.xml"), "<root", Concat("<root internalversionnumber='", test.stamp, "'")));
    const SaveFile& save = Save();
    // The document has guild quest level 9; rebuilding brings it to 1 and empties the upgrade
    // points, as the next line checks.
    EXPECT_EQ(save.guildQuestLevel, test.rankRebuilt ? 1 : 9);
    EXPECT_EQ(save.guildUpgradePoints.empty(), test.rankRebuilt);
    EXPECT_EQ(save.utilityLoadouts[1].utilityItems[4] != nullptr, test.utilitiesGiven);
    EXPECT_EQ(Contains(save.uniqueLegendaryCollection, "quill"), test.utilitiesGiven);
    EXPECT_EQ(save.characterRoster[0]->HasEquipTypeInEquipBestSettings(SubItemType::Shield), test.equipBestReset);
    EXPECT_EQ(save.expeditions.at(0)->timeLeft(), 100);
  }

  // Stamped 100, this game is due the free utilities, but its pack already holds an item, so the
  // empty place at index 0 stays empty.
  LoadText(Replaced(HandWritten("current.xml"), "internalversionnumber=\"200\"", "internalversionnumber=\"100\""));
  EXPECT_EQ(Save().utilityLoadouts[1].utilityItems[0], nullptr) << "a pack in use gets no free items";
}

TEST_F(SaveDocumentTest, ValuesOutOfRangeAreRepairedAndNothingIsLeftOfTheLastGame) {
  LoadText(R"(<root internalversionnumber="200" timesaved="1/1/2099 1:00:00 AM" highestabyssfloor="-3" worldDropRate="0"
      worldCurrencyRate="1e39" worldGuildPoints="0" godabilityequipped="" guildemblemsymbola="3" guildemblemsymbolc="2"
      guildquestlevel="-1" totalplaytimeseconds="1e30" totalplaytimeminutes="2147483647">
    <roster><character racename="waykin" characterid="3"/><character racename="waykin" characterid="1"/>
            <character racename="waykin" characterid="3"/><character racename="waykin" characterid="0"/>
            <character racename="waykin" characterid="-2"/></roster>
    <currentpartyindices><entry>11</entry><entry>4</entry></currentpartyindices>
    <expeditions><expedition dungeonID="nowhere"/></expeditions>
    <guildupgradepoints><entry key="shopbuyprice" value="-9"/></guildupgradepoints></root>)");
  SaveFile& save = Save();
  // Run before the checks so that both the characters and the play clock are worked through with
  // the odd values. Passing 0 adds no time but still carries seconds and minutes over.
  save.UpdateAllCharacters();
  save.TotalPlayTime(0);

  std::vector<int> ids;
  for (const CharacterPtr& member : save.characterRoster) ids.push_back(member->characterID);
  // The first 3 and the 1 keep their ids. The repeated 3, the 0 and the -2 get the lowest free
  // ones in turn: 2, 4 and 5.
  EXPECT_THAT(ids, ElementsAre(3, 1, 2, 4, 5));
  EXPECT_EQ(save.inventory.currencyAmount, 0);
  EXPECT_EQ(save.partyLoadouts.size(), 11u);
  EXPECT_EQ(save.utilityLoadouts.size(), 10u);
  // Party 11 lies past the last index, 10, and becomes 1; the valid 4 stays; the third entry is
  // not in the document and becomes 0.
  EXPECT_THAT(save.currentPartyIndices, ElementsAre(1, 4, 0));
  // A save stamped in the future counts as no time passed. The other numbers fall back to their
  // lowest or default values, such as -3 to 1 for the abyss floor, and the huge play time ends
  // with 1 in the hours.
  EXPECT_THAT(
      (std::array{save.GetTimePassedSinceLastSave(), save.highestAbyssFloor, save.worldGuildPoints,
                  save.guildEmblemSymbolA, save.guildEmblemSymbolC, save.guildQuestLevel, save.totalPlayTimeHours}),
      ElementsAre(0, 1, 5, 0, 0, 0, 1));
  // A rate of 0 and one of 1e39, which is past the range of a float, both become 1.
  EXPECT_TRUE(save.worldDropRate == 1 && save.worldCurrencyRate == 1);
  EXPECT_EQ(save.godAbilityEquipped, "none");
  // The unknown dungeon and the negative upgrade are dropped while the rest of the document still
  // loads.
  EXPECT_TRUE(save.expeditions.empty() && save.guildUpgradePoints.empty());
}

TEST_F(SaveDocumentTest, ADamagedDocumentLeavesNoGameOpen) {
  // In order: a time that cannot be read, no roster, a broken member element, an unknown race, a
  // slot index of 8, an unknown item and a repeated key. Unlike the odd values of the test before,
  // these refuse the whole document.
  const std::pair<std::string_view, std::string_view> damages[] = {
      {"5/31/2030", "yesterday"},
      {"roster>", "muster>"},
      {"<character charactername=\"Moss\"", "<creature"},
      {"racename=\"waykin\"", "racename=\"wyrm\""},
      {"equipindex=\"0\"", "equipindex=\"8\""},
      {"itemname=\"quill\"", "itemname=\"quilt\""},
      {"<entry key=\"rat\" value=\"31\" />", "<entry key='rat' value='1'/><entry key='rat' value='2'/>"},
  };
  for (const auto& [sound, damaged] : damages) {
    SCOPED_TRACE(damaged);
    // Opens a sound game first, so that the empty save after the failure shows that the load
    // cleared it.
    LoadText(HandWritten("current.xml"));
    EXPECT_THROW(LoadText(Replaced(HandWritten("current.xml"), sound, damaged)), Error);
    EXPECT_TRUE(Save().characterRoster.empty() && Save().inventory.itemInventory.empty() &&
                Save().questProgress.empty());
    // With no game open a save is refused, which keeps an emptied game from going over the
    // player's file.
    EXPECT_FALSE(Saves().SaveGame());
  }
}

TEST_F(SaveDocumentTest, NestingOfAnyDepthIsHarmless) {
  std::string nest;
  // Builds 200,000 opening tags and as many closing ones. Code that called itself once for each
  // level could run out of stack here.
  for (const char* tag : {"<a>", "</a>"}) {
    for (int depth = 0; depth < 200'000; ++depth) nest += tag;
  }
  LoadText(Replaced(HandWritten("current.xml"), "tut4tavern", "deep" + nest));
  EXPECT_THAT(Save().tutorialsSeen, ElementsAre("deep"));
}

TEST_F(SaveDocumentTest, ThePlayClockLosesNoTime) {
  // Quarter seconds are exact in binary: 4 times 3661 ticks make 3661 seconds, which is one hour,
  // one minute and one second.
  for (int tick = 0; tick < 4 * 3661; ++tick) Save().TotalPlayTime(0.25f);
  EXPECT_THAT((std::array{Save().totalPlayTimeHours, Save().totalPlayTimeMinutes}), ElementsAre(1, 1));
  EXPECT_NEAR(Save().totalPlayTimeSeconds, 1, 0.1);
}

}  // namespace
}  // namespace qm
