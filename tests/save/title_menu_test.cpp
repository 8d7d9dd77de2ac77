/*
 * Plays short scripts of presses and expectations on the title menu and its save slots, then
 * checks the outcome in the platform's file map, the clipboard and the live game. Each test starts
 * from a fresh fixture that has already saved a game in slot 1 and shows the slots. Steps run in
 * order through Play, while the C++ between them changes SaveFile::Instance, SaveManager::Instance
 * or the platform to set up the next step. Tests that loop must end each round back on the slots,
 * because the next round starts by pressing one.
 */
#include <functional>

#include "characters/character.h"
#include "engine/core/strings.h"
#include "engine/platform/content_folders.h"
#include "engine/storage/disk_file_system.h"
#include "engine/storage/save_store.h"
#include "guild/achievements/achievement_manager.h"
#include "save/document_limits.h"
#include "save/save_file.h"
#include "save/save_manager.h"
#include "support/game_test.h"

namespace qm {
namespace {

// Slots count from one in the helpers but from zero in scripts, so on the first page title/slot[0]
// is FileOf(1) and title/slot[1] is FileOf(2).
class TitleMenuTest : public GameTest {
 protected:
  /// Leaves a saved game in the first slot, and the slots on the screen.
  TitleMenuTest() {
    Play("fixture mid-game");
    // Set before the save so that it reaches the file. The tag in the name lets later tests check
    // that it is shown and carried over as plain text.
    SaveFile::Instance->guildName = "<b>Inkblots";
    Play("fixture save");
    BackToSlots();
  }

