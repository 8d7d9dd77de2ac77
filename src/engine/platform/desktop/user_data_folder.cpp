#include "engine/platform/desktop/user_data_folder.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "engine/core/error.h"
#include "engine/storage/disk_file_system.h"

namespace qm {
namespace {

constexpr std::size_t kLargestLog = 4 << 20;

/// The descriptor that holds the folder's lock. A process forked from the game shares it, and would keep the folder
/// locked after the game had ended, as long as it ran.
std::atomic<int> heldLock{-1};

void LetGoOfTheLockInAChild() {
  if (const int descriptor = heldLock.load(); descriptor >= 0) ::close(descriptor);
}

std::filesystem::path UserDataHome() {
  if (const char* chosen = std::getenv("XDG_DATA_HOME"); chosen && chosen[0] == '/') return chosen;
  if (const char* home = std::getenv("HOME"); home && home[0]) return std::filesystem::path(home) / ".local/share";
  throw Error("there is nowhere to keep saves: neither HOME nor XDG_DATA_HOME is set");
}

int LockFolder(const std::filesystem::path& folder) {
  DiskFileSystem().CreateFolders(folder);
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) throw Error("cannot open {}: {}", folder.string(), std::strerror(errno));
  // A file system without locks reports another error, and is used unguarded.
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    ::close(descriptor);
    throw Error("the game is already running with the saves in {}", folder.string());
  }
  static std::once_flag inChildren;
  std::call_once(inChildren, [] { ::pthread_atfork(nullptr, nullptr, &LetGoOfTheLockInAChild); });
  heldLock = descriptor;
  return descriptor;
}

/// A pipe in its place would hold the game up until something read from it, and a device might be written to for
/// ever: the log is kept only in a plain file.
std::FILE* OpenLog(const std::filesystem::path& file) {
  try {
    const int descriptor = DiskFileSystem::OpenToWrite(file);
    if (std::FILE* log = ::fdopen(descriptor, "w")) return log;
    const int code = errno;
    ::close(descriptor);
    throw Error("cannot write {}: {}", file.string(), std::strerror(code));
  } catch (const Error& error) {
    Log::Warning("the log goes to stderr alone: {}", error.what());
    return nullptr;
  }
}

}  // namespace

std::filesystem::path UserCacheFolder(std::string_view name) {
  if (const char* chosen = std::getenv("XDG_CACHE_HOME"); chosen && chosen[0] == '/')
    return std::filesystem::path(chosen) / name;
  if (const char* home = std::getenv("HOME"); home && home[0]) return std::filesystem::path(home) / ".cache" / name;
  return {};
}

UserDataFolder::UserDataFolder(std::string_view name)
    : path_(UserDataHome() / name),
      lock_(LockFolder(path_)),
      log_(nullptr, &std::fclose),
      redirect_([this](LogLevel level, std::string_view line) { WriteLog(level, line); }) {
  std::error_code notKept;
  std::filesystem::rename(path_ / "log.txt", path_ / "log-previous.txt", notKept);
  log_.reset(OpenLog(path_ / "log.txt"));
  if (notKept && notKept != std::errc::no_such_file_or_directory) {
    Log::Warning("the log of the last run is not kept in {}: {}", (path_ / "log-previous.txt").string(),
                 notKept.message());
  }
}

UserDataFolder::~UserDataFolder() {
  heldLock = -1;
  ::close(lock_);
}

void UserDataFolder::WriteLog(LogLevel level, std::string_view line) {
  // A mistake made in every frame must not fill the disk that the saves are on.
  if (line == lastLine_) return;
  lastLine_ = line;
  Log::WriteToStderr(level, line);
  if (!log_ || logBytes_ >= kLargestLog) return;
  const std::string entry = fmt::format("{}{}\n", Log::Prefix(level), line);
  logBytes_ += std::fwrite(entry.data(), 1, entry.size(), log_.get());
  std::fflush(log_.get());
}

}  // namespace qm
