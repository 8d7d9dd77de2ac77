/*
 * Starts the game as a child process that saves without end, kills it at a random moment, and
 * starts another on the same folder to see what the slot holds. The two sides share only that
 * folder and a pipe: the child writes one "opened" line, then a "saved" line after each save.
 * KillRounds compares each "opened" line with the first game and with the last "saved" line before
 * the kill. Both sides of the line format are here, so SaveLoop and the parsing in ParseOpened and
 * Play must change together.
 */
#include "pilot/save_endurance.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "characters/character.h"
#include "engine/core/error.h"
#include "engine/storage/save_store.h"
#include "frame/ids/menu_ids.h"
#include "items/item_object.h"
#include "pilot/commands.h"
#include "pilot/pilot.h"
#include "pilot/soundness.h"
#include "save/save_file.h"
#include "save/save_manager.h"

namespace qm {
namespace {

constexpr int kSlot = 1;
/// A kill lands this long at most after the game has started saving; one save of a mid-game takes a few milliseconds.
constexpr int kLongestWaitMicroseconds = 120'000;
/// A sanitized build takes its time to start.
constexpr int kPatienceMilliseconds = 300'000;

constexpr std::string_view kMakeGame = "fixture mid-game\nfixture everybody-home\nfixture save";

/// What the game in the slot holds; the coins tell the saves apart.
struct SlotGame {
  int64_t members = 0;
  int64_t items = 0;
  int64_t coins = 0;
};

// Output to a pipe is held back in a buffer, and a kill would lose it. Without the flush the
// parent would take an older save for the last one.
void Tell(std::string_view line) {
  fmt::print("{}\n", line);
  std::fflush(stdout);
}

SlotGame TallyOpenGame() {
  const SaveFile& save = *SaveFile::Instance;
  int64_t items = std::ssize(save.inventory.itemInventory);
  for (const auto& member : save.characterRoster) {
    // Empty equipment places are null and do not count.
    for (const auto& item : member->equippedEquipment) items += item != nullptr;
  }
  return {std::ssize(save.characterRoster), items, save.inventory.currencyAmount};
}

/// Which file of the slot the game opens.
enum class OpenedFrom { kFile, kCutShort, kBackup, kCount };

// Has to be asked before the slot is saved again, since that would hide how the kill left it. A
// file that the store knows but that is not at its full path is one cut short.
OpenedFrom WhereTheSlotLies() {
  const std::string file = SaveManager::Instance->GetSpecificSaveFile(kSlot);
  if (std::filesystem::exists(SaveManager::GetFullPath(file))) return OpenedFrom::kFile;
  return SaveStore::Current().FileExists(file) ? OpenedFrom::kCutShort : OpenedFrom::kBackup;
}

/// The game in its own process, writing to its pipe until it is killed.
class SaveLoop {
 public:
  explicit SaveLoop(const PilotOptions& options) : pilot_(options) {}

  [[noreturn]] void Run() {
    // The 60 seconds are the game's time, counted in frames, not the wall clock's.
    if (!pilot_.Await([this] { return !pilot_.CurrentMenu().empty(); }, 60)) throw Error("the game did not start");
    const bool fresh = !SaveManager::Instance->HasSaveFile(kSlot);
    const OpenedFrom from = fresh ? OpenedFrom::kFile : WhereTheSlotLies();
    RunScript(pilot_, Script::Parse(fresh ? kMakeGame : kOpenFirstSlot));
    if (!pilot_.Await([this] { return pilot_.CurrentMenu() == MenuId::kHomeMenu; }, 60)) {
      throw Error("the slot did not open: the game is at {}", pilot_.CurrentMenu());
    }
    CheckBelongings();
    const SlotGame game = TallyOpenGame();
    // ParseOpened reads these four numbers in this order.
    Tell(fmt::format("opened {} {} {} {}", game.members, game.items, game.coins, static_cast<int>(from)));
    // Only a kill or an exception ends this loop. The line is told after the save is done, so a
    // kill between the two leaves the slot one coin ahead of what the parent has heard. Check
    // allows for that.
    for (SaveFile& save = *SaveFile::Instance;;) {
      save.inventory.ChangeCurrencyAmount(1);
      if (!SaveManager::Instance->SaveGame()) throw Error("the game would not save");
      Tell(fmt::format("saved {}", save.inventory.currencyAmount));
    }
  }

