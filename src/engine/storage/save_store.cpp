/*
 * Saves typed values through a cache of decoded files and recovers saves that stopped between two
 * renames. CacheFile or the first Save fills the cache, StoreCachedFile encodes and drops the
 * copy, and Find prefers it to the disk. Reads go through Located, which picks between a file's
 * own name and its temporary one, so a whole but unrenamed save counts as the file itself.
 */
#include "engine/storage/save_store.h"

#include "engine/core/log.h"
#include "engine/storage/file_system.h"

namespace qm {

SaveStore::SaveStore(FileSystem& files, std::filesystem::path folder) : files_(files), folder_(std::move(folder)) {}

bool SaveStore::FileExists(std::string_view file) const { return files_.Exists(Located(file)); }

bool SaveStore::IsIntact(std::string_view file) const { return ReadIfIntact(file).has_value(); }

bool SaveStore::HasDamagedLeftover(std::string_view file) const {
  // FileExists already accepts a temporary file that decodes, so one found here could not be read
  // or decoded.
  return !FileExists(file) && files_.Exists(FileSystem::TemporaryFor(FullPath(file)));
}

std::vector<std::string> SaveStore::FileNames() const {
  const auto folderOf = [](const FileSystem::Path& path) { return (path / "").lexically_normal(); };
  std::vector<std::string> names;
  for (const FileSystem::Path& path : files_.ListFiles(folder_)) {
    // ListFiles also goes into subfolders; comparing parents keeps direct children only, and the
    // normalized trailing slash makes "data" and "data/" equal.
    if (folderOf(path.parent_path()) == folderOf(folder_)) names.push_back(path.filename().string());
  }
  return names;
}

StoreFile SaveStore::ReadFile(std::string_view file) const {
  const std::string bytes = files_.Read(Located(file), kLargestFile);
  try {
    return StoreFile::Decode(bytes);
  } catch (const Error& error) {
    throw Error("{} is damaged: {}", file, error.what());
  }
}

bool SaveStore::CacheFile(std::string_view file) {
  const std::optional<StoreFile> contents = ReadIfIntact(file);
  // A failed read still replaces the cached copy, so later Saves build on an empty file rather
  // than on stale values.
  cache_[std::string(file)] = contents.value_or(StoreFile());
  return contents.has_value();
}

void SaveStore::Save(std::string_view file, std::string_view key, StoreValue value) {
  if (!cache_.contains(file)) CacheFile(file);
  cache_.find(file)->second.Set(key, std::move(value));
}

void SaveStore::StoreCachedFile(std::string_view file, std::string_view backup) {
  // Taking the copy out first means it is gone even if a later step throws; the caller must Save
  // the values again before another try.
  const auto cached = cache_.extract(std::string(file));
  if (!cached) throw Error("{} is not cached", file);
  // A save cut short between its renames is finished first, so that it becomes the backup as it would have.
  if (const FileSystem::Path found = Located(file); found != FullPath(file)) files_.Move(found, FullPath(file));
  const std::string bytes = cached.mapped().Encode();
  // A file that would not be read back would only take the place of one that is.
  if (bytes.size() > kLargestFile) throw Error("{} would be larger than any file that is read back", file);
  const bool keepOld = !backup.empty() && IsIntact(file);
  files_.WriteAtomically(FullPath(file), bytes, keepOld ? FullPath(backup) : FileSystem::Path());
}

void SaveStore::MoveFile(std::string_view from, std::string_view to) {
  cache_.erase(std::string(from));
  cache_.erase(std::string(to));
  // Located gives the plain name for a damaged leftover, where there is nothing to move, so the
  // temporary name is chosen here.
  files_.Move(HasDamagedLeftover(from) ? FileSystem::TemporaryFor(FullPath(from)) : Located(from), FullPath(to));
}

void SaveStore::DeleteFile(std::string_view file) {
  cache_.erase(std::string(file));
  // The unfinished save goes first: left alone, it would bring the file back.
  files_.Delete(FileSystem::TemporaryFor(FullPath(file)));
  files_.Delete(FullPath(file));
}

std::optional<StoreValue> SaveStore::Find(std::string_view file, std::string_view key) const {
  const auto valueIn = [key](const StoreFile& contents) {
    const StoreValue* value = contents.Find(key);
    return value ? std::optional(*value) : std::nullopt;
  };
  // A cached file answers alone: a key it lacks is not looked up on disk.
  if (const auto cached = cache_.find(file); cached != cache_.end()) return valueIn(cached->second);
  return FileExists(file) ? valueIn(ReadFile(file)) : std::nullopt;
}

FileSystem::Path SaveStore::Located(std::string_view file) const {
  FileSystem::Path path = FullPath(file);
  if (files_.Exists(path)) return path;
  FileSystem::Path temporary = FileSystem::TemporaryFor(path);
  if (!files_.Exists(temporary)) return path;
  try {
    // Decoding serves only as a test of wholeness; the result is dropped.
    StoreFile::Decode(files_.Read(temporary, kLargestFile));
    return temporary;
  } catch (const Error& error) {
    Log::Info("{} was cut short while being saved: {}", file, error.what());
    return path;
  }
}

std::optional<StoreFile> SaveStore::ReadIfIntact(std::string_view file) const {
  if (!FileExists(file)) return std::nullopt;
  try {
    return ReadFile(file);
  } catch (const Error& error) {
    Log::Info("{}", error.what());
    return std::nullopt;
  }
}

}  // namespace qm
