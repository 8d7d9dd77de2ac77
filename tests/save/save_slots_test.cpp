/*
 * Checks the life of a save slot: saving with a backup, falling back to it, keeping unreadable
 * files aside, autosaving, and moving games through the clipboard. Most tests prepare the slot's
 * files in a fake file system, run one operation, then compare the files and the guild name that
 * loads; each game gets its own guild name for that. Several prove that the title screen, the
 * load, the export and the import reach the same verdict on a document. The later ones hold the
 * size limits to their promise that an accepted game can grow, be saved and be opened again.
 */
#include <gmock/gmock.h>

#include <limits>
#include <sstream>

#include "characters/character_maker.h"
#include "characters/definitions/race_info.h"
#include "characters/definitions/stat_database.h"
#include "dungeons/expeditions/expedition.h"
#include "engine/data/definitions.h"
#include "frame/menu_info.h"
#include "frame/menu_manager.h"
#include "guild/achievements/achievement_manager.h"
#include "guild/guild_manager.h"
#include "items/equip_item_info.h"
#include "items/equip_item_object.h"
#include "items/equip_maker.h"
#include "items/equip_rarity.h"
#include "items/item_database.h"
#include "save/clipboard_text.h"
#include "save/document_limits.h"
#include "save/save_fixture.h"
#include "save/tally.h"
#include "save/ui/slot_header.h"
#include "support/captured_log.h"
#include "support/mid_game.h"
#include "support/rules_world.h"

namespace qm {
namespace {

struct SaveSlotsTest : SaveFixture {
  // Counts the outcome signals, so that tests can check what was reported as well as what the
  // files hold.
  SaveSlotsTest() {
    Saves().saved.Connect(Saves(), [this] { ++timesSaved; });
    Saves().saveFailed.Connect(Saves(), [this](SaveManager::SaveFailure failure) {
      ++timesFailed;
      failures.push_back(failure);
    });
  }

  /// A document that parses, and fails only when nearly all of it has been read.
  static std::string Unloadable() {
    // The added element repeats the key godlife, which the document's gods already use, so the
    // load fails on a duplicate after the roster and inventory have been read.
    return Replaced(HandWritten("current.xml"), "</gods>", "<dungeondata dictionarykey='godlife'/></gods>");
  }

  /// Imports the document into a slot that holds a game of its own, which a refused import leaves as it was.
  SaveManager::ImportResult ImportOverAGame(std::string_view document) {
    // Starts from an empty disk holding the one game, so that a refusal can be judged by comparing
    // the complete set of files.
    platform.files.files.clear();
    SaveAs("mine");
    const auto before = platform.files.files;
    platform.clipboard = RunCompression(document);
    const SaveManager::ImportResult result = Saves().ImportFromClipboard(1);
    if (result != SaveManager::ImportResult::Imported) {
      EXPECT_EQ(platform.files.files, before);
    }
    return result;
  }

  static bool Imports(int slot) { return Saves().ImportFromClipboard(slot) == SaveManager::ImportResult::Imported; }