 private:
  Pilot pilot_;
};

/// Reads a child's lines as they come, giving up when it says nothing for too long.
class LineReader {
 public:
  // Does not own the descriptor, so the Child must outlive its reader.
  explicit LineReader(int descriptor) : descriptor_(descriptor) {}

  /// False at the end of the output.
  bool Next(std::string& line) {
    for (;;) {
      // One read may bring several lines or part of one, so the rest stays in the buffer for the
      // next call. A last line without its newline, cut off by a kill, is never returned.
      if (const size_t end = buffer_.find('\n'); end != buffer_.npos) {
        line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        return true;
      }
      pollfd waiting{descriptor_, POLLIN, 0};
      if (::poll(&waiting, 1, kPatienceMilliseconds) == 0) throw Error("the game said nothing for five minutes");
      char block[4096];
      const ssize_t count = ::read(descriptor_, block, sizeof block);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) return false;
      buffer_.append(block, count);
    }
  }

 private:
  int descriptor_;
  std::string buffer_;
};

/// One game in its own process, its output coming through a pipe.
class Child {
 public:
  Child(const PilotOptions& options, const std::filesystem::path& folder) {
    int ends[2];
    if (::pipe(ends) != 0) throw Error("cannot make a pipe");
    // Both strings are made before the fork, so that the child has only to set up its descriptors
    // and call execv.
    const std::string seed = std::to_string(options.seed);
    const std::string data = folder.string();
    pid_ = ::fork();
    // The child's output becomes the pipe. Each side then closes the ends it does not use; were
    // the parent to keep the writing end, its reader would never see the end of the output.
    if (pid_ == 0) {
      ::dup2(ends[1], STDOUT_FILENO);
      ::close(ends[0]);
      ::close(ends[1]);
      const char* arguments[] = {"quillmere-pilot", "--seed",      seed.c_str(), "--data",
                                 data.c_str(),      "--save-loop", nullptr};
      ::execv("/proc/self/exe", const_cast<char* const*>(arguments));
      // Reached only when execv fails. It leaves without flushing the output buffers copied from
      // the parent, which would print their contents twice.
      std::_Exit(127);
    }
    ::close(ends[1]);
    if (pid_ < 0) {
      ::close(ends[0]);
      throw Error("cannot start the game");
    }
    output_ = ends[0];
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() {
    // Kill sets the pid to 0, and a signal sent to pid 0 goes to the caller's whole process group,
    // so this test is needed and Kill must not be called twice.
    if (pid_ > 0) Kill();
    ::close(output_);
  }

  // Take one reader for each child: a second would miss what the first has already buffered.
  LineReader Output() const { return LineReader(output_); }

  /// Whether it was still running when killed.
  bool Kill() {
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(std::exchange(pid_, 0), &status, 0);
    // A process that had already ended by itself still takes the signal without complaint, but its
    // status then tells of an exit or of another signal.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

 private:
  pid_t pid_ = 0;
  int output_ = -1;
};

SlotGame ParseOpened(std::string_view line, OpenedFrom& from) {
  SlotGame game;
  int source = 0;
  // The source becomes an index into the counts in Play, so its range is checked before the cast.
  if (std::sscanf(std::string(line).c_str(), "opened %ld %ld %ld %d", &game.members, &game.items, &game.coins,
                  &source) != 4 ||
      source < 0 || source >= static_cast<int>(OpenedFrom::kCount)) {
    throw Error("the game did not open its slot");
  }
  from = static_cast<OpenedFrom>(source);
  return game;
}

class KillRounds {
 public:
  KillRounds(const PilotOptions& options, std::filesystem::path folder)
      : options_(options), folder_(std::move(folder)), dice_(options.seed) {}

  void Play(int rounds) {
    int opened[static_cast<int>(OpenedFrom::kCount)] = {};
    // Plays one game more than there are kills. With 3 rounds, game 0 sets what to compare with,
    // games 0 to 2 are killed, and games 1 to 3 are checked and counted.
    for (int round = 0; round <= rounds; ++round) {
      Child game(options_, folder_);
      LineReader output = game.Output();
      std::string line;
      OpenedFrom from = OpenedFrom::kFile;
      const SlotGame slot = output.Next(line) ? ParseOpened(line, from) : throw Error("the game ended at once");
      if (round > 0) ++opened[static_cast<int>(from)];
      Check(round, slot);
      if (round == rounds) break;

      std::this_thread::sleep_for(std::chrono::microseconds(dice_() % kLongestWaitMicroseconds));
      if (!game.Kill()) throw Error("the game ended before it was killed, in round {}", round + 1);
      // Stands when the kill comes before any save was reported.
      lastSaved_ = slot.coins;
      int saves = 0;
      // What the child wrote stays in the pipe after its death. Reading it all must wait for the
      // kill, as a living child would never let this loop end.
      while (output.Next(line)) {
        if (std::sscanf(line.c_str(), "saved %ld", &lastSaved_) == 1) ++saves;
      }
      totalSaves_ += saves;
    }
    fmt::print(
        "{} kills while saving, {} saves, the slot opened after each: {} times from its file, {} from a save cut short "
        "between its renames, {} from its backup\n",
        rounds, totalSaves_, opened[0], opened[1], opened[2]);
  }

 private:
  /// The game that opens is the one last saved, or the one whose saving was under way.
  void Check(int round, const SlotGame& opened) {
    if (round == 0) {
      first_ = opened;
      return;
    }
    // Saving changes nothing but the coins, so the members and items must match the first game
    // exactly.
    if (opened.members != first_.members || opened.items != first_.items) {
      throw Error("after kill {} the slot opened with {} members and {} items, not {} and {}", round, opened.members,
                  opened.items, first_.members, first_.items);
    }
    // After "saved 502" the slot may hold 502, or 503 if the next save finished before the kill.
    // It cannot hold 504, because 503 would have been reported first.
    if (opened.coins != lastSaved_ && opened.coins != lastSaved_ + 1) {
      throw Error("after kill {} the slot opened with {} coins, but the last save had {}", round, opened.coins,
                  lastSaved_);
    }
  }

  // A reference, so the options must outlive the rounds.
  const PilotOptions& options_;
  std::filesystem::path folder_;
  std::mt19937_64 dice_;
  SlotGame first_;
  int64_t lastSaved_ = 0;
  int64_t totalSaves_ = 0;
};

std::filesystem::path MakeFolder() {
  std::string name = (std::filesystem::temp_directory_path() / "quillmere-kills-XXXXXX").string();
  // Replaces the X's in the string itself, so `name` is then the folder that was made.
  if (!::mkdtemp(name.data())) throw Error("cannot make a folder in {}", name);
  return name;
}

}  // namespace

bool RunKillsWhileSaving(const PilotOptions& options, int rounds) {
  const std::filesystem::path folder = options.dataFolder.empty() ? MakeFolder() : options.dataFolder;
  bool clean = true;
  try {
    KillRounds(options, folder).Play(rounds);
  } catch (const std::exception& error) {
    fmt::print(stderr, "seed {}: {}\nThe folder is kept: {}\n", options.seed, error.what(), folder.string());
    clean = false;
  }
  // Every child has been killed and waited for by now, so none still writes here. A folder given
  // by the caller is left alone.
  if (clean && options.dataFolder.empty()) std::filesystem::remove_all(folder);
  return clean;
}

void RunSaveLoop(const PilotOptions& options) { SaveLoop(options).Run(); }

}  // namespace qm
