#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/service.h"
#include "engine/storage/store_file.h"

namespace qm {

class FileSystem;

/// Keeps typed values (bool, int, std::string, StringTable) under keys in named files of the player's data folder.
/// To write: `Save` each key into the file's cached copy, then `StoreCachedFile`. Loads read the cached copy while
/// there is one, and the disk otherwise.
class SaveStore : public Service<SaveStore> {
 public:
  /// No file of the store is read past this: far more than the largest game, whose document is held to 64 MB.
  static constexpr std::size_t kLargestFile = std::size_t{80} << 20;

  SaveStore(FileSystem& files, std::filesystem::path folder);

  std::filesystem::path FullPath(std::string_view file) const { return folder_ / file; }
  bool FileExists(std::string_view file) const;
  /// Whether the file on disk exists and is undamaged.
  bool IsIntact(std::string_view file) const;
  /// Whether the file is missing but a save of it was cut short between its renames, leaving the new bytes damaged
  /// under the temporary name. They may be the newest game, so nothing writes over them before they are moved away.
  bool HasDamagedLeftover(std::string_view file) const;
  /// The names of the files in the store's folder, sorted.
  std::vector<std::string> FileNames() const;
  /// The whole file as it is on disk. Throws when it is missing or damaged.
  StoreFile ReadFile(std::string_view file) const;

  /// Reads the file afresh into the cache. A missing or damaged file gives an empty copy, and false.
  bool CacheFile(std::string_view file);
  /// Changes the cached copy, caching the file first if need be.
  void Save(std::string_view file, std::string_view key, StoreValue value);
  /// Writes the cached copy atomically and drops it. With a `backup` name the file being replaced moves there,
  /// unless it is damaged: a good backup is never lost to a bad file. Throws when the write fails, with the last good
  /// contents still under one of the two names, and, before writing anything, when the file would be larger than
  /// `kLargestFile`, which no read takes.
  void StoreCachedFile(std::string_view file, std::string_view backup = {});

  /// Throws when the file or the key is missing, the file is damaged, or the value is of another type.
  template <class T>
  T Load(std::string_view file, std::string_view key) const {
    std::optional<StoreValue> value = Find(file, key);
    if (!value) throw Error("{} holds no '{}'", file, key);
    return As<T>(std::move(*value), file, key);
  }

  /// A missing file or key gives `fallback`; damage and a value of another type still throw.
  template <class T>
  T Load(std::string_view file, std::string_view key, T fallback) const {
    std::optional<StoreValue> value = Find(file, key);
    return value ? As<T>(std::move(*value), file, key) : fallback;
  }

  /// Moves the file's newest bytes, which are a damaged leftover when the file itself is missing.
  void MoveFile(std::string_view from, std::string_view to);
  /// A missing file is no error.
  void DeleteFile(std::string_view file);

 private:
  template <class T>
  static T As(StoreValue value, std::string_view file, std::string_view key) {
    if (T* typed = std::get_if<T>(&value)) return std::move(*typed);
    throw Error("'{}' in {} is of the wrong type", key, file);
  }

  /// Where the file's newest whole bytes lie: under its own name, or, when a save was killed between moving the old
  /// file to the backup and moving the new one in, still under the temporary name. Its own name when neither holds it.
  std::filesystem::path Located(std::string_view file) const;
  std::optional<StoreValue> Find(std::string_view file, std::string_view key) const;
  std::optional<StoreFile> ReadIfIntact(std::string_view file) const;

  FileSystem& files_;
  std::filesystem::path folder_;
  std::map<std::string, StoreFile, std::less<>> cache_;
};

}  // namespace qm
