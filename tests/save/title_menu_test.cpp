#include "characters/character.h"
#include "engine/core/strings.h"
#include "engine/storage/save_store.h"
#include "guild/achievements/achievement_manager.h"
#include "save/save_file.h"
#include "save/save_manager.h"
#include "support/game_test.h"

namespace qm {
namespace {

class TitleMenuTest : public GameTest {
 protected:
  /// Leaves a saved game in the first slot, and the slots on the screen.
  TitleMenuTest() {
    Play("fixture mid-game");
    SaveFile::Instance->guildName = "<b>Inkblots";
    Play("fixture save");
    BackToSlots();
  }

  void BackToSlots() { Play("menu TitleMenu\npress title/titlePanel"); }
  static std::string FileOf(int slot) { return SaveManager::Instance->GetSpecificSaveFile(slot); }
  static std::string DocumentOf(int slot) { return SaveManager::GetFileData(FileOf(slot)); }
  std::string& BytesOf(const std::string& file) { return platform.files.files[SaveManager::GetFullPath(file)]; }
  static void Store(const std::string& file, std::string document) {
    SaveStore::Current().Save(file, SaveFileNames::kDataKey, std::move(document));
    SaveStore::Current().StoreCachedFile(file, "");
  }
};

TEST_F(TitleMenuTest, ClosingTheWindowSavesOnlyWithAutosaveOn) {
  for (const bool autosave : {false, true}) {
    Play("press title/slot[0]\nuntil menu HomeMenu");
    SaveFile::Instance->autosaveOption = autosave;
    SaveFile::Instance->guildName = "Latecomers";
    Play("restart\nuntil menu TitleMenu\npress title/titlePanel");
    EXPECT_EQ(DocumentOf(1).find("Latecomers") != std::string::npos, autosave);
  }
}

TEST_F(TitleMenuTest, ClosingTheWindowDuringARunKeepsWhatWasDoneBeforeIt) {
  Play("press title/slot[0]\nuntil menu HomeMenu");
  const std::size_t members = SaveFile::Instance->characterRoster.size();
  Play(R"(
    press home/tavern
    press home/TAVERN
    press tavern/table[0]
    press description/bottomButton
    press tavern/back
    press home/worldMap
    press dungeonSelectButtons[0]
    press preparation/enterButton
    expect menu DUNGEONING
    restart
    until menu TitleMenu
    press title/titlePanel
    press title/slot[0]
    until menu HomeMenu)");
  EXPECT_EQ(SaveFile::Instance->characterRoster.size(), members + 1);
}

TEST_F(TitleMenuTest, AGameSavedWithTheMistsOpenHasTheirAchievementOnceItOpens) {
  for (const bool cleared : {false, true}) {
    Play("press title/slot[0]\nuntil menu HomeMenu");
    SaveFile::Instance->clearedTheMists = cleared;
    std::erase(SaveFile::Instance->achievementsCompleted, "OpenTheMists");
    Play("fixture save");
    BackToSlots();
    Play("press title/slot[0]\nuntil menu HomeMenu");
    EXPECT_EQ(AchievementManager::Instance->HasCompletedAchievement("OpenTheMists"), cleared);
    BackToSlots();
  }
}

TEST_F(TitleMenuTest, AnExportedGameImportsIntoAnotherSlotAsTheSameGame) {
  Play(R"(
    press title/slot[0]/settings
    press title/export
    expect text Copied to the clipboard
    press title/saveFileSettingsPanel/close
    press title/pager/previous
    press title/slot[4]/settings
    expect hidden title/export
    press title/import
    expect text <b>Inkblots
    press title/slot[4]/open
    expect menu HomeMenu)");
  EXPECT_EQ(SaveManager::Instance->currentSaveFileNumber, 50);
  EXPECT_EQ(DocumentOf(50), DocumentOf(1));
  EXPECT_EQ(SaveFile::Instance->guildName, "<b>Inkblots");
}

TEST_F(TitleMenuTest, ImportAsksFirstAndRefusesTextThatIsNoGame) {
  const auto filesBefore = platform.files.files;
  platform.clipboard = "eggs, flour, butter";
  Play(R"(
    press title/slot[0]/settings
    press title/import
    expect text Are you sure?
    press title/import
    expect text Nothing was imported
    press title/saveFileSettingsPanel/close
    press title/slot[1]/settings
    expect no text Nothing was imported)");
  EXPECT_EQ(platform.files.files, filesBefore);
}

TEST_F(TitleMenuTest, ASlotThatCannotBeReadIsNeverOfferedAsANewGame) {
  const std::string good = DocumentOf(1);
  const std::string race = Concat("\"", SaveFile::Instance->characterRoster[0]->characterRaceID, "\"");
  BytesOf(FileOf(2)) = "scribbles";
  Store(FileOf(3), Replaced(good, race, "\"teapotkin\""));
  Store(FileOf(4), Replaced(good, "roster", "rooster"));
  Store(FileOf(5), Replaced(good, " versionnumber=\"1\"", " versionnumber=\"0\""));
  const auto filesBefore = platform.files.files;
  BackToSlots();
  Play(R"(
    expect no text New game
    expect text cannot be read
    press title/slot[2]/open
    expect menu TitleMenu
    expect text could not be opened
    press saveNotices/close
    press title/slot[1]/settings
    press title/export
    expect text could not be copied
    press title/import
    expect text Are you sure?)");
  for (const auto& [path, bytes] : filesBefore) EXPECT_EQ(platform.files.files[path], bytes) << path;
}

TEST_F(TitleMenuTest, ADamagedSlotShowsAndOpensItsBackupAndSaysSo) {
  Store(SaveManager::GetBackupSaveFile(FileOf(1)), DocumentOf(1));
  Store(FileOf(1), Replaced(DocumentOf(1), "roster", "rooster"));
  BackToSlots();
  Play("expect text <b>Inkblots\npress title/slot[0]/open\nexpect menu HomeMenu\nexpect text the one before it");
}

TEST_F(TitleMenuTest, DeletingTakesAConfirmation) {
  Play(R"(
    press title/delete
    press title/slot[1]/open
    expect hidden title/deleteConfirmationPanel
    press title/slot[0]/open
    press title/keep
    expect text Inkblots
    press title/slot[0]/open
    press title/yes
    expect no text Inkblots)");
  EXPECT_FALSE(SaveManager::Instance->HasSaveFile(1));
}

TEST_F(TitleMenuTest, SaveAndLeaveStaysInTheGameUntilTheWriteSucceeds) {
  Play("allow Could not save\npress title/slot[0]/open\npress overview/mainButton\npress overview/leave");
  SaveFile::Instance->guildName = "Second Wind";
  platform.files.LeaveFreeSpace(10);
  Play("press quitPrompt/save\nexpect menu HomeMenu\nexpect text could not be saved");
  platform.files.Repair();
  Play(R"(
    press overview/leave
    press quitPrompt/save
    expect menu TitleMenu
    expect no text could not be saved
    press title/titlePanel
    expect text Second Wind)");
}

}  // namespace
}  // namespace qm