  int timesSaved = 0;
  int timesFailed = 0;
  std::vector<SaveManager::SaveFailure> failures;
};

TEST_F(SaveSlotsTest, TheBackupIsOneSaveOlderAndDeletingTakesBoth) {
  ASSERT_TRUE(SaveAs("first"));
  // The first save has no older file to keep, so no backup exists until the second.
  EXPECT_EQ(platform.files.files.size(), 1u);
  ASSERT_TRUE(SaveAs("second"));
  EXPECT_EQ(Saves().LoadGame(), SaveManager::LoadedFrom::SlotFile);
  EXPECT_EQ(Save().guildName, "second");
  // The quotes in the pattern make it match the guild name as a whole attribute value.
  EXPECT_THAT(Saves().GetFileData(kBackupFile), testing::HasSubstr("\"first\""));
  EXPECT_EQ(timesSaved, 2);

  Saves().DeleteSave(1);
  EXPECT_FALSE(Saves().HasSaveFile(1));
  EXPECT_EQ(Saves().GetLoadDataDoc(kSlotFile), nullptr);
}

TEST_F(SaveSlotsTest, WhicheverFileOperationFailsTheSlotLoadsAsTheOldGameOrTheNew) {
  // Each start leaves "old" as the game that loads, either from the slot file or, where that is
  // absent or damaged, from the backup. The game named "lost" is the one whose file is then
  // spoiled.
  const std::pair<const char*, std::function<void()>> starts[] = {
      {"a file alone", [] { SaveAs("old"); }},
      {"a file and a backup", [] { SaveAs("older"), SaveAs("old"); }},
      {"a backup alone", [] { SaveAs("old"), SaveStore::Current().MoveFile(kSlotFile, kBackupFile); }},
      {"a file cut short", [this] { SaveAs("old"), SaveAs("lost"), BytesOf(kSlotFile).resize(100); }},
      {"a file that does not load", [] { SaveAs("old"), SaveAs("lost"), Plant(kSlotFile, Unloadable()); }},
  };
  CapturedLog log;
  for (const auto& [start, prepare] : starts) {
    for (const bool killed : {false, true}) {
      bool written = false;
      // Lets one more file operation pass in each round until the save gets through, so the fault
      // strikes after each step in turn. The limit of ten stops the loop if a save never succeeds.
      for (int operation = 0; !written; ++operation) {
        SCOPED_TRACE(fmt::format("{}, {} at operation {}", start, killed ? "killed" : "failing", operation));
        ASSERT_LT(operation, 10);
        platform.files.files.clear();
        prepare();
        // Loading also opens the game that the next save replaces, so this check is part of the
        // setup as well.
        ASSERT_EQ(LoadedGuildName(), "old");

        // A failing operation is one the save can react to, while a kill throws ProcessKilled and
        // leaves the files as they were at that moment.
        killed ? platform.files.KillAfter(operation) : platform.files.FailAfter(operation);
        try {
          written = SaveAs("new");
        } catch (const ProcessKilled&) {
        }
        platform.files.Repair();
        // Success with the fault set at operation 0 would mean that the save touched no file
        // operation the fake can break, and the sweep would prove nothing.
        ASSERT_FALSE(written && operation == 0) << "no fault was injected";

        // A save that reported success must load as "new". One that failed or was killed may load
        // as either game, since the fault may strike after the new file is in place.
        EXPECT_THAT(LoadedGuildName(), testing::AnyOf("new", written ? "new" : "old"));
        if (written) {
          EXPECT_THAT(Saves().GetFileData(kBackupFile), testing::HasSubstr("\"old\""));
        }
        // Whatever the fault left behind must not stop the next save from working.
        ASSERT_TRUE(SaveAs("later"));
        EXPECT_EQ(LoadedGuildName(), "later");
      }
    }
  }
}

TEST_F(SaveSlotsTest, AFullDiskIsReportedAndLosesNothing) {
  SaveAs("older");
  SaveAs("old");
  const auto before = platform.files.files;
  // Fifty bytes cannot hold a save, so the writes fail for lack of space.
  platform.files.LeaveFreeSpace(50);
  CapturedLog log;
  EXPECT_FALSE(SaveAs("new"));
  EXPECT_FALSE(Saves().SaveOptions());
  // The game and the options each report their own failure; the two successes counted are the
  // saves made before the disk filled.
  EXPECT_EQ(timesFailed, 2);
  EXPECT_EQ(timesSaved, 2);
  EXPECT_EQ(platform.files.files, before);

  platform.files.Repair();
  // The name "new" was set before the failed attempt and is still in the open game, so a plain
  // save is enough to store it.
  EXPECT_TRUE(Saves().SaveGame());
  EXPECT_EQ(LoadedGuildName(), "new");
}

TEST_F(SaveSlotsTest, ASlotWithNothingThatLoadsOpensNoGameAndIsLeftAlone) {
  // The slot file parses but does not load, and the backup does not even parse, so there is
  // nothing to fall back to.
  Plant(kSlotFile, Unloadable());
  Plant(kBackupFile, "<root");
  const auto before = platform.files.files;
  EXPECT_THROW(Saves().LoadGame(), Error);
  EXPECT_TRUE(Save().characterRoster.empty());
  // The failed load left no game open. A save now would put an empty game over files that might
  // still be recovered by hand, so it is refused.
  EXPECT_FALSE(Saves().SaveGame());
  EXPECT_TRUE(Saves().HasSaveFile(1));
  EXPECT_EQ(platform.files.files, before);
}

TEST_F(SaveSlotsTest, AFileThatCouldNotBeReadIsKeptBesideTheSlotUntilTheSlotIsDeleted) {
  // The first two spoil the file as the store sees it; the third is whole to the store, and only
  // its document fails.
  const std::pair<const char*, std::function<void()>> damages[] = {
      {"one bit flipped", [this] { BytesOf(kSlotFile)[BytesOf(kSlotFile).size() / 2] ^= 8; }},
      {"cut short", [this] { BytesOf(kSlotFile).resize(100); }},
      {"a document that does not load", [] { Plant(kSlotFile, Unloadable()); }},
  };
  for (const auto& [damage, apply] : damages) {
    SCOPED_TRACE(damage);
    platform.files.files.clear();
    SaveAs("older");
    SaveAs("newer");
    apply();
    const std::string unreadable = BytesOf(kSlotFile);
    // Walks through one recovery. The backup "older" opens, and the next save moves the damaged
    // file aside, writes "latest" and leaves "older" as the backup. The save after that finds a
    // good slot file, so "latest" becomes the backup and nothing more is set aside.
    ASSERT_EQ(Saves().LoadGame(), SaveManager::LoadedFrom::Backup);
    ASSERT_TRUE(SaveAs("latest"));
    EXPECT_EQ(BytesOf("SaveFile1v1_unreadable.es3"), unreadable);
    EXPECT_EQ(LoadedGuildName(), "latest");
    EXPECT_THAT(Saves().GetFileData(kBackupFile), testing::HasSubstr("\"older\""));
    ASSERT_TRUE(SaveAs("later still"));
    EXPECT_EQ(BytesOf("SaveFile1v1_unreadable.es3"), unreadable) << "a good file is saved over as ever";
    EXPECT_THAT(Saves().GetFileData(kBackupFile), testing::HasSubstr("\"latest\""));

    // Damages the slot a second time, now replacing it by an import rather than a save; both have
    // to keep the unreadable file, here under the next number.
    apply();
    const std::string secondUnreadable = BytesOf(kSlotFile);
    ASSERT_EQ(Saves().LoadGame(), SaveManager::LoadedFrom::Backup);
    platform.clipboard = RunCompression(HandWritten("current.xml"));
    ASSERT_TRUE(Imports(1));
    EXPECT_EQ(BytesOf("SaveFile1v1_unreadable.es3"), unreadable) << "no kept file is replaced";
    EXPECT_EQ(BytesOf("SaveFile1v1_unreadable2.es3"), secondUnreadable);
    EXPECT_EQ(Saves().GetSetAsideFiles(kSlotFile).size(), 2u);

    // Deleting the slot takes the backup and both kept files with it, so the disk ends up empty.
    Saves().DeleteSave(1);
    EXPECT_TRUE(platform.files.files.empty());
  }
}

TEST_F(SaveSlotsTest, ADamagedSaveLeftBetweenItsRenamesIsKeptAsWell) {
  SaveAs("older");
  SaveAs("newer");
  // A save that was killed once the file had gone to the backup, and whose new bytes were then damaged.
  SaveStore::Current().MoveFile(kSlotFile, kBackupFile);
  // The bytes of a good file with one bit flipped stand in for the new save, written to the
  // temporary name but not yet renamed.
  std::string damaged = BytesOf(kBackupFile);
  damaged[damaged.size() / 2] ^= 8;
  // Put straight into the fake file system, because the store writes this name only in the middle
  // of a save.
  platform.files.files[FileSystem::TemporaryFor(SaveStore::Current().FullPath(kSlotFile))] = damaged;

  ASSERT_EQ(Saves().LoadGame(), SaveManager::LoadedFrom::Backup);
  ASSERT_TRUE(SaveAs("latest"));
  // The slot file itself was absent, so the bytes kept aside must have come from the temporary
  // file.
  EXPECT_EQ(BytesOf("SaveFile1v1_unreadable.es3"), damaged);
  EXPECT_THAT(Saves().GetFileData(kBackupFile), testing::HasSubstr("\"newer\""));
  EXPECT_EQ(LoadedGuildName(), "latest");
}

TEST_F(SaveSlotsTest, KeptFilesAreNumberedByAgeAndAllGoWithTheirSlot) {
  SaveAs("older");
  SaveAs("newer");
  // The first two belong to slot 1. The third belongs to slot 10, whose name merely starts alike,
  // and the last has a leading zero, which the game does not write in its numbers.
  for (const char* kept : {"SaveFile1v1_unreadable2.es3", "SaveFile1v1_unreadable3.es3", "SaveFile10v1_unreadable.es3",
                           "SaveFile1v1_unreadable03.es3"}) {
    Plant(kept, "<root");
  }
  BytesOf(kSlotFile).resize(100);
  ASSERT_EQ(Saves().LoadGame(), SaveManager::LoadedFrom::Backup);
  const std::string unreadable = BytesOf(kSlotFile);
  ASSERT_TRUE(SaveAs("latest"));
  // The next number follows the highest, 3, although the unnumbered name is free. Filling the gap
  // would make the newest file look like the oldest.
  EXPECT_EQ(BytesOf("SaveFile1v1_unreadable4.es3"), unreadable) << "the player took the first away";

  Saves().DeleteSave(1);
  std::vector<std::string> left;
  for (const auto& [path, bytes] : platform.files.files) left.push_back(path.filename().string());
  // Deleting slot 1 must match whole names: it leaves the file of slot 10 and the one with the
  // leading zero alone.
  EXPECT_THAT(left, testing::UnorderedElementsAre("SaveFile10v1_unreadable.es3", "SaveFile1v1_unreadable03.es3"));
}

TEST_F(SaveSlotsTest, KeptFilesAreNeverWrittenOverHoweverLargeTheirNumbers) {
  // Each case names the files already kept and the two names that must follow. One past 2147483647
  // needs more than 32 bits, and twenty nines are past 64 bits, so the numbers have to be compared
  // and raised as digits. The planted 5 in the last case shows that order goes by size and not by
  // text, where 5 would come last.
  const struct {
    const char* what;
    std::vector<std::string> planted;
    std::string next, after;
  } cases[] = {
      {"none yet", {}, "SaveFile1v1_unreadable.es3", "SaveFile1v1_unreadable2.es3"},
      {"the largest 32-bit number",
       {"SaveFile1v1_unreadable2147483647.es3"},
       "SaveFile1v1_unreadable2147483648.es3",
       "SaveFile1v1_unreadable2147483649.es3"},
      {"past any 64-bit number",
       {"SaveFile1v1_unreadable5.es3", "SaveFile1v1_unreadable99999999999999999999.es3"},
       "SaveFile1v1_unreadable100000000000000000000.es3",
       "SaveFile1v1_unreadable100000000000000000001.es3"},
  };
  CapturedLog log;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    platform.files.files.clear();
    SaveAs("older");
    for (const std::string& kept : test.planted) Plant(kept, "<root");
    std::vector<std::string> damaged;
    for (const std::string& expected : {test.next, test.after}) {
      SaveAs(fmt::format("damaged {}", damaged.size()));
      // Cuts to 100 bytes in the first round and 101 in the second, so the two kept files differ
      // and a swap or an overwrite is noticed.
      BytesOf(kSlotFile).resize(100 + damaged.size());
      damaged.push_back(BytesOf(kSlotFile));
      ASSERT_EQ(Saves().LoadGame(), SaveManager::LoadedFrom::Backup);
      ASSERT_TRUE(SaveAs("latest"));
      // Checked before BytesOf is called below, since that lookup throws when the file is not
      // there.
      ASSERT_TRUE(platform.files.files.contains(SaveStore::Current().FullPath(expected))) << expected;
    }
    EXPECT_EQ(BytesOf(test.next), damaged[0]);
    EXPECT_EQ(BytesOf(test.after), damaged[1]);
    EXPECT_EQ(Saves().GetSetAsideFiles(kSlotFile).size(), test.planted.size() + 2);
    // The list runs from oldest to newest, even when the numbers have twenty digits or more.
    EXPECT_EQ(Saves().GetSetAsideFiles(kSlotFile).back(), test.after) << "the newest is the last";
  }
}

TEST_F(SaveSlotsTest, AKeptFileGoesBackIntoItsPlaceWhenTheSaveAfterItFails) {
  SaveAs("older");
  SaveAs("newer");
  // Makes the slot file unreadable, so that the coming save has to set it aside before writing.
  BytesOf(kSlotFile).resize(100);
  ASSERT_EQ(Saves().LoadGame(), SaveManager::LoadedFrom::Backup);
  const auto before = platform.files.files;
  platform.files.LeaveFreeSpace(50);
  CapturedLog log;
  EXPECT_FALSE(SaveAs("new"));
  // The damaged file must be back under the slot's own name, with no copy left under the kept
  // name, so that a failed save leaves no trace.
  EXPECT_EQ(platform.files.files, before);
}

TEST_F(SaveSlotsTest, ExpeditionsThatCameHomeWhileTheGameWasClosedAreFinished) {
  Plant(kSlotFile, HandWritten("current.xml"));
  // No frame is advanced after the load, so the load itself has to finish the expedition whose
  // time ran out.
  Saves().LoadGame();
  EXPECT_TRUE(Save().expeditions.at(0)->finished);
}

TEST_F(SaveSlotsTest, AutosavesEveryFiveMinutesOfAnOpenGameWhereSavingIsAllowed) {
  platform.frameSeconds = 0.25f;
  MenuManager& menus = *MenuManager::Instance;
  menus.inASaveFile = false;
  // Time without an open game does not count, otherwise the next few seconds of play would already
  // trigger a save.
  Advance(301);
  menus.inASaveFile = true;
  Advance(299);
  Save().autosaveOption = false;
  // With the option off, passing 300 seconds saves nothing. Once it is on again, two more seconds
  // bring the counted time to at least 301 and the save follows.
  Advance(5);
  EXPECT_EQ(timesSaved, 0);
  Save().autosaveOption = true;
  Advance(2);
  EXPECT_EQ(timesSaved, 1);

  MenuInfo dungeon;
  dungeon.canSaveInMenu = false;
  // A menu that forbids saving also holds back the count: after 300 seconds in it and 290 outside,
  // no second save has been made or tried.
  menus.currentMenu = &dungeon;
  Advance(300);
  // Cleared before the local menu object goes out of scope, since the manager holds only a pointer
  // to it.
  menus.currentMenu = nullptr;
  Advance(290);
  EXPECT_EQ(timesSaved + timesFailed, 1);
}

TEST_F(SaveSlotsTest, AnExportedGameImportsIntoAnotherSlotAndKeepsWhatWasThereAsTheBackup) {
  SaveAs("travelling");
  SaveAs("lost");
  // Slot 1 now has a file that does not load and "travelling" as its backup, so the export has to
  // take the backup.
  Plant(kSlotFile, Unloadable());
  Saves().SetSaveFileNumber(2);
  SaveAs("resident");

  Saves().ExportToClipboard(kSlotFile);
  // Adds a line break in the middle and white space around the text, as happens when it is pasted
  // through other programs; the import has to ignore both.
  platform.clipboard = " " + platform.clipboard.insert(41, "\r\n") + "\n";
  ASSERT_TRUE(Imports(2));
  EXPECT_EQ(Save().guildName, "resident") << "the open game is not disturbed";
  EXPECT_EQ(Saves().GetFileData("SaveFile2v1.es3"), Saves().GetFileData(kBackupFile));
  // The game that lived in slot 2 had a good file, so it becomes the backup there.
  EXPECT_THAT(Saves().GetFileData("SaveFile2v1_bak.es3"), testing::HasSubstr("\"resident\""));

  // Slot 1 still holds the unloadable file. Importing over it must leave the good backup in place
  // instead of rotating the bad file into it.
  ASSERT_TRUE(Imports(1));
  EXPECT_TRUE(Saves().WouldLoad(Saves().GetFileData(kBackupFile))) << "a bad file never replaces the backup";
}

TEST_F(SaveSlotsTest, AnImportThatIsNotAGameChangesNothing) {
  SaveAs("mine");
  const auto before = platform.files.files;
  const std::string good = RunCompression(HandWritten("current.xml"));
  // The texts fail at different stages: nothing there, no valid encoding, no compressed data,
  // compressed data cut short, no XML, an empty root, and a document that fails late in the load.
  for (const std::string& text :
       {std::string(), std::string("my shopping list!"), std::string("aGVsbG8="), good.substr(0, good.size() - 8),
        RunCompression("not XML"), RunCompression("<root/>"), RunCompression(Unloadable())}) {
    platform.clipboard = text;
    EXPECT_FALSE(Imports(1)) << text;
  }
  EXPECT_EQ(platform.files.files, before);

  platform.clipboard = "untouched";
  // There is no slot 9. The export throws before it touches the clipboard, so the player keeps
  // what was copied there.
  EXPECT_THROW(Saves().ExportToClipboard("SaveFile9v1.es3"), Error);
  EXPECT_EQ(platform.clipboard, "untouched");
}

/// Members beyond the two of the hand-written game, each with an id of its own.
std::string MoreMembers(int count) {
  std::string members;
  // Ids start at 10 to stay clear of the hand-written members, whose ids are 4 and 1.
  for (int id = 10; id < 10 + count; ++id) {
    members += fmt::format(R"(<character charactername="M{}" characterid="{}" racename="waykin" />)", id, id);
  }
  return members;
}

std::string Repeated(std::string_view text, int times) {
  std::string repeated;
  for (int time = 0; time < times; ++time) repeated += text;
  return repeated;
}

TEST_F(SaveSlotsTest, AnImportOrASlotBeyondWhatTheGameCanMakeIsRefusedAndTheTitleAgrees) {
  const std::string game = HandWritten("current.xml");
  const auto with = [&game](std::string_view from, std::string_view to) { return Replaced(game, from, to); };
  const std::string roster = "</roster>";
  const std::string tutorials = "<tutorialsseen>";
  const auto moreTutorials = [&](std::size_t count) {
    // The document already has one entry, so the list ends up with count + 1. That is why the
    // cases below subtract one to land exactly on a limit.
    return with(tutorials, tutorials + Repeated("<entry>tut4tavern</entry>", static_cast<int>(count)));
  };
  // An import brings at most the one limit; a slot's file also holds what the game has added since.
  constexpr std::size_t kImported = DocumentLimits::kMostOfAnyOtherList;
  constexpr std::size_t kKept = kImported + DocumentLimits::kMostThatPlayAdds;
  // "Imported" tells whether the clipboard accepts the document, "opens" whether a slot file
  // holding it loads. Imports are stricter: a member without a name or an overfull list of ids may
  // open from a slot and still be refused. Names are limited by letters and not bytes, so a guild
  // name of sixteen Japanese letters fits although it takes 48 bytes. A text split by CDATA counts
  // as one: 4000 and 97 make 4097, one past the limit of 4096.
  const struct {
    const char* what;
    std::string document;
    bool imported, opens;
  } cases[] = {
      {"a guild name of seventeen letters", with("Ink &amp; Quill", "羽根ペンの組合はいつも夜明け前に集"), false,
       false},
      {"a guild name of the limit", with("Ink &amp; Quill", "羽根ペンの組合はいつも夜明け前に"), true, true},
      {"a member's name of thirteen letters", with("\"Moss\"", "\"Mossbeard the\""), false, false},
      {"a member's name of the limit", with("\"Moss\"", "\"Mossbeard th\""), true, true},
      {"a member without a name", with("charactername=\"Moss\"", "CharacterName=\"Moss\""), false, true},
      {"a member of an empty name", with("charactername=\"Moss\"", "charactername=\"\""), false, true},
      {"a guild without a name", with("guildname=\"Ink &amp; Quill\"", "guildname=\"\""), false, true},
      {"notes past the limit",
       with("charactername=\"Moss\"", "notes=\"" + std::string(1001, 'n') + "\" charactername=\"Moss\""), false, false},
      {"an id past any path",
       with("racename=\"waykin\" charactertype=\"1\"", "racename=\"" + std::string(4097, 'w') + "\""), false, false},
      {"a roster of the largest guild", with(roster, MoreMembers(18) + roster), true, true},
      {"a roster past the largest guild", with(roster, MoreMembers(19) + roster), false, false},
      {"a party of four",
       with("<entry>4</entry><entry>1</entry><entry>0</entry>",
            "<entry>4</entry><entry>1</entry><entry>0</entry><entry>0</entry>"),
       false, false},
      {"twelve parties", with("</partyloadouts>", Repeated("<partyloadout/>", 10) + "</partyloadouts>"), false, false},
      {"eleven utility packs",
       with("</utilityloadouts>\n  <dungeondata>",
            Repeated("<utilityloadouts/>", 10) + "</utilityloadouts>\n  <dungeondata>"),
       false, false},
      {"a utility pack of six", with("</utilityitems>", Repeated("<null isnull=\"True\"/>", 5) + "</utilityitems>"),
       false, false},
      {"an expedition of ten", with("<partyCharacterIDs>", "<partyCharacterIDs>" + Repeated("<entry>0</entry>", 7)),
       false, false},
      {"a list of ids as full as an import may bring", moreTutorials(kImported - 1), true, true},
      {"a list of ids past what an import may bring", moreTutorials(kImported), false, true},
      {"a list of ids as full as a slot holds", moreTutorials(kKept - 1), false, true},
      {"a list of ids past what a slot holds", moreTutorials(kKept), false, false},
      {"an id in two pieces past any path",
       with("<entry>tut4tavern</entry>",
            "<entry>" + std::string(4000, 't') + "<![CDATA[" + std::string(97, 't') + "]]></entry>"),
       false, false},
  };
  // Names drawn at random need short texts here, or the length limits would refuse them for the
  // wrong reason.
  GiveRandomNamesTexts();
  CapturedLog log;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    // A pattern that no longer occurs in the hand-written document would leave it unchanged, and
    // the case would then test nothing.
    ASSERT_NE(test.document, game);
    platform.files.files.clear();
    SaveAs("mine");
    platform.clipboard = RunCompression(test.document);
    EXPECT_EQ(Saves().ImportFromClipboard(1),
              test.imported ? SaveManager::ImportResult::Imported : SaveManager::ImportResult::BeyondTheGame);
    EXPECT_EQ(SlotHeader::Read(1).state, SlotHeader::State::Readable);
    // The old game still loads exactly when the import was refused.
    EXPECT_EQ(LoadedGuildName() == "mine", !test.imported);

    platform.files.files.clear();
    SaveAs("mine");
    // Copies the slot's game into the backup and then plants the document as the slot file, so
    // that "mine" can come only from the backup.
    Plant(kBackupFile, Saves().GetFileData(kSlotFile));
    Plant(kSlotFile, test.document);
    // The title must name the game that the load further down really opens, or the player would
    // pick one game and get another.
    EXPECT_EQ(SlotHeader::Read(1).saveInfo.find("mine") == std::string::npos, test.opens)
        << "the title shows the backup";
    EXPECT_EQ(Saves().LoadGame(), test.opens ? SaveManager::LoadedFrom::SlotFile : SaveManager::LoadedFrom::Backup);
  }
}

