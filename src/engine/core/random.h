#pragma once

#include <cstdint>

namespace qm {

/// Where random numbers come from.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  /// Uniform in [0, 1], both ends included.
  virtual float Value() = 0;
  /// Uniform in [low, high); `low` is below `high`.
  virtual int Range(int low, int high) = 0;
};

/// A small, fast generator (SplitMix64) that gives the same numbers on every machine.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(uint64_t seed) : state_(seed) {}
  float Value() override;
  int Range(int low, int high) override;

 private:
  uint64_t Next();
  uint64_t state_;
};

/// The game's one stream of random numbers.
class Random {
 public:
  /// While it lives, every draw comes from `source`.
  class Scope {
   public:
    explicit Scope(RandomSource& source);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    RandomSource* previous_;
  };

  /// Uniform in [0, 1], both ends included.
  static float Value();
  /// Uniform in [low, high). An empty range gives `low` without a draw.
  static int Range(int low, int high);
  /// Uniform in [low, high], from one `Value()`.
  static float Range(float low, float high);
};

}  // namespace qm
