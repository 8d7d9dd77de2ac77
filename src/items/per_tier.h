#pragma once

#include <vector>

#include "engine/core/error.h"
#include "engine/core/lists.h"

namespace qm {

/// The entry for a tier in an authored list that starts at tier 1.
template <typename T>
const T& AtTier(const std::vector<T>& perTier, int tier) {
  if (tier < 1 || tier > Count(perTier)) throw Error("a list of {} tiers has no tier {}", perTier.size(), tier);
  return perTier[tier - 1];
}

}  // namespace qm
