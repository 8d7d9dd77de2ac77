#pragma once

#include <filesystem>

namespace qm {

/// The authored content, found beside the executable or in share/quillmere of an installation.
/// Throws when there is none.
const std::filesystem::path& ContentFolder();

/// What the build makes from the content and from installed packages: sounds, songs, icons.
const std::filesystem::path& BakedFolder();

}  // namespace qm
