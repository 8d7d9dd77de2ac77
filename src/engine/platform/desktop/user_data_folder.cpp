#include "engine/platform/desktop/user_data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/core/error.h"
#include "engine/storage/disk_file_system.h"

namespace qm {
namespace {

constexpr std::streamoff kLargestLog = 4 << 20;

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
  return descriptor;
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
      redirect_([this](LogLevel level, std::string_view line) { WriteLog(level, line); }) {
  std::error_code firstRun;
  std::filesystem::rename(path_ / "log.txt", path_ / "log-previous.txt", firstRun);
  log_.open(path_ / "log.txt");
}

UserDataFolder::~UserDataFolder() { ::close(lock_); }

void UserDataFolder::WriteLog(LogLevel level, std::string_view line) {
  // A mistake made in every frame must not fill the disk that the saves are on.
  if (line == lastLine_) return;
  lastLine_ = line;
  Log::WriteToStderr(level, line);
  if (log_.tellp() < kLargestLog) log_ << Log::Prefix(level) << line << std::endl;
}

}  // namespace qm
