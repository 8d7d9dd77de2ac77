#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>

#include "engine/storage/file_system.h"

namespace qm {

/// Thrown where a simulated crash strikes. It is no `std::exception`, so no error handling in the game can outlive it.
struct ProcessKilled {};

/// Files held in memory, on a disk that can be made to misbehave. Only changes (`Write`, `Move`, `Delete`) count as
/// operations; a write that fails or is killed leaves half its bytes behind.
class MemoryFileSystem : public FileSystem {
 public:
  bool Exists(const Path& path) const override;
  using FileSystem::Read;
  std::string Read(const Path& path, std::size_t largest) const override;
  std::vector<Path> ListFiles(const Path& folder) const override;
  void CreateFolders(const Path& folder) override;
  void Write(const Path& path, std::string_view bytes) override;
  void Move(const Path& from, const Path& to) override;
  void Delete(const Path& path) override;

  /// Lets `operations` more succeed, then fails one with an `Error`.
  void FailAfter(int operations) { failAt_ = operations_ + operations; }
  /// Lets `operations` more succeed; every one after them throws `ProcessKilled`.
  void KillAfter(int operations) { killAt_ = operations_ + operations; }
  /// Leaves room for only so many more bytes.
  void LeaveFreeSpace(std::size_t bytes) { capacity_ = UsedSpace() + bytes; }
  /// Takes back every fault asked for above.
  void Repair();

  /// The contents by path, for a test to look at or to damage.
  std::map<Path, std::string> files;

 private:
  void BeginOperation(const Path& path, std::optional<std::string_view> bytes = std::nullopt);
  std::size_t UsedSpace() const;

  std::set<Path> folders_;
  int operations_ = 0;
  std::optional<int> failAt_;
  std::optional<int> killAt_;
  std::optional<std::size_t> capacity_;
};

}  // namespace qm