  void BackToSlots() { Play("menu TitleMenu\npress title/titlePanel"); }
  static std::string FileOf(int slot) { return SaveManager::Instance->GetSpecificSaveFile(slot); }
  static std::string DocumentOf(int slot) { return SaveManager::GetFileData(FileOf(slot)); }
  // A reference into the platform's file map, so assigning to it replaces the bytes directly
  // without going through SaveStore as Store does.
  std::string& BytesOf(const std::string& file) { return platform.files.files[SaveManager::GetFullPath(file)]; }
  static void Store(const std::string& file, std::string document) {
    SaveStore::Current().Save(file, SaveFileNames::kDataKey, std::move(document));
    SaveStore::Current().StoreCachedFile(file, "");
  }
};

TEST_F(TitleMenuTest, ClosingTheWindowSavesOnlyWithAutosaveOn) {
  // False must come first: a round with autosave on leaves "Latecomers" in the file, and a later
  // round with it off would then find the name there.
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
  // Kept as a plain number, since the restart in the script reloads the game before the sizes are
  // compared.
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
    // Taken out before saving, so that in the round with clearedTheMists set only opening the game
    // can bring the achievement back.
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
  // The previous page, seen from the first one, has slot 50 at index 4. That slot is empty, so
  // export is hidden and one press of import is enough.
  EXPECT_EQ(SaveManager::Instance->currentSaveFileNumber, 50);
  EXPECT_EQ(DocumentOf(50), DocumentOf(1));
  EXPECT_EQ(SaveFile::Instance->guildName, "<b>Inkblots");
}

TEST_F(TitleMenuTest, ImportAsksFirstAndRefusesTextThatIsNoGame) {
  // A copy of the whole map, so the comparison at the end catches a file that was added or removed
  // as well as one that changed.
  const auto filesBefore = platform.files.files;
  platform.clipboard = "eggs, flour, butter";
  // Slot 1 holds a game, so the first press of import only asks and the second one reads the
  // clipboard. The refusal must not still show when another slot's settings open.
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
  // Slots 2 to 5 are each spoiled in another way: raw bytes, an unknown race, a misspelt name in
  // the document and a version number of 0. With slot 1 intact no slot on the page is empty, so
  // "New game" could appear only if a spoiled one were taken for empty.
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
  // Compares only the files that existed before, so new ones are allowed.
  for (const auto& [path, bytes] : filesBefore) EXPECT_EQ(platform.files.files[path], bytes) << path;
}

TEST_F(TitleMenuTest, ADamagedSlotShowsAndOpensItsBackupAndSaysSo) {
  // The backup is written first, because the next line damages the document it is copied from.
  Store(SaveManager::GetBackupSaveFile(FileOf(1)), DocumentOf(1));
  Store(FileOf(1), Replaced(DocumentOf(1), "roster", "rooster"));
  BackToSlots();
  Play("expect text <b>Inkblots\npress title/slot[0]/open\nexpect menu HomeMenu\nexpect text the one before it");
}

TEST_F(TitleMenuTest, DeletingTakesAConfirmation) {
  // Slot 2 is empty and brings up no confirmation. Deleting stays switched on after "keep", so
  // opening slot 1 again asks again without another press of title/delete.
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
  // Too little room for the save, so the first attempt fails and the new name exists only in
  // memory. Finding it on the slot after the repair shows that the second attempt wrote it.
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

TEST_F(TitleMenuTest, AnImportThatTakesNothingSaysWhy) {
  const auto fromGallery = [this](std::string_view file) {
    // The file is read when the case runs, not when the table is built, so each case fills the
    // clipboard just before its own import.
    return [this, file] {
      platform.clipboard = DiskFileSystem().Read(ContentFolder().parent_path() / "tests/gallery/clipboard" / file);
    };
  };
  // Exports the good game of slot 1, so that the lowered limit or the full disk is the only reason
  // left to refuse it.
  const auto slotOne = [] { SaveManager::Instance->ExportToClipboard(FileOf(1)); };
  const struct {
    const char* what;
    std::function<void()> prepare;
    const char* told;
  } cases[] = {
      {"text that is no game", [this] { platform.clipboard = "eggs, flour, butter"; }, "Is the whole of an exported"},
      {"a game of an older version", fromGallery("older-version.txt"), "of an older version"},
      {"a member without a name", fromGallery("nameless-member.txt"), "what the game itself never makes"},
      {"a game in another encoding", fromGallery("windows-1252.txt"), "an encoding that the game does not read"},
      {"a game too large to grow",
       [&] {
         slotOne();
         SaveManager::Instance->largestImportedGame = 1000;
       },
       "The game is too large"},
      {"a disk without room",
       [&] {
         slotOne();
         platform.files.LeaveFreeSpace(0);
       },
       "Its file could not be written"},
  };
  const auto filesBefore = platform.files.files;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    Play("press title/slot[1]/settings");
    test.prepare();
    Play(Concat("press title/import\nexpect text ", test.told));
    // Limit and disk are restored after every case, or the next one could be refused for the wrong
    // reason.
    SaveManager::Instance->largestImportedGame = DocumentLimits::kLargestImportedGame;
    platform.files.Repair();
    Play("press title/saveFileSettingsPanel/close");
  }
  EXPECT_EQ(platform.files.files, filesBefore);
}

TEST_F(TitleMenuTest, ASaveThatIsRefusedOrFailsSaysWhy) {
  const struct {
    const char* what;
    std::function<void()> spoil;
    const char* told;
  } cases[] = {
      {"a disk without room", [this] { platform.files.LeaveFreeSpace(10); }, "Check that the disk has room"},
      {"a list past what loads",
       [] {
         // The <= adds one entry more than both limits together: with limits of 3 and 2 it would
         // add t0 to t5, six entries, which is too many even for a list that began empty.
         for (std::size_t entry = 0; entry <= DocumentLimits::kMostOfAnyOtherList + DocumentLimits::kMostThatPlayAdds;
              ++entry) {
           SaveFile::Instance->tutorialsSeen.push_back(fmt::format("t{}", entry));
         }
       },
       "could not be opened again"},
      {"a game past what a save holds", [] { SaveManager::Instance->largestDocument = 1000; },
       "grown larger than a save can hold"},
  };
  Play("allow Could not save\nallow The game was not saved");
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    const std::string saved = DocumentOf(1);
    // Opening the slot again loads the saved game, which drops what the previous case left in
    // memory, such as the overlong list.
    Play("press title/slot[0]/open\nuntil menu HomeMenu\npress overview/mainButton\npress overview/leave");
    // Spoiled only once the quit prompt is up, so that opening the game is not affected and the
    // save is what fails.
    test.spoil();
    Play(Concat("press quitPrompt/save\nexpect menu HomeMenu\nexpect text ", test.told));
    // A save that fails must leave the earlier document in place.
    EXPECT_EQ(DocumentOf(1), saved);
    SaveManager::Instance->largestDocument = DocumentLimits::kLargestDocument;
    platform.files.Repair();
    Play("press saveNotices/close\nmenu TitleMenu\npress title/titlePanel");
  }
}

TEST_F(TitleMenuTest, ASettingThatCannotBeWrittenSaysItWasTheSettings) {
  // No game is open here, so the failed write is that of the option just pressed, and the notice
  // must name the settings and not the game.
  platform.files.LeaveFreeSpace(0);
  Play(R"(
    allow Could not save
    press title/options
    press options/autosaveOption/buttonBackground
    expect text Your settings could not be saved
    expect no text The game could not be saved)");
}

}  // namespace
}  // namespace qm
