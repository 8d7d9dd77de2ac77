#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

/// The player's files. Every operation either does what it says or throws an `Error` naming the file and the cause.
class FileSystem {
 public:
  using Path = std::filesystem::path;

  virtual ~FileSystem() = default;

  /// Whether there is a file or a folder at `path`.
  virtual bool Exists(const Path& path) const = 0;
  /// Reads a plain file whole. Anything else (a folder, a pipe, a device) and a file of more than `largest` bytes are
  /// refused, so that no read can wait for ever or fill the memory.
  virtual std::string Read(const Path& path, std::size_t largest) const = 0;
  std::string Read(const Path& path) const { return Read(path, std::numeric_limits<std::size_t>::max()); }

  /// The files in `folder` and all its subfolders, sorted; none when the folder is missing.
  virtual std::vector<Path> ListFiles(const Path& folder) const = 0;

  virtual void CreateFolders(const Path& folder) = 0;

  /// Returns once the bytes are on the disk. A failure can leave part of them there: prefer `WriteAtomically`.
  virtual void Write(const Path& path, std::string_view bytes) = 0;

  /// Replaces `to` in one step.
  virtual void Move(const Path& from, const Path& to) = 0;

  /// A missing file is no error.
  virtual void Delete(const Path& path) = 0;

  /// Writes a temporary file, then renames it, so that `path` is never half written. When `backup` is given, the old
  /// file moves there, but only once the new bytes are safe; a crash then leaves the old bytes under one of the two
  /// names, or the new ones under `path`, or, when it stops between the two renames, the new ones whole in
  /// `TemporaryFor(path)`.
  void WriteAtomically(const Path& path, std::string_view bytes, const Path& backup = {});

  /// Where `WriteAtomically` puts the new bytes before they replace `path`.
  static Path TemporaryFor(const Path& path) { return path.string() + ".tmp"; }
};

}  // namespace qm
