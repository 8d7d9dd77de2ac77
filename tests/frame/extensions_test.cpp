/*
 * Checks the capped number conversions against a table of edge values, and the picking of unique
 * items against scripted draws.
 */
#include "frame/extensions.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "support/scripted_random.h"

namespace qm {
namespace {

TEST(ExtensionsTest, ConversionsRoundHalvesToEvenAndStopAtTheLimits) {
  constexpr int kLowest = std::numeric_limits<int>::min();
  constexpr int kHighest = std::numeric_limits<int>::max();
  // Halves go to the even neighbour, so 2.5 gives 2 and -3.5 gives -4. NaN becomes 0, and values
  // beyond the range of int stop at its ends.
  const struct {
    double value;
    int truncated;
    int rounded;
  } cases[] = {
      {0.5, 0, 0},
      {1.5, 1, 2},
      {2.5, 2, 2},
      {-2.5, -2, -2},
      {-3.5, -3, -4},
      {-2.6, -2, -3},
      {NAN, 0, 0},
      {2147483646.9, kHighest - 1, kHighest},
      {1e10, kHighest, kHighest},
      {-INFINITY, kLowest, kLowest},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(Extensions::ToCappedInt(row.value), row.truncated) << row.value;
    EXPECT_EQ(Extensions::ToRoundedCappedInt(row.value), row.rounded) << row.value;
  }
}

TEST(ExtensionsTest, UniquePicksComeFromWhatIsLeftInItsOrder) {
  // Index 3 of a to e is d, index 3 of the remaining a, b, c, e is e, and index 0 is then a.
  ScriptedRandom draws({}, {3, 3, 0});
  std::vector<char> picked;
  EXPECT_THAT(Extensions::GetRandomUniqueItems({'a', 'b', 'c', 'd', 'e'}, picked, 3),
              testing::ElementsAre('d', 'e', 'a'));
  // Asking for three of two items gives both, in their own order.
  EXPECT_THAT(Extensions::GetRandomUniqueItems({'a', 'b'}, picked, 3), testing::ElementsAre('a', 'b'));
}

}  // namespace
}  // namespace qm
