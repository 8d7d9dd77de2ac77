#pragma once

#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/lists.h"
#include "engine/core/random.h"

namespace qm {

class Animator;
class Input;

/// The conversions and random picks that every rule shares. Their rounding is part of the game's arithmetic.
struct Extensions {
  /// Truncates towards zero and stops at the 32-bit limits. Not-a-number gives 0.
  static int ToCappedInt(double value);
  /// Rounds to the nearest whole number, halves to the even one, and stops at the 32-bit limits. Not-a-number gives 0.
  static int ToRoundedCappedInt(double value);

  template <typename List>
  static auto& GetRandomItem(List&& list) {
    if (std::empty(list)) throw Error("cannot pick from an empty list");
    return list[Random::Range(0, Count(list))];
  }

  /// Refills `result` with `count` different entries in the order drawn, or with all of them when there are no more.
  template <typename T>
  static std::vector<T>& GetRandomUniqueItems(const std::vector<T>& source, std::vector<T>& result, int count) {
    result = source;
    if (Count(source) <= count) return result;
    // Each pick moves to the front, and what is left keeps its order behind the picks.
    auto undrawn = result.begin();
    for (int drawn = 0; drawn < count; ++drawn, ++undrawn) {
      const auto pick = undrawn + Random::Range(0, Count(source) - drawn);
      std::rotate(undrawn, pick, pick + 1);
    }
    result.erase(undrawn, result.end());
    return result;
  }

  static void PlayIfActive(Animator& animator, std::string_view state);

  /// True also before the first input, and without a player.
  static bool IsUsingKeyboard(const Input* player);
};

struct Utilities {
  template <typename List>
  static void Shuffle(List& list) {
    for (int last = Count(list) - 1; last > 0; --last) std::swap(list[last], list[Random::Range(0, last + 1)]);
  }
};

struct Helper {
  /// Always draws once. A chance of 1 always passes; a chance of 0 passes only on a draw of exactly 0.
  static bool RollChance(float chance) { return Random::Value() <= chance; }
};

}  // namespace qm