TEST(SaveRoomTest, WhatTheGameAddsToAListInPlayAlwaysFitsWhatASlotHolds) {
  // Each list grows by ids of the content, each once, and a slot's limit leaves room for every id of any kind.
  const RulesWorld world;
  // Guards against content that failed to load, with which the next check would pass trivially.
  EXPECT_GT(Definitions::Current().MostOfAKind(), 100u);
  EXPECT_LE(Definitions::Current().MostOfAKind(), DocumentLimits::kMostThatPlayAdds);
}

TEST(SaveRoomTest, TheLargestGameGrowsInPlayWithinTheRoomThatAnImportLeaves) {
  const RulesWorld world;
  BuildMidGame();
  const std::string largest = SaveManager::Instance->GetSaveData();
  const SaveManager& saves = *SaveManager::Instance;
  // Even the largest game the player makes, grown anew on top of an import, fits many times in the room left.
  EXPECT_LT(8 * largest.size(), saves.largestDocument - saves.largestImportedGame) << largest.size();
  EXPECT_LT(saves.largestImportedGame, saves.largestDocument);
}

/// The largest piece that the content can make, as a save writes it: every bonus that its kind can carry, each with a
/// roll of the most digits, the longest rarity, and plus levels and rerolls that no player reaches.
EquipPtr LargestPiece() {
  std::string rarity;
  for (const EquipRarity* step : EquipMaker::Instance->equipRarities) {
    // The longest id is sought because the save writes the rarity as text, so its length decides
    // the size.
    if (step->rarityID.size() > rarity.size()) rarity = step->rarityID;
  }
  // Writes the piece two levels deep with the indentation of a save, since at this depth the
  // leading spaces are part of the size.
  const auto bytes = [](const EquipItemObject& piece) {
    pugi::xml_document document;
    piece.SaveToXml(document.append_child("root").append_child("inventory"));
    std::ostringstream text;
    document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration);
    return text.str().size();
  };
  EquipPtr largest;
  for (const EquipItemInfo* kind : ItemDatabase::Instance->equipItemDatabaseList) {
    EquipPtr piece = EquipMaker::Instance->GenerateGenericSpecificEquip(*kind);
    piece->rarityID = rarity;
    piece->tier = kHighestTier;
    piece->plusModifier = piece->timesModsRerolled = std::numeric_limits<int>::max();
    // Keeps adding until no further bonus can go on the piece, so the loop ends once its kind is
    // exhausted.
    while (StatDatabase::Instance->AddBonusStatToEquip(*piece)) {
    }
    for (StatBonusOnItem& bonus : piece->bonusStatsOnEquip) bonus.statRoll = 0.5123457f;
    // Compares written sizes, and on a tie the earlier kind stays. The move empties the piece, so
    // it must not be used after this line.
    if (!largest || bytes(*piece) > bytes(*largest)) largest = std::move(piece);
  }
  return largest;
}

