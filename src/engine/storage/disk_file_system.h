#pragma once

#include "engine/storage/file_system.h"

namespace qm {

/// The real disk. Writes and renames are flushed through to it, so they survive a power cut.
class DiskFileSystem : public FileSystem {
 public:
  bool Exists(const Path& path) const override;
  using FileSystem::Read;
  std::string Read(const Path& path, std::size_t largest) const override;
  std::vector<Path> ListFiles(const Path& folder) const override;
  void CreateFolders(const Path& folder) override;
  void Write(const Path& path, std::string_view bytes) override;
  void Move(const Path& from, const Path& to) override;
  void Delete(const Path& path) override;

  /// Opens a plain file to write, made when missing and emptied, for the caller to close. A pipe or a device in its
  /// place is refused without waiting on it.
  static int OpenToWrite(const Path& path);
};

}  // namespace qm
