/*
 * Checks that saves keep their values, that damage is noticed and that an interrupted or failed
 * write leaves a usable save. Values are gathered in the store's cache with Save and reach the
 * disk when StoreCachedFile is called, which can also keep the previous file as a backup. Tests
 * that stop or damage a write use a file system in memory, whose files they can edit directly.
 * Those about pipes, links and devices use a temporary folder on the real disk.
 */
#include "engine/storage/save_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "engine/storage/memory_file_system.h"
#include "support/temporary_folder.h"

namespace qm {
namespace {

// Makes one complete save: the number goes into the cache, then the file is stored and the slot it
// replaces becomes the backup.
void StoreNumber(SaveStore& store, int number) {
  store.Save("slot", "number", number);
  store.StoreCachedFile("slot", "backup");
}

// Reads as a game would on starting up: the slot if there is one, otherwise the backup.
int NewestNumber(const SaveStore& store) {
  return store.Load<int>(store.FileExists("slot") ? "slot" : "backup", "number");
}

TEST(SaveStore, KeepsEveryTypeOnTheRealDisk) {
  const TemporaryFolder folder;
  DiskFileSystem disk;
  // The length is given because the text holds a zero byte, at which a plain C string would end.
  // The line break, digit, colon and space could upset a format that relies on separators.
  const std::string awkward("a\n3:b \0end", 10);
  const StringTable table{{"", awkward}, {awkward, ""}};
  SaveStore writer(disk, folder.path / "new");
  writer.Save("file", "bool", true);
  writer.Save("file", "int", -7);
  writer.Save("file", awkward, awkward);
  writer.Save("file", "table", table);
  // Save alone touches no file; the values lie in the writer's cache until the next line.
  EXPECT_FALSE(writer.FileExists("file"));
  writer.StoreCachedFile("file");

  // A second store on the same folder has nothing cached, so what it returns was read from the
  // disk.
  const SaveStore reader(disk, folder.path / "new");
  EXPECT_TRUE(reader.Load<bool>("file", "bool"));
  EXPECT_EQ(reader.Load<int>("file", "int"), -7);
  EXPECT_EQ(reader.Load<std::string>("file", awkward), awkward);
  EXPECT_EQ(reader.Load<StringTable>("file", "table"), table);
  // The default stands in both for a missing entry, 3, and for a missing file, 4.
  EXPECT_EQ(reader.Load("file", "absent", 3) + reader.Load("absent", "int", 4), 7);
  EXPECT_THROW(reader.Load<int>("file", "absent"), Error);
  // A default covers absence but not a wrong type: the entry is there as a bool and is asked for
  // as an int.
  EXPECT_THROW(reader.Load("file", "bool", 0), Error);
  EXPECT_EQ(disk.ListFiles(folder.path).size(), 1u);

  disk.Write(folder.path / "new" / "folder" / "other", "");
  EXPECT_EQ(reader.FileNames(), std::vector<std::string>{"file"}) << "a file in a folder of its own is not the store's";
}

TEST(SaveStore, NoticesEveryTruncationAndEveryChangedByte) {
  MemoryFileSystem disk;
  SaveStore store(disk, "/data");
  StoreNumber(store, 12345);
  // A reference into the file system itself, so each change below alters the file behind the
  // store's back.
  std::string& bytes = disk.files.at("/data/slot");
  const std::string good = bytes;
  for (size_t i = 0; i < good.size(); ++i) {
    bytes = good.substr(0, i);
    // Throws in spite of the default, as a damaged file must not pass for a missing entry. The
    // first round cuts the file down to nothing, which counts as damage too.
    EXPECT_THROW(store.Load("slot", "number", 0), Error) << "cut at " << i;
    (bytes = good)[i] ^= 1;
    EXPECT_THROW(store.Load("slot", "number", 0), Error) << "changed at " << i;
  }
}

TEST(SaveStore, TheLastSaveSurvivesAFailureOrACrashAtEveryStep) {
  struct Case {
    bool crash;
    int step;
    // The number that should load after the stop: 2 while the old slot still stands, 3 once it has
    // been moved away and the whole new save takes its place.
    int opens;
  };
  // The steps: write the temporary file, move the slot to the backup, move the temporary file to the slot. Stopped at
  // the last, the new save already lies whole in the temporary file.
  const Case cases[] = {{false, 0, 2}, {false, 1, 2}, {false, 2, 3}, {true, 0, 2}, {true, 1, 2}, {true, 2, 3}};
  for (const Case& one : cases) {
    SCOPED_TRACE(testing::Message() << (one.crash ? "killed" : "failed") << " at step " << one.step);
    MemoryFileSystem disk;
    SaveStore store(disk, "/data");
    // Two saves, so that the slot holds 2 and the backup holds 1 before the third is cut short.
    StoreNumber(store, 1);
    StoreNumber(store, 2);
    one.crash ? disk.KillAfter(one.step) : disk.FailAfter(one.step);
    EXPECT_ANY_THROW(StoreNumber(store, 3));
    disk.Repair();
    // A new store knows nothing but the disk, as after a restart.
    EXPECT_EQ(NewestNumber(SaveStore(disk, "/data")), one.opens);
    StoreNumber(store, 4);
    EXPECT_EQ(NewestNumber(store), 4);
    // The next save moves whatever could be opened to the backup, so a save recovered from the
    // temporary file is kept as well.
    EXPECT_EQ(store.Load<int>("backup", "number"), one.opens);
    // Just the slot and the backup remain; a temporary file left by the stopped save would make
    // three.
    EXPECT_EQ(disk.files.size(), 2u);
  }
}

TEST(SaveStore, ASaveCutShortNeitherOutlivesItsFileNorPassesForIt) {
  MemoryFileSystem disk;
  SaveStore store(disk, "/data");
  StoreNumber(store, 1);
  StoreNumber(store, 2);
  // Stops before the last move: the slot is gone, the backup holds 2, and 3 lies whole in the
  // temporary file.
  disk.KillAfter(2);
  EXPECT_ANY_THROW(StoreNumber(store, 3));
  disk.Repair();
  store.DeleteFile("backup");
  // Has to remove the temporary file as well, or the deleted slot would come back from it.
  store.DeleteFile("slot");
  EXPECT_FALSE(store.FileExists("slot"));
  EXPECT_TRUE(disk.files.empty());

  // Stops within the first write, with neither a slot nor a backup to fall back on.
  disk.KillAfter(0);
  EXPECT_ANY_THROW(StoreNumber(store, 5));
  disk.Repair();
  EXPECT_FALSE(store.FileExists("slot")) << "half a first save is no save";
  EXPECT_FALSE(store.IsIntact("slot"));
}

TEST(SaveStore, AFullDiskChangesNothingAndADamagedFileNeverReplacesTheBackup) {
  MemoryFileSystem disk;
  SaveStore store(disk, "/data");
  StoreNumber(store, 1);
  StoreNumber(store, 2);
  const auto before = disk.files;
  disk.LeaveFreeSpace(10);
  EXPECT_THROW(StoreNumber(store, 3), Error);
  // Compares names and contents, so a partly written temporary file would fail here too.
  EXPECT_EQ(disk.files, before);

  disk.Repair();
  // One lost byte damages the slot that holds 2. The next save would normally move it to the
  // backup, but the backup has to keep the good 1.
  disk.files["/data/slot"].pop_back();
  StoreNumber(store, 4);
  EXPECT_EQ(store.Load<int>("backup", "number"), 1);
}

TEST(SaveStore, ReadsNoPipeNoDeviceAndNothingLargerThanAnySave) {
  const TemporaryFolder folder;
  DiskFileSystem disk;
  SaveStore store(disk, folder.path);
  store.Save("good", "number", 7);
  store.StoreCachedFile("good");
  const std::string good = disk.Read(folder.path / "good");
  const auto path = [&folder](const char* name) { return (folder.path / name).string(); };

  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
  };
  const Case cases[] = {
      {"a named pipe", [](const std::string& at) { ASSERT_EQ(mkfifo(at.c_str(), 0644), 0); }},
      {"a link to a pipe",
       [&path](const std::string& at) {
         // The link needs a real pipe to lead to. Opening a pipe that has no writer would normally
         // block, so a careless read would hang the test instead of failing it.
         ASSERT_EQ(mkfifo(path("pipe").c_str(), 0644), 0);
         std::filesystem::create_symlink(path("pipe"), at);
       }},
      {"a link to an endless device", [](const std::string& at) { std::filesystem::create_symlink("/dev/zero", at); }},
      {"a link to a terminal", [](const std::string& at) { std::filesystem::create_symlink("/dev/tty", at); }},
      {"a link to nowhere", [&path](const std::string& at) { std::filesystem::create_symlink(path("gone"), at); }},
      {"a file larger than any save",
       [&good](const std::string& at) {
         TemporaryFolder::WriteTo(at, good);
         // Grows the good save to one byte more than the largest size allowed.
         std::filesystem::resize_file(at, SaveStore::kLargestFile + 1);
       }},
      {"a save with one bit flipped",
       [&good](const std::string& at) {
         std::string flipped = good;
         flipped[flipped.size() / 2] ^= 4;
         TemporaryFolder::WriteTo(at, flipped);
       }},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.what);
    // Removes a link and not what it leads to, so the devices are left alone. The pipe has to go
    // too, since mkfifo fails where something already exists.
    std::filesystem::remove_all(path("slot"));
    std::filesystem::remove_all(path("pipe"));
    one.make(path("slot"));
    // Checking, loading and caching are each tried, as each has to turn the obstacle away without
    // waiting on it.
    EXPECT_FALSE(store.IsIntact("slot"));
    EXPECT_THROW(store.Load<int>("slot", "number"), Error);
    EXPECT_FALSE(store.CacheFile("slot"));
    store.Save("slot", "number", 8);
    store.StoreCachedFile("slot");
    EXPECT_EQ(store.Load<int>("slot", "number"), 8) << "a new save takes the place of what could not be read";
  }
  std::filesystem::create_directory(path("folder"));
  EXPECT_FALSE(store.IsIntact("folder"));
  EXPECT_THROW(store.Load<int>("folder", "number"), Error);
  // The failures around it have not disturbed a sound save in the same folder.
  EXPECT_EQ(store.Load<int>("good", "number"), 7);
}

TEST(SaveStore, APipeWhereASaveIsWrittenAsideIsNotWaitedOnAndGivesWayToTheNextSave) {
  const TemporaryFolder folder;
  DiskFileSystem disk;
  SaveStore store(disk, folder.path);
  // Stands where the store writes a save before moving it into place. Opening a pipe for writing
  // would normally wait for a reader.
  ASSERT_EQ(mkfifo(FileSystem::TemporaryFor(folder.path / "slot").c_str(), 0644), 0);
  store.Save("slot", "number", 1);
  EXPECT_THROW(store.StoreCachedFile("slot"), Error);
  // The first attempt fails but clears the way, so the same call succeeds the second time.
  store.Save("slot", "number", 2);
  store.StoreCachedFile("slot");
  EXPECT_EQ(store.Load<int>("slot", "number"), 2);
}

}  // namespace
}  // namespace qm