TEST(SaveRoomTest, AStorehouseAsFullAsPartiesFillItGrowsAnImportWithinTheRoomItLeaves) {
  const RulesWorld world;
  BuildMidGame();
  SaveFile& save = *SaveFile::Instance;
  const EquipPtr largest = LargestPiece();
  ASSERT_GE(largest->bonusStatsOnEquip.size(), 20u) << "every bonus";
  // Fills all slots of all members with the same shared piece, so the rest of the game is measured
  // at its heaviest too.
  for (const CharacterPtr& member : save.characterRoster) member->equippedEquipment.fill(largest);
  save.inventory.itemInventory.clear();
  // Measured with an empty storehouse. Two pieces are then added, and half of the growth is taken
  // as the size of one.
  const std::size_t rest = SaveManager::Instance->GetSaveData().size();
  save.inventory.AddItem(largest, 2);
  const std::size_t piece = (SaveManager::Instance->GetSaveData().size() - rest) / 2;

  // The largest import, its storehouse filled with the largest pieces, and the largest game grown anew many times.
  const std::size_t stored = DocumentLimits::kMostStoredItems * piece;
  // Adds up the worst case: the largest import, a full storehouse of the largest pieces and eight
  // times the rest of the game still stay below what a slot holds.
  EXPECT_LT(DocumentLimits::kLargestImportedGame + stored + 8 * rest, DocumentLimits::kLargestDocument)
      << piece << " bytes a piece, " << rest << " for the rest";
}

