/*
 * Saves a well-developed game, closes it, loads it and compares the result with what was saved,
 * both as document text and as computed strength. Closing before loading matters, because
 * otherwise values left in memory could hide a field that was never written. Stats are recomputed
 * after the load, before the strengths are compared. The second test repeats the trip in each
 * language, from a slot file and from the clipboard.
 */
#include <gmock/gmock.h>

#include "characters/character.h"
#include "engine/locale/localization.h"
#include "guild/guild_manager.h"
#include "save/save_file.h"
#include "save/save_manager.h"
#include "support/mid_game.h"
#include "support/rules_world.h"

namespace qm {
namespace {

TEST(RoundTripTest, AGameWellUnderWayIsSavedLoadedAndSavedAgainToTheSameDocument) {
  const RulesWorld world;
  BuildMidGame({.members = 7, .items = 150});
  SaveFile& save = *SaveFile::Instance;
  // The document comparison proves little for parts that are empty, so the game must have full
  // equipment, expeditions, upgrades and gods.
  ASSERT_THAT(save.characterRoster.back()->equippedEquipment, testing::Each(testing::NotNull()));
  ASSERT_FALSE(save.expeditions.empty() || save.guildUpgradePoints.empty() || save.godSaveDatas.empty());
  const int strength = save.characterRoster.back()->totalExpeditionPoints;

  SaveManager& saves = *SaveManager::Instance;
  saves.SetSaveFileNumber(1);
  ASSERT_TRUE(saves.SaveGame());
  save.CloseGame();
  saves.LoadGame();
  GuildManager::Instance->UpdateStatsOfAllGuildMembers();

  // Saving the loaded game again must give the exact text in the slot file; a field lost or
  // changed on the way would show here.
  EXPECT_EQ(saves.GetSaveData(), saves.GetFileData(saves.GetSaveFile()));
  EXPECT_EQ(save.characterRoster.back()->totalExpeditionPoints, strength);
}

TEST(RoundTripTest, AGameSavedInBrazilianPortugueseLoadsWithTheSameNumbersInEveryLanguage) {
  const RulesWorld world;
  BuildMidGame({.members = 4, .items = 40});
  SaveFile& save = *SaveFile::Instance;
  // Fractions and a large amount, because Portuguese writes a decimal comma and groups digits with
  // points.
  save.worldExperienceRate = 1.25f;
  save.worldCurrencyRate = 0.75f;
  save.inventory.currencyAmount = 1'234'567;
  const int strength = save.characterRoster.back()->totalExpeditionPoints;

  SaveManager& saves = *SaveManager::Instance;
  saves.SetSaveFileNumber(1);
  ASSERT_TRUE(saves.SaveGame());
  const std::string inEnglish = saves.GetFileData(saves.GetSaveFile());
  Localization::Current().SetLanguage(Language::kPortuguese);
  ASSERT_TRUE(saves.SaveGame());
  const std::string inPortuguese = saves.GetFileData(saves.GetSaveFile());
  EXPECT_EQ(inPortuguese, inEnglish) << "a save is written alike in every language";
  EXPECT_THAT(inPortuguese, testing::HasSubstr(R"(worldCurrencyRate="0.75" worldExperienceRate="1.25")"));
  EXPECT_THAT(inPortuguese, testing::HasSubstr(R"(timesaved="6/1/2030 12:00:00 PM")"));
  // Exported once before the loop; each language then imports this same text into slot 2.
  saves.ExportToClipboard(saves.GetSaveFile());

  for (const Language& language : kLanguages) {
    // Slot 1 loads the file saved under Portuguese, slot 2 the pasted copy.
    for (const int slot : {1, 2}) {
      SCOPED_TRACE(testing::Message() << language.folder << (slot == 2 ? ", pasted from the clipboard" : ""));
      Localization::Current().SetLanguage(language.name);
      if (slot == 2) {
        ASSERT_EQ(saves.ImportFromClipboard(slot), SaveManager::ImportResult::Imported);
      }
      saves.SetSaveFileNumber(slot);
      save.CloseGame();
      saves.LoadGame();
      GuildManager::Instance->UpdateStatsOfAllGuildMembers();
      EXPECT_EQ(save.worldExperienceRate, 1.25f);
      EXPECT_EQ(save.worldCurrencyRate, 0.75f);
      EXPECT_EQ(save.inventory.currencyAmount, 1'234'567);
      EXPECT_EQ(save.characterRoster.back()->totalExpeditionPoints, strength);
      // Writing under the current language must give the same text again, so a save made in one
      // language opens in another.
      EXPECT_EQ(saves.GetSaveData(), inPortuguese);
    }
  }
}

}  // namespace
}  // namespace qm
