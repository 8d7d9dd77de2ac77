#include "engine/storage/save_store.h"

#include "engine/core/log.h"
#include "engine/storage/file_system.h"

namespace qm {

SaveStore::SaveStore(FileSystem& files, std::filesystem::path folder) : files_(files), folder_(std::move(folder)) {}

bool SaveStore::FileExists(std::string_view file) const { return files_.Exists(FullPath(file)); }

bool SaveStore::IsIntact(std::string_view file) const { return ReadIfIntact(file).has_value(); }

StoreFile SaveStore::ReadFile(std::string_view file) const {
  const std::string bytes = files_.Read(FullPath(file));
  try {
    return StoreFile::Decode(bytes);
  } catch (const Error& error) {
    throw Error("{} is damaged: {}", file, error.what());
  }
}

bool SaveStore::CacheFile(std::string_view file) {
  const std::optional<StoreFile> contents = ReadIfIntact(file);
  cache_[std::string(file)] = contents.value_or(StoreFile());
  return contents.has_value();
}

void SaveStore::Save(std::string_view file, std::string_view key, StoreValue value) {
  if (!cache_.contains(file)) CacheFile(file);
  cache_.find(file)->second.Set(key, std::move(value));
}

void SaveStore::StoreCachedFile(std::string_view file, std::string_view backup) {
  const auto cached = cache_.extract(std::string(file));
  if (!cached) throw Error("{} is not cached", file);
  const bool keepOld = !backup.empty() && IsIntact(file);
  files_.WriteAtomically(FullPath(file), cached.mapped().Encode(), keepOld ? FullPath(backup) : FileSystem::Path());
}

void SaveStore::MoveFile(std::string_view from, std::string_view to) {
  cache_.erase(std::string(from));
  cache_.erase(std::string(to));
  files_.Move(FullPath(from), FullPath(to));
}

void SaveStore::DeleteFile(std::string_view file) {
  cache_.erase(std::string(file));
  files_.Delete(FullPath(file));
}

std::optional<StoreValue> SaveStore::Find(std::string_view file, std::string_view key) const {
  const auto valueIn = [key](const StoreFile& contents) {
    const StoreValue* value = contents.Find(key);
    return value ? std::optional(*value) : std::nullopt;
  };
  if (const auto cached = cache_.find(file); cached != cache_.end()) return valueIn(cached->second);
  return FileExists(file) ? valueIn(ReadFile(file)) : std::nullopt;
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
