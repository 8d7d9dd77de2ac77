#pragma once

#include <cstdint>

namespace qm {

/// Counts the changes to what is shown, so that each stage of making a picture is skipped until it has news.
struct ViewChanges {
  /// Something must be measured and arranged again.
  static inline std::uint64_t layout = 0;
  /// Something has moved without disturbing its neighbours.
  static inline std::uint64_t placement = 0;
  /// Something looks different.
  static inline std::uint64_t paint = 0;
};

}  // namespace qm
