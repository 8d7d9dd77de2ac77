#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace qm {

/// The game's folder among the user's caches, beside its data folder; empty when the user has no home.
std::filesystem::path UserCacheFolder(std::string_view name);

/// The game's folder among the user's data. While this lives, no second copy of the game can open it and save over
/// the first one's progress, and the debug log goes to a file there, when that is a plain file, as well as to stderr.
/// A process forked from the game does not keep the folder locked.
class UserDataFolder {
 public:
  /// Throws when the folder cannot be made or is in use.
  explicit UserDataFolder(std::string_view name);
  UserDataFolder(const UserDataFolder&) = delete;
  UserDataFolder& operator=(const UserDataFolder&) = delete;
  ~UserDataFolder();

  const std::filesystem::path& Path() const { return path_; }

 private:
  void WriteLog(LogLevel level, std::string_view line);

  std::filesystem::path path_;
  int lock_;
  /// None when the log's place holds something other than a plain file.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> log_;
  std::size_t logBytes_ = 0;
  std::string lastLine_;
  Log::Redirect redirect_;
};

}  // namespace qm
