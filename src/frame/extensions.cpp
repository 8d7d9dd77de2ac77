/*
 * Holds the capped number conversions, and small helpers for animators and input.
 */
#include "frame/extensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input/input.h"
#include "engine/scene/animator.h"

namespace qm {

int Extensions::ToCappedInt(double value) {
  if (std::isnan(value)) return 0;
  // Clamping comes before the cast because casting an out-of-range double to int is undefined: 3e9
  // becomes 2147483647. Clamping would let not-a-number through, hence the test above.
  return static_cast<int>(std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int Extensions::ToRoundedCappedInt(double value) { return ToCappedInt(std::nearbyint(value)); }

void Extensions::PlayIfActive(Animator& animator, std::string_view state) {
  if (animator.IsShown()) animator.Play(state);
}

bool Extensions::IsUsingKeyboard(const Input* player) {
  return !player || player->LastActiveController().value_or(Controller::Keyboard) == Controller::Keyboard;
}

}  // namespace qm
