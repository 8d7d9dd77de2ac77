#include "frame/extensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qm {

int Extensions::ToCappedInt(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int Extensions::ToRoundedCappedInt(double value) { return ToCappedInt(std::nearbyint(value)); }

}  // namespace qm