TEST_F(SaveSlotsTest, AnImportWithListsAtItsLimitStillSavesOnceTheGameHasAddedToThem) {
  const std::string game = HandWritten("current.xml");
  // The list holds as many as an import may bring, and none of them is an id that the game adds.
  const auto filled = [&game](std::string_view list) {
    const std::string opening = fmt::format("<{}>", list);
    const std::string closing = fmt::format("</{}>", list);
    // Replaces everything between the tags, including what the document already had, so the list
    // holds exactly the limit. The edit is made on a copy, because the lambda runs once for each
    // list.
    const std::size_t from = game.find(opening) + opening.size();
    std::string entries;
    for (std::size_t number = 0; number < DocumentLimits::kMostOfAnyOtherList; ++number) {
      entries += fmt::format("<entry>{}{}</entry>", list, number);
    }
    return std::string(game).replace(from, game.find(closing) - from, entries);
  };
  GiveRandomNamesTexts();
  CapturedLog log;
  for (const char* list : {"tutorialsseen", "achievementscompleted", "achievementsrewardsclaimed", "questsaccepted",
                           "questscompleted", "uniquelegendarycollection"}) {
    SCOPED_TRACE(list);
    ASSERT_EQ(ImportOverAGame(filled(list)), SaveManager::ImportResult::Imported);
    ASSERT_EQ(Saves().LoadGame(), SaveManager::LoadedFrom::SlotFile);
    MenuManager::Instance->inASaveFile = true;
    // Play adds its own: more than the import's limit allows, far less than the slot's.
    for (int more = 0; more < 100; ++more) {
      for (std::vector<std::string>* ids :
           {&Save().tutorialsSeen, &Save().achievementsCompleted, &Save().achievementsRewardsClaimed,
            &Save().questsAccepted, &Save().questsCompleted, &Save().uniqueLegendaryCollection}) {
        Tally::Note(*ids, fmt::format("played{}", more));
      }
    }
    // Saves and reopens three times, since a game that is accepted once but refused on the next
    // start would be lost to the player.
    for (int restart = 0; restart < 3; ++restart) {
      ASSERT_TRUE(SaveAs(fmt::format("after {}", restart)));
      ASSERT_EQ(Saves().LoadGame(), SaveManager::LoadedFrom::SlotFile);
      EXPECT_EQ(Save().guildName, fmt::format("after {}", restart));
    }
    MenuManager::Instance->inASaveFile = false;
  }
  EXPECT_EQ(timesFailed, 0);
}

