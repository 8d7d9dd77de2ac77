#include <gmock/gmock.h>

#include "characters/character_maker.h"
#include "characters/definitions/race_info.h"
#include "dungeons/expeditions/expedition.h"
#include "frame/menu_info.h"
#include "frame/menu_manager.h"
#include "guild/achievements/achievement_manager.h"
#include "guild/guild_manager.h"
#include "save/clipboard_text.h"
#include "save/save_fixture.h"
#include "save/ui/slot_header.h"
#include "support/captured_log.h"

namespace qm {
namespace {

struct SaveSlotsTest : SaveFixture {
  SaveSlotsTest() {
    Saves().saved.Connect(Saves(), [this] { ++timesSaved; });
    Saves().saveFailed.Connect(Saves(), [this] { ++timesFailed; });
  }

  /// A document that parses, and fails only when nearly all of it has been read.
  static std::string Unloadable() {
    return Replaced(HandWritten("current.xml"), "</gods>", "<dungeondata dictionarykey='godlife'/></gods>");
  }

  /// Imports the document into a slot that holds a game of its own, which a refused import leaves as it was.
  bool ImportOverAGame(std::string_view document) {
    platform.files.files.clear();
    SaveAs("mine");
    const auto before = platform.files.files;
    platform.clipboard = RunCompression(document);
    const bool taken = Saves().ImportFromClipboard(1);
    if (!taken) {
      EXPECT_EQ(platform.files.files, before);
    }
    return taken;
  }

