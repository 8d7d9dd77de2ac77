/*
 * Evaluates a keyframed curve by binary search.
 */
#include "engine/core/curve.h"

#include <algorithm>

#include "engine/core/math.h"

namespace qm {

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // Finds the first key strictly later than `time`, so the division below never meets two equal
  // times.
  const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (after == keys.begin()) return keys.front().value;
  if (after == keys.end()) return keys.back().value;
  const Key& before = after[-1];
  return Lerp(before.value, after->value, (time - before.time) / (after->time - before.time));
}

}  // namespace qm
