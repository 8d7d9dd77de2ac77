/*
 * Clamps whole-number results to the nearest limit of their type, using the compiler's overflow
 * checks for sums and products.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

namespace qm {

// Whole-number arithmetic that stops at the limits of its type instead of overflowing.

constexpr int SaturateToInt(int64_t value) {
  constexpr int64_t kLowest = std::numeric_limits<int>::min();
  constexpr int64_t kHighest = std::numeric_limits<int>::max();
  return static_cast<int>(value < kLowest ? kLowest : value > kHighest ? kHighest : value);
}

// Only `a` decides `T`, so a plain literal can be added to an `int64_t`.
template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
  T sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // A sum overflows only when both signs agree, so the sign of `b` tells which limit was passed.
  return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T SaturatingMultiply(T a, std::type_identity_t<T> b) {
  T product{};
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  // Neither factor is zero here; the lowest int times -1 has equal signs and gives the highest.
  return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

}  // namespace qm
