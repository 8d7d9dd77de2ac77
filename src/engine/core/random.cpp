/*
 * Draws made through `Random` go to the source that `currentSource` points at, which a `Scope`
 * installs and, on its end, swaps back for the one before, so scopes must end in the reverse order
 * of their making.
 */
#include "engine/core/random.h"

#include <utility>

#include "engine/core/error.h"

namespace qm {
namespace {

RandomSource* currentSource = nullptr;

RandomSource& Source() {
  if (!currentSource) throw Error("a random number was asked for while no game is running");
  return *currentSource;
}

}  // namespace

uint64_t SeededRandom::Next() {
  uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return mixed ^ (mixed >> 31);
}

// Keeps the top 24 bits, as many as a float holds exactly; 0xffffff / 0xffffff gives the 1 at the
// upper end.
float SeededRandom::Value() { return static_cast<float>(Next() >> 40) / 0xffffff; }

int SeededRandom::Range(int low, int high) {
  // Widened first, because -2000000000 to 2000000000 spans 4000000000, more than an int holds.
  const auto width = static_cast<uint64_t>(int64_t{high} - low);
  return static_cast<int>(low + static_cast<int64_t>(Next() % width));
}

Random::Scope::Scope(RandomSource& source) : previous_(std::exchange(currentSource, &source)) {}

Random::Scope::~Scope() { currentSource = previous_; }

float Random::Value() { return Source().Value(); }

// The test also keeps a width of zero from the modulo in `SeededRandom::Range`.
int Random::Range(int low, int high) { return low < high ? Source().Range(low, high) : low; }

float Random::Range(float low, float high) { return low + (high - low) * Value(); }

}  // namespace qm
