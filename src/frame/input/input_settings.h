#pragma once

#include <string_view>

namespace qm {

/// Keeps the controls that the player has remapped in a file of their own.
struct InputSettings {
  static constexpr std::string_view SaveName = "Input.es3";
  static constexpr int Version = 0;

  /// A file that is damaged or of another version is deleted, and the default controls come back.
  static void LoadInput();
  /// Throws when the write fails.
  static void SaveInput();
};

}  // namespace qm
