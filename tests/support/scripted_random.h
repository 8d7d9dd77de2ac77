#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/random.h"

namespace qm {

/// Dictates every random draw while it lives. `Random::Value` gives the `values` in turn and throws when they run out.
/// A whole-number draw takes the next of the `picks`, counted from the bottom of its range, and is the bottom once
/// they run out.
class ScriptedRandom : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<float> values, std::vector<int> picks = {})
      : values_(std::move(values)), picks_(std::move(picks)) {}

  float Value() override {
    if (ValuesLeft() == 0) throw Error("more than the {} scripted values were drawn", values_.size());
    return values_[nextValue_++];
  }

  int Range(int low, int high) override {
    const int drawn = low + (nextPick_ < picks_.size() ? picks_[nextPick_++] : 0);
    if (drawn < low || drawn >= high) throw Error("the scripted pick {} is outside [{}, {})", drawn, low, high);
    return drawn;
  }

  size_t ValuesLeft() const { return values_.size() - nextValue_; }

 private:
  std::vector<float> values_;
  std::vector<int> picks_;
  // Draws go on through a script that the test declared const.
  mutable size_t nextValue_ = 0;
  mutable size_t nextPick_ = 0;
  Random::Scope scope_{*this};
};

}  // namespace qm
