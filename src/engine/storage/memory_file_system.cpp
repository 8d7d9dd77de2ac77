/*
 * Keeps files as strings in a map sorted by normalized path, and turns a count of changes into
 * simulated disk faults. Write, Move and Delete call BeginOperation before touching the map, so a
 * struck Move or Delete leaves it as it was, while the Write that a fault first strikes leaves
 * half its bytes. Reading and CreateFolders are not counted.
 */
#include "engine/storage/memory_file_system.h"

#include <algorithm>

#include "engine/core/error.h"

namespace qm {

bool MemoryFileSystem::Exists(const Path& path) const {
  return files.contains(path.lexically_normal()) || folders_.contains((path / "").lexically_normal()) ||
         !ListFiles(path).empty();
}

std::string MemoryFileSystem::Read(const Path& path, std::size_t largest) const {
  const auto found = files.find(path.lexically_normal());
  if (found == files.end()) throw Error("cannot read {}: no such file", path.string());
  if (found->second.size() > largest) throw Error("cannot read {}: it is larger than any such file", path.string());
  return found->second;
}

std::vector<FileSystem::Path> MemoryFileSystem::ListFiles(const Path& folder) const {
  // The trailing slash keeps a sibling out: listing "saves" looks for "saves/", which "saves2/a"
  // does not start with.
  const std::string prefix = (folder / "").lexically_normal().string();
  std::vector<Path> found;
  for (const auto& [path, bytes] : files) {
    if (path.native().starts_with(prefix)) found.push_back(path);
  }
  return found;
}

void MemoryFileSystem::CreateFolders(const Path& folder) {
  Path partial;
  for (const Path& name : folder) folders_.insert(((partial /= name) / "").lexically_normal());
}

void MemoryFileSystem::Write(const Path& path, std::string_view bytes) {
  BeginOperation(path, bytes);
  std::string& file = files[path.lexically_normal()];
  file.clear();
  // The old contents are cleared first, so they count as room. With a capacity of 100 and 70 used
  // by other files, a write of 50 bytes keeps 30 and throws. The min stops the unsigned
  // subtraction from wrapping.
  const std::size_t room = capacity_ ? *capacity_ - std::min(*capacity_, UsedSpace()) : bytes.size();
  file = bytes.substr(0, room);
  if (room < bytes.size()) throw Error("cannot write {}: no space left on the disk", path.string());
}

void MemoryFileSystem::Move(const Path& from, const Path& to) {
  BeginOperation(from);
  auto file = files.extract(from.lexically_normal());
  if (!file) throw Error("cannot move {}: no such file", from.string());
  files[to.lexically_normal()] = std::move(file.mapped());
}

void MemoryFileSystem::Delete(const Path& path) {
  BeginOperation(path);
  files.erase(path.lexically_normal());
}

void MemoryFileSystem::Repair() {
  failAt_.reset();
  killAt_.reset();
  capacity_.reset();
}

void MemoryFileSystem::BeginOperation(const Path& path, std::optional<std::string_view> bytes) {
  const int operation = operations_++;
  const bool interrupted = operation == failAt_ || operation == killAt_;
  if (bytes && interrupted) files[path.lexically_normal()] = bytes->substr(0, bytes->size() / 2);
  // A kill lasts, while a failure strikes once: with operations_ at 5, KillAfter(2) lets numbers 5
  // and 6 through and throws from 7 on.
  if (killAt_ && operation >= *killAt_) throw ProcessKilled();
  if (interrupted) throw Error("cannot change {}: input/output error", path.string());
}

std::size_t MemoryFileSystem::UsedSpace() const {
  std::size_t used = 0;
  for (const auto& [path, bytes] : files) used += bytes.size();
  return used;
}

}  // namespace qm