TEST_F(SaveSlotsTest, AnExpeditionTakesAMemberOfTheRosterAndNoMemberGoesOnTwo) {
  const std::string game = HandWritten("current.xml");
  const auto away = [](std::string_view ids) {
    return fmt::format(
        R"(<expedition dungeonID="dungeon1" fullTime="600" finishTime="2030-05-31T12:10:00+00:00" finished="False"
           notificationid=""><partyCharacterIDs>{}</partyCharacterIDs></expedition>)",
        ids);
  };
  // An id that is not in the roster, or whose member is already away, becomes 0, and an expedition
  // left with only zeros is dropped. In "a member on two" the second party holds 0 and 4; 4 is
  // already on the first, so nobody is left and only the first remains.
  const struct {
    const char* what;
    std::string expeditions;
    std::vector<std::vector<int>> left;
  } cases[] = {
      {"members of the roster", away("<entry>4</entry><entry>0</entry>") + away("<entry>1</entry>"), {{4, 0}, {1}}},
      {"only strangers", away("<entry>99</entry><entry>-3</entry>") + away("<entry>4</entry>"), {{4}}},
      {"a member on two",
       away("<entry>4</entry><entry>1</entry>") + away("<entry>0</entry><entry>4</entry>"),
       {{4, 1}}},
      {"a member twice on one", away("<entry>4</entry><entry>4</entry><entry>7</entry>"), {{4, 0, 0}}},
      {"as many as the largest guild, of nobody", Repeated(away("<entry>0</entry>"), 20), {}},
  };
  CapturedLog log;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    // Cuts from the opening tag up to, but not including, the closing one, so the replacement
    // supplies just an opening tag.
    const std::string document = Replaced(
        game, game.substr(game.find("<expeditions>"), game.find("</expeditions>") - game.find("<expeditions>")),
        "<expeditions>" + test.expeditions);
    LoadText(document);
    std::vector<std::vector<int>> left;
    for (const auto& expedition : Save().expeditions) left.push_back(expedition->partyCharacterIDs);
    EXPECT_EQ(left, test.left);
  }
}

TEST_F(SaveSlotsTest, TheTitleTheLoadAndTheExportAgreeOnTheFileThatASlotOpens) {
  const std::string game = HandWritten("current.xml");
  const auto older = [&game](std::string_view stamp) { return Replaced(game, " versionnumber=\"1\"", stamp); };
  // A newer version number opens, while an older or absent one does not. The other rows fail in
  // loading, in the game's limits and in size.
  const struct {
    const char* what;
    std::string slotFile;
    bool opens;
  } cases[] = {
      {"a game of this version", game, true},
      {"a game of a newer version", older(" versionnumber=\"2\""), true},
      {"a game of an older version", older(" versionnumber=\"0\""), false},
      {"a game of no version", older(""), false},
      {"a game that fails as it is read", Unloadable(), false},
      {"a game beyond what the game makes", Replaced(game, "\"Moss\"", "\"Mossbeard the\""), false},
      {"a game larger than a save holds", game + std::string(64 << 10, ' '), false},
  };
  GiveRandomNamesTexts();
  // Lowers the limit to 65,536 bytes, so that the last case, with as many spaces after the game,
  // goes past it without a huge text.
  Saves().largestDocument = 64 << 10;
  CapturedLog log;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    platform.files.files.clear();
    SaveAs("the backup's");
    Plant(kBackupFile, Saves().GetFileData(kSlotFile));
    Plant(kSlotFile, test.slotFile);
    const SlotHeader header = SlotHeader::Read(1);
    EXPECT_EQ(header.saveInfo.find("the backup's") == std::string::npos, test.opens) << header.saveInfo;
    // The export must carry the very text that opens, which is the backup's when the slot file is
    // refused.
    EXPECT_EQ(Saves().ExportToClipboard(kSlotFile),
              RunCompression(Saves().GetFileData(test.opens ? kSlotFile : kBackupFile)));
    EXPECT_EQ(Saves().LoadGame(), test.opens ? SaveManager::LoadedFrom::SlotFile : SaveManager::LoadedFrom::Backup);
    // The two guild names show which of the files was really loaded.
    EXPECT_EQ(Save().guildName, test.opens ? "Ink & Quill" : "the backup's");
  }
}

