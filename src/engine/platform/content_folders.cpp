/*
 * Finds the game's two data folders by looking first beside the running executable, then in
 * ../share/quillmere, and keeps each answer for the rest of the process. A failed search throws
 * and is not remembered, so the next call searches again.
 */
#include "engine/platform/content_folders.h"

#include "engine/core/error.h"

namespace qm {
namespace {

std::filesystem::path FindBesideExecutable(std::string_view name) {
  const std::filesystem::path executableFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  for (const char* place : {".", "../share/quillmere"}) {
    // For a program in /usr/bin the second place becomes /usr/share/quillmere/content.
    std::filesystem::path folder = (executableFolder / place / name).lexically_normal();
    if (std::filesystem::is_directory(folder)) return folder;
  }
  throw Error("cannot find the game's '{}' folder near {}", name, executableFolder.string());
}

}  // namespace

const std::filesystem::path& ContentFolder() {
  static const std::filesystem::path folder = FindBesideExecutable("content");
  return folder;
}

const std::filesystem::path& BakedFolder() {
  static const std::filesystem::path folder = FindBesideExecutable("baked");
  return folder;
}

}  // namespace qm
