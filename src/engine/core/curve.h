#pragma once

#include <vector>

namespace qm {

/// An authored function from float to float: straight lines between keyframes, level beyond the first and last.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
  };

  /// In rising order of time.
  std::vector<Key> keys;

  /// A curve without keys is 0 everywhere.
  float Evaluate(float time) const;
};

}  // namespace qm
