#pragma once

#include <string>

namespace qm {

enum class AssetKind { Text, Sprite, Sound, Song, Template, Ambience };

/// A content file's use of something that lives elsewhere, noted so that a misspelt name can be reported where it
/// was written.
struct Mention {
  AssetKind kind;
  std::string name;
  /// File and line.
  std::string where;
};

}  // namespace qm
