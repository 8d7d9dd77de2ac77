#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/error.h"
#include "engine/storage/disk_file_system.h"

namespace qm {

/// A folder of the real disk that is removed with all it holds when the test ends.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "quillmere-XXXXXX";
    if (!mkdtemp(pattern.data())) throw Error("cannot make a temporary folder");
    path = pattern;
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() { std::filesystem::remove_all(path); }

  std::filesystem::path Write(std::string_view name, std::string_view text) const {
    WriteTo(path / name, text);
    return path / name;
  }
  static void WriteTo(const std::filesystem::path& file, std::string_view text) { DiskFileSystem().Write(file, text); }

  std::filesystem::path path;
};

}  // namespace qm