TEST_F(SaveSlotsTest, AGameThatTheTitleWouldCallUnreadableIsNotImported) {
  SaveAs("mine");
  const auto before = platform.files.files;
  CapturedLog log;
  // Zero, a negative number, an empty value and a word all count as older than version 1, and the
  // import says so by its result.
  for (const std::string_view version : {"0", "-1", "", "one"}) {
    SCOPED_TRACE(version);
    const std::string older =
        Replaced(HandWritten("current.xml"), "versionnumber=\"1\"", fmt::format("versionnumber=\"{}\"", version));
    EXPECT_FALSE(Saves().WouldLoad(older));
    platform.clipboard = RunCompression(older);
    EXPECT_EQ(Saves().ImportFromClipboard(1), SaveManager::ImportResult::OlderVersion);
    EXPECT_EQ(platform.files.files, before);
  }
  const std::string game = HandWritten("current.xml");
  // Both documents are accepted by the import, so the title must be able to read them too: a
  // higher version, and element names that start with a capital.
  const std::pair<const char*, std::string> shown[] = {
      {"a newer build's game", Replaced(game, "versionnumber=\"1\"", "versionnumber=\"2\"")},
      {"members written in capitals",
       Replaced(Replaced(game, "<character ", "<Character "), "</character>", "</Character>")},
  };
  // Gives the title a pattern with places for the name and the level, so that the hero's name
  // appears in the text being checked.
  SetText("TitleMenuSaveInfoHero", "{x1} (Lv {x2})");
  for (const auto& [what, document] : shown) {
    SCOPED_TRACE(what);
    platform.files.files.clear();
    platform.clipboard = RunCompression(document);
    ASSERT_TRUE(Imports(1));
    const SlotHeader header = SlotHeader::Read(1);
    EXPECT_EQ(header.state, SlotHeader::State::Readable);
    EXPECT_THAT(header.saveInfo, testing::HasSubstr("Wren"));
  }
}

TEST_F(SaveSlotsTest, AnImportedGameOpensAfterAnyNumberOfItsOwnSaves) {
  const std::string game = HandWritten("current.xml");
  const auto entry = [&game](std::string_view pieces) {
    return Replaced(game, "<entry>tut4tavern</entry>", fmt::format("<entry>{}</entry>", pieces));
  };
  // Twice 2048 gives 4096 letters, the most that one text may have; twice 4000 is past it,
  // although each piece alone would fit.
  const std::string half(2048, 'a');
  const std::string longer(4000, 'a');
  const struct {
    const char* what;
    std::string document;
    bool taken;
  } cases[] = {
      {"a text in two pieces that fits", entry(half + "<![CDATA[" + half + "]]>"), true},
      {"a text in nested pieces past the limit", entry("<a>" + longer + "</a><b>" + longer + "</b>"), false},
  };
  CapturedLog log;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    ASSERT_EQ(ImportOverAGame(test.document) == SaveManager::ImportResult::Imported, test.taken);
    if (!test.taken) continue;
    // Every round loads the game and writes it again, so a text that grew or was cut by a save
    // would show by the third.
    for (int save = 0; save < 3; ++save) {
      ASSERT_EQ(Saves().LoadGame(), SaveManager::LoadedFrom::SlotFile);
      EXPECT_EQ(Save().tutorialsSeen.at(0), half + half);
      ASSERT_TRUE(Saves().SaveGame());
    }
    // The backup was written by the game itself a save earlier and must open as well.
    EXPECT_TRUE(Saves().WouldLoad(Saves().GetFileData(kBackupFile)));
  }
}

TEST_F(SaveSlotsTest, AnImportLeavesRoomToGrowAndNoSaveIsWrittenThatWouldNotBeReadBack) {
  // The limits are the game's, scaled down, so that a test need not carry tens of megabytes.
  Saves().largestDocument = 256 << 10;
  Saves().largestImportedGame = 128 << 10;
  // Written without white space or the attributes that the game adds, as another tool might, so that the game's own
  // first save is larger than the text.
  const auto withRations = [](int count) {
    return Replaced(HandWritten("current.xml"), "<materialsinventory>",
                    Repeated(R"(<item itemname="ration" itemtype="itemobject"/>)", count) + "<materialsinventory>");
  };
  const struct {
    const char* what;
    std::string document;
    SaveManager::ImportResult result;
  } cases[] = {
      {"a game that leaves the room", withRations(1200), SaveManager::ImportResult::Imported},
      {"a text that fits, whose first save would not leave the room", withRations(2400),
       SaveManager::ImportResult::TooLarge},
      {"the same text as another tool writes it, declared", "<?xml version=\"1.0\"?>" + withRations(2400),
       SaveManager::ImportResult::TooLarge},
      {"a text larger than a save holds", withRations(6000), SaveManager::ImportResult::TooLarge},
  };
  // Makes sure the second case tests the first save and not the length of the text itself.
  ASSERT_LT(cases[1].document.size(), Saves().largestImportedGame) << "only its first save is too large";
  CapturedLog log;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    ASSERT_EQ(ImportOverAGame(test.document), test.result);
    if (test.result != SaveManager::ImportResult::Imported) continue;
    // The game grows in play by as much as the room allows, and every save and restart opens the latest.
    ASSERT_EQ(Saves().LoadGame(), SaveManager::LoadedFrom::SlotFile);
    for (int restart = 0; restart < 3; ++restart) {
      // Three rounds add 1500 items to the imported 1200, which the room between the two limits
      // has to hold.
      for (int item = 0; item < 500; ++item) Save().inventory.AddItem(Item("ration"));
      ASSERT_TRUE(SaveAs(fmt::format("grown {}", restart)));
      // Closes the game first, so that the items and the name have to come from the file.
      Save().CloseGame();
      ASSERT_EQ(Saves().LoadGame(), SaveManager::LoadedFrom::SlotFile);
      EXPECT_EQ(Save().guildName, fmt::format("grown {}", restart));
    }
    EXPECT_EQ(timesFailed, 0);

    // Past all room, the save is refused for what it is, and the last one stays.
    const auto saved = platform.files.files;
    // Another 2000 items go past the slot limit. The save has to fail as TooLarge, without
    // touching the files.
    for (int item = 0; item < 2000; ++item) Save().inventory.AddItem(Item("ration"));
    EXPECT_FALSE(SaveAs("too large"));
    EXPECT_THAT(failures, testing::ElementsAre(SaveManager::SaveFailure::TooLarge));
    EXPECT_EQ(platform.files.files, saved);
    EXPECT_EQ(LoadedGuildName(), "grown 2");
  }
}