  int timesSaved = 0;
  int timesFailed = 0;
};

TEST_F(SaveSlotsTest, TheBackupIsOneSaveOlderAndDeletingTakesBoth) {
  ASSERT_TRUE(SaveAs("first"));
  EXPECT_EQ(platform.files.files.size(), 1u);
  ASSERT_TRUE(SaveAs("second"));
  EXPECT_EQ(Saves().LoadGame(), SaveManager::LoadedFrom::SlotFile);
  EXPECT_EQ(Save().guildName, "second");
  EXPECT_THAT(Saves().GetFileData(kBackupFile), testing::HasSubstr("\"first\""));
  EXPECT_EQ(timesSaved, 2);

  Saves().DeleteSave(1);
  EXPECT_FALSE(Saves().HasSaveFile(1));
  EXPECT_EQ(Saves().GetLoadDataDoc(kSlotFile), nullptr);
}

TEST_F(SaveSlotsTest, WhicheverFileOperationFailsTheSlotLoadsAsTheOldGameOrTheNew) {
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
      for (int operation = 0; !written; ++operation) {
        SCOPED_TRACE(fmt::format("{}, {} at operation {}", start, killed ? "killed" : "failing", operation));
        ASSERT_LT(operation, 10);
        platform.files.files.clear();
        prepare();
        ASSERT_EQ(LoadedGuildName(), "old");

        killed ? platform.files.KillAfter(operation) : platform.files.FailAfter(operation);
        try {
          written = SaveAs("new");
        } catch (const ProcessKilled&) {
        }
        platform.files.Repair();
        ASSERT_FALSE(written && operation == 0) << "no fault was injected";

        EXPECT_THAT(LoadedGuildName(), testing::AnyOf("new", written ? "new" : "old"));
        if (written) {
          EXPECT_THAT(Saves().GetFileData(kBackupFile), testing::HasSubstr("\"old\""));
        }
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
  platform.files.LeaveFreeSpace(50);
  CapturedLog log;
  EXPECT_FALSE(SaveAs("new"));
  EXPECT_FALSE(Saves().SaveOptions());
  EXPECT_EQ(timesFailed, 2);
  EXPECT_EQ(timesSaved, 2);
  EXPECT_EQ(platform.files.files, before);

  platform.files.Repair();
  EXPECT_TRUE(Saves().SaveGame());
  EXPECT_EQ(LoadedGuildName(), "new");
}

TEST_F(SaveSlotsTest, ASlotWithNothingThatLoadsOpensNoGameAndIsLeftAlone) {
  Plant(kSlotFile, Unloadable());
  Plant(kBackupFile, "<root");
  const auto before = platform.files.files;
  EXPECT_THROW(Saves().LoadGame(), Error);
  EXPECT_TRUE(Save().characterRoster.empty());
  EXPECT_FALSE(Saves().SaveGame());
  EXPECT_TRUE(Saves().HasSaveFile(1));
  EXPECT_EQ(platform.files.files, before);
}

TEST_F(SaveSlotsTest, AFileThatCouldNotBeReadIsKeptBesideTheSlotUntilTheSlotIsDeleted) {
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
    ASSERT_EQ(Saves().LoadGame(), SaveManager::LoadedFrom::Backup);
    ASSERT_TRUE(SaveAs("latest"));
    EXPECT_EQ(BytesOf("SaveFile1v1_unreadable.es3"), unreadable);
    EXPECT_EQ(LoadedGuildName(), "latest");
    EXPECT_THAT(Saves().GetFileData(kBackupFile), testing::HasSubstr("\"older\""));
    ASSERT_TRUE(SaveAs("later still"));
    EXPECT_EQ(BytesOf("SaveFile1v1_unreadable.es3"), unreadable) << "a good file is saved over as ever";
    EXPECT_THAT(Saves().GetFileData(kBackupFile), testing::HasSubstr("\"latest\""));

    apply();
    const std::string secondUnreadable = BytesOf(kSlotFile);
    ASSERT_EQ(Saves().LoadGame(), SaveManager::LoadedFrom::Backup);
    platform.clipboard = RunCompression(HandWritten("current.xml"));
    ASSERT_TRUE(Saves().ImportFromClipboard(1));
    EXPECT_EQ(BytesOf("SaveFile1v1_unreadable.es3"), unreadable) << "no kept file is replaced";
    EXPECT_EQ(BytesOf("SaveFile1v1_unreadable2.es3"), secondUnreadable);
    EXPECT_EQ(Saves().GetSetAsideFiles(kSlotFile).size(), 2u);

    Saves().DeleteSave(1);
    EXPECT_TRUE(platform.files.files.empty());
  }
}

TEST_F(SaveSlotsTest, ADamagedSaveLeftBetweenItsRenamesIsKeptAsWell) {
  SaveAs("older");
  SaveAs("newer");
  // A save that was killed once the file had gone to the backup, and whose new bytes were then damaged.
  SaveStore::Current().MoveFile(kSlotFile, kBackupFile);
  std::string damaged = BytesOf(kBackupFile);
  damaged[damaged.size() / 2] ^= 8;
  platform.files.files[FileSystem::TemporaryFor(SaveStore::Current().FullPath(kSlotFile))] = damaged;

  ASSERT_EQ(Saves().LoadGame(), SaveManager::LoadedFrom::Backup);
  ASSERT_TRUE(SaveAs("latest"));
  EXPECT_EQ(BytesOf("SaveFile1v1_unreadable.es3"), damaged);
  EXPECT_THAT(Saves().GetFileData(kBackupFile), testing::HasSubstr("\"newer\""));
  EXPECT_EQ(LoadedGuildName(), "latest");
}

TEST_F(SaveSlotsTest, KeptFilesAreNumberedByAgeAndAllGoWithTheirSlot) {
  SaveAs("older");
  SaveAs("newer");
  for (const char* kept : {"SaveFile1v1_unreadable2.es3", "SaveFile1v1_unreadable3.es3", "SaveFile10v1_unreadable.es3",
                           "SaveFile1v1_unreadable03.es3"}) {
    Plant(kept, "<root");
  }
  BytesOf(kSlotFile).resize(100);
  ASSERT_EQ(Saves().LoadGame(), SaveManager::LoadedFrom::Backup);
  const std::string unreadable = BytesOf(kSlotFile);
  ASSERT_TRUE(SaveAs("latest"));
  EXPECT_EQ(BytesOf("SaveFile1v1_unreadable4.es3"), unreadable) << "the player took the first away";

  Saves().DeleteSave(1);
  std::vector<std::string> left;
  for (const auto& [path, bytes] : platform.files.files) left.push_back(path.filename().string());
  EXPECT_THAT(left, testing::UnorderedElementsAre("SaveFile10v1_unreadable.es3", "SaveFile1v1_unreadable03.es3"));
}

TEST_F(SaveSlotsTest, AKeptFileGoesBackIntoItsPlaceWhenTheSaveAfterItFails) {
  SaveAs("older");
  SaveAs("newer");
  BytesOf(kSlotFile).resize(100);
  ASSERT_EQ(Saves().LoadGame(), SaveManager::LoadedFrom::Backup);
  const auto before = platform.files.files;
  platform.files.LeaveFreeSpace(50);
  CapturedLog log;
  EXPECT_FALSE(SaveAs("new"));
  EXPECT_EQ(platform.files.files, before);
}

TEST_F(SaveSlotsTest, ExpeditionsThatCameHomeWhileTheGameWasClosedAreFinished) {
  Plant(kSlotFile, HandWritten("current.xml"));
  Saves().LoadGame();
  EXPECT_TRUE(Save().expeditions.at(0)->finished);
}

TEST_F(SaveSlotsTest, AutosavesEveryFiveMinutesOfAnOpenGameWhereSavingIsAllowed) {
  platform.frameSeconds = 0.25f;
  MenuManager& menus = *MenuManager::Instance;
  menus.inASaveFile = false;
  Advance(301);
  menus.inASaveFile = true;
  Advance(299);
  Save().autosaveOption = false;
  Advance(5);
  EXPECT_EQ(timesSaved, 0);
  Save().autosaveOption = true;
  Advance(2);
  EXPECT_EQ(timesSaved, 1);

  MenuInfo dungeon;
  dungeon.canSaveInMenu = false;
  menus.currentMenu = &dungeon;
  Advance(300);
  menus.currentMenu = nullptr;
  Advance(290);
  EXPECT_EQ(timesSaved + timesFailed, 1);
}

TEST_F(SaveSlotsTest, AnExportedGameImportsIntoAnotherSlotAndKeepsWhatWasThereAsTheBackup) {
  SaveAs("travelling");
  SaveAs("lost");
  Plant(kSlotFile, Unloadable());
  Saves().SetSaveFileNumber(2);
  SaveAs("resident");

  Saves().ExportToClipboard(kSlotFile);
  platform.clipboard = " " + platform.clipboard.insert(41, "\r\n") + "\n";
  ASSERT_TRUE(Saves().ImportFromClipboard(2));
  EXPECT_EQ(Save().guildName, "resident") << "the open game is not disturbed";
  EXPECT_EQ(Saves().GetFileData("SaveFile2v1.es3"), Saves().GetFileData(kBackupFile));
  EXPECT_THAT(Saves().GetFileData("SaveFile2v1_bak.es3"), testing::HasSubstr("\"resident\""));

  ASSERT_TRUE(Saves().ImportFromClipboard(1));
  EXPECT_TRUE(Saves().WouldLoad(Saves().GetFileData(kBackupFile))) << "a bad file never replaces the backup";
}

TEST_F(SaveSlotsTest, AnImportThatIsNotAGameChangesNothing) {
  SaveAs("mine");
  const auto before = platform.files.files;
  const std::string good = RunCompression(HandWritten("current.xml"));
  for (const std::string& text :
       {std::string(), std::string("my shopping list!"), std::string("aGVsbG8="), good.substr(0, good.size() - 8),
        RunCompression("not XML"), RunCompression("<root/>"), RunCompression(Unloadable())}) {
    platform.clipboard = text;
    EXPECT_FALSE(Saves().ImportFromClipboard(1)) << text;
  }
  EXPECT_EQ(platform.files.files, before);

  platform.clipboard = "untouched";
  EXPECT_THROW(Saves().ExportToClipboard("SaveFile9v1.es3"), Error);
  EXPECT_EQ(platform.clipboard, "untouched");
}

/// Members beyond the two of the hand-written game, each with an id of its own.
std::string MoreMembers(int count) {
  std::string members;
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
  const struct {
    const char* what;
    std::string document;
    bool fits;
  } cases[] = {
      {"a guild name of seventeen letters", with("Ink &amp; Quill", "羽根ペンの組合はいつも夜明け前に集"), false},
      {"a guild name of the limit", with("Ink &amp; Quill", "羽根ペンの組合はいつも夜明け前に"), true},
      {"a member's name of thirteen letters", with("\"Moss\"", "\"Mossbeard the\""), false},
      {"a member's name of the limit", with("\"Moss\"", "\"Mossbeard th\""), true},
      {"notes past the limit",
       with("charactername=\"Moss\"", "notes=\"" + std::string(1001, 'n') + "\" charactername=\"Moss\""), false},
      {"an id past any path",
       with("racename=\"waykin\" charactertype=\"1\"", "racename=\"" + std::string(4097, 'w') + "\""), false},
      {"a roster of the largest guild", with(roster, MoreMembers(18) + roster), true},
      {"a roster past the largest guild", with(roster, MoreMembers(19) + roster), false},
      {"a party of four",
       with("<entry>4</entry><entry>1</entry><entry>0</entry>",
            "<entry>4</entry><entry>1</entry><entry>0</entry><entry>0</entry>"),
       false},
      {"twelve parties", with("</partyloadouts>", Repeated("<partyloadout/>", 10) + "</partyloadouts>"), false},
      {"eleven utility packs",
       with("</utilityloadouts>\n  <dungeondata>",
            Repeated("<utilityloadouts/>", 10) + "</utilityloadouts>\n  <dungeondata>"),
       false},
      {"a utility pack of six", with("</utilityitems>", Repeated("<null isnull=\"True\"/>", 5) + "</utilityitems>"),
       false},
      {"an expedition of ten", with("<partyCharacterIDs>", "<partyCharacterIDs>" + Repeated("<entry>0</entry>", 7)),
       false},
      {"a list of ids past any kind", with(tutorials, tutorials + Repeated("<entry>tut4tavern</entry>", 4096)), false},
      {"an id in two pieces past any path",
       with("<entry>tut4tavern</entry>",
            "<entry>" + std::string(4000, 't') + "<![CDATA[" + std::string(97, 't') + "]]></entry>"),
       false},
  };
  GiveRandomNamesTexts();
  CapturedLog log;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    ASSERT_NE(test.document, game);
    EXPECT_EQ(ImportOverAGame(test.document), test.fits);
    EXPECT_EQ(SlotHeader::Read(1).state, SlotHeader::State::Readable);
    EXPECT_EQ(LoadedGuildName() == "mine", !test.fits);

    platform.files.files.clear();
    SaveAs("mine");
    Plant(kBackupFile, Saves().GetFileData(kSlotFile));
    Plant(kSlotFile, test.document);
    EXPECT_EQ(SlotHeader::Read(1).saveInfo.find("mine") == std::string::npos, test.fits)
        << "the title shows the backup";
    EXPECT_EQ(Saves().LoadGame(), test.fits ? SaveManager::LoadedFrom::SlotFile : SaveManager::LoadedFrom::Backup);
  }
}

TEST_F(SaveSlotsTest, AGameThatTheTitleWouldCallUnreadableIsNotImported) {
  SaveAs("mine");
  const auto before = platform.files.files;
  CapturedLog log;
  for (const std::string_view version : {"0", "-1", "", "one"}) {
    SCOPED_TRACE(version);
    const std::string older =
        Replaced(HandWritten("current.xml"), "versionnumber=\"1\"", fmt::format("versionnumber=\"{}\"", version));
    ASSERT_TRUE(Saves().WouldLoad(older));
    platform.clipboard = RunCompression(older);
    EXPECT_FALSE(Saves().ImportFromClipboard(1));
    EXPECT_EQ(platform.files.files, before);
  }
  const std::string game = HandWritten("current.xml");
  const std::pair<const char*, std::string> shown[] = {
      {"a newer build's game", Replaced(game, "versionnumber=\"1\"", "versionnumber=\"2\"")},
      {"members written in capitals",
       Replaced(Replaced(game, "<character ", "<Character "), "</character>", "</Character>")},
  };
  SetText("TitleMenuSaveInfoHero", "{x1} (Lv {x2})");
  for (const auto& [what, document] : shown) {
    SCOPED_TRACE(what);
    platform.files.files.clear();
    platform.clipboard = RunCompression(document);
    ASSERT_TRUE(Saves().ImportFromClipboard(1));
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
    ASSERT_EQ(ImportOverAGame(test.document), test.taken);
    if (!test.taken) continue;
    for (int save = 0; save < 3; ++save) {
      ASSERT_EQ(Saves().LoadGame(), SaveManager::LoadedFrom::SlotFile);
      EXPECT_EQ(Save().tutorialsSeen.at(0), half + half);
      ASSERT_TRUE(Saves().SaveGame());
    }
    EXPECT_TRUE(Saves().WouldLoad(Saves().GetFileData(kBackupFile)));
  }
}

TEST_F(SaveSlotsTest, TryingTheGameBeforeItIsWrittenEarnsTheOpenGameNothing) {
  LoadText(Replaced(HandWritten("current.xml"), "rarityid=\"common\"", "rarityid=\"legendary\""));
  MenuManager::Instance->inASaveFile = true;
  int changes = 0;
  AchievementManager::Instance->achievementsChanged.Connect(Saves(), [&changes] { ++changes; });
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
  EXPECT_THAT(Saves().GetFileData(kBackupFile), testing::HasSubstr("\"older\""));

  const auto before = platform.files.files;
  for (int tutorial = 0; tutorial <= 4096; ++tutorial) Save().tutorialsSeen.push_back(fmt::format("t{}", tutorial));
  EXPECT_FALSE(SaveAs("beyond what loads"));
  EXPECT_EQ(timesFailed, 1);
  EXPECT_EQ(platform.files.files, before);
  EXPECT_EQ(LoadedGuildName(), "latest");
}

TEST(ClipboardTextTest, ReadsWhatOtherToolsPackAndStopsAtTheSizeLimit) {
  EXPECT_EQ(RunDecompression("H4sIAAAAAAAAA3u/e79NUX5+ib4dAK4lDzEKAAAA"), "<root/>");
  for (const std::string text : {"", "a", "ab", "abc", "羽根ペン"})
    EXPECT_EQ(RunDecompression(RunCompression(text)), text);
  EXPECT_THROW(RunDecompression(RunCompression(std::string(kLargestImportedDocument + 1, ' '))), Error);
}

}  // namespace
}  // namespace qm