TEST_F(SaveSlotsTest, TheLongestDocumentThatASaveHoldsIsReadBackAndNothingLongerIsWritten) {
  const std::string longest(DocumentLimits::kLargestDocument, ' ');
  // Plain spaces will do, since the store looks at the size and not at the document.
  Plant(kSlotFile, longest);
  EXPECT_EQ(Saves().GetFileData(kSlotFile).size(), longest.size());
  // A text as long as the largest file leaves no room for what the store writes around it, so the
  // write throws and no file appears.
  EXPECT_THROW(Plant("SaveFile2v1.es3", std::string(SaveStore::kLargestFile, ' ')), Error);
  EXPECT_FALSE(SaveStore::Current().FileExists("SaveFile2v1.es3"));
}

TEST_F(SaveSlotsTest, AGameInAnotherEncodingIsReadAsDeclaredOrRefused) {
  const std::string game = HandWritten("current.xml");
  const auto declared = [&game](std::string_view declaration, std::string_view name) {
    return Concat(declaration, Replaced(game, "charactername=\"Wren\"", Concat("charactername=\"", name, "\"")));
  };
  // The byte FA is the letter ú in ISO-8859-1, while UTF-8 needs two bytes for it. An encoding
  // outside those handled is refused by name instead of being read with wrong letters, even
  // windows-1252, where this byte means the same.
  const struct {
    const char* what;
    std::string document;
    SaveManager::ImportResult result;
  } cases[] = {
      {"ISO-8859-1", declared("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n", "Gudr\xFAn"),
       SaveManager::ImportResult::Imported},
      {"latin1 in small letters, with a byte-order mark",
       declared("\xEF\xBB\xBF<?xml version='1.0' encoding = 'latin1' ?>", "Gudr\xFAn"),
       SaveManager::ImportResult::Imported},
      {"UTF-8", declared("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "Gudrún"), SaveManager::ImportResult::Imported},
      {"no declaration", declared("", "Gudrún"), SaveManager::ImportResult::Imported},
      {"a declaration without an encoding", declared("<?xml version=\"1.0\"?>", "Gudrún"),
       SaveManager::ImportResult::Imported},
      {"windows-1252", declared("<?xml version=\"1.0\" encoding=\"windows-1252\"?>", "Gudr\xFAn"),
       SaveManager::ImportResult::UnknownEncoding},
      {"UTF-16", declared("<?xml version=\"1.0\" encoding=\"UTF-16\"?>", "Gudrún"),
       SaveManager::ImportResult::UnknownEncoding},
  };
  SetText("TitleMenuSaveInfoHero", "{x1} (Lv {x2})");
  CapturedLog log;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    ASSERT_EQ(ImportOverAGame(test.document), test.result);
    if (test.result != SaveManager::ImportResult::Imported) continue;
    // Reading the title separately proves that it converts the name in the same way as the load
    // does.
    EXPECT_THAT(SlotHeader::Read(1).saveInfo, testing::StartsWith("Gudrún (Lv"));
    ASSERT_EQ(Saves().LoadGame(), SaveManager::LoadedFrom::SlotFile);
    EXPECT_EQ(Save().characterRoster.front()->characterName, "Gudrún");

    // A slot's own file is read as declared as well.
    Plant(kSlotFile, test.document);
    ASSERT_EQ(Saves().LoadGame(), SaveManager::LoadedFrom::SlotFile);
    EXPECT_EQ(Save().characterRoster.front()->characterName, "Gudrún");
  }
}

TEST_F(SaveSlotsTest, TryingTheGameBeforeItIsWrittenEarnsTheOpenGameNothing) {
  // Puts a legendary piece into the open game before the listener is connected, so that only the
  // save can raise the counter.
  LoadText(Replaced(HandWritten("current.xml"), "rarityid=\"common\"", "rarityid=\"legendary\""));
  MenuManager::Instance->inASaveFile = true;
  int changes = 0;
  AchievementManager::Instance->achievementsChanged.Connect(Saves(), [&changes] { ++changes; });
  // Before writing, the save loads its own text as a trial. That trial must neither announce
  // achievements nor change whether a game counts as open.
  ASSERT_TRUE(Saves().SaveGame());
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(MenuManager::Instance->inASaveFile);
}

TEST_F(SaveSlotsTest, OnlyAFileThatLoadsBecomesTheBackupAndTheGameWritesNoOther) {
  SaveAs("older");
  SaveAs("newer");
  ASSERT_EQ(LoadedGuildName(), "newer");
  // Changed under the open game, the file is tried again before it takes the backup's place.
  Plant(kSlotFile, Unloadable());
  const std::string changed = BytesOf(kSlotFile);
  CapturedLog log;
  ASSERT_TRUE(SaveAs("latest"));
  EXPECT_EQ(BytesOf("SaveFile1v1_unreadable.es3"), changed);
  // The changed file was set aside and not rotated, so the backup is still the older game that
  // loads.
  EXPECT_THAT(Saves().GetFileData(kBackupFile), testing::HasSubstr("\"older\""));

  const auto before = platform.files.files;
  const std::size_t beyond = DocumentLimits::kMostOfAnyOtherList + DocumentLimits::kMostThatPlayAdds;
  // Adds one entry more than a slot may hold, as the loop includes its upper end. The game in
  // memory would still write, but what it wrote could not be read back.
  for (std::size_t tutorial = 0; tutorial <= beyond; ++tutorial) {
    Save().tutorialsSeen.push_back(fmt::format("t{}", tutorial));
  }
  EXPECT_FALSE(SaveAs("beyond what loads"));
  // The reason differs from a disk failure, so the player is not told to look for free space.
  EXPECT_THAT(failures, testing::ElementsAre(SaveManager::SaveFailure::WouldNotLoad)) << "not the disk";
  EXPECT_EQ(platform.files.files, before);
  EXPECT_EQ(LoadedGuildName(), "latest");
}

TEST(ClipboardTextTest, ReadsWhatOtherToolsPackAndStopsAtTheSizeLimit) {
  // A fixed text, not packed by this code at run time, shows that reading does not depend on how
  // the game itself packs.
  EXPECT_EQ(RunDecompression("H4sIAAAAAAAAA3u/e79NUX5+ib4dAK4lDzEKAAAA"), "<root/>");
  for (const std::string text : {"", "a", "ab", "abc", "羽根ペン"})
    EXPECT_EQ(RunDecompression(RunCompression(text)), text);
  // One byte past the limit. Spaces pack very small, so the limit has to be applied to the
  // unpacked size and not to the length of the clipboard text.
  EXPECT_THROW(RunDecompression(RunCompression(std::string(kLargestImportedDocument + 1, ' '))), Error);
}

}  // namespace
}  // namespace qm
