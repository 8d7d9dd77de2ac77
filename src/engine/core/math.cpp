/*
 * Supplies float comparison, rotations and smoothed movement. FromEuler and ToEuler must agree on
 * axis order and signs, and LookRotation relies on the same convention.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qm {

bool Approximately(float a, float b) {
  const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
  // The comparison is strict, so without this floor two zeros would count as different.
  return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

Quat FromEuler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
         glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(const Quat& rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Rounding can push the value just past 1, where asin gives not-a-number.
  const float pitch = std::asin(std::clamp(-axes[2].y, -1.0f, 1.0f));
  const bool looksStraightUpOrDown = std::abs(axes[2].y) > 0.99999f;
  // Here yaw and roll turn about the same axis, so the whole turn goes to yaw and roll is 0.
  if (looksStraightUpOrDown) return glm::degrees(Vec3(pitch, std::atan2(-axes[0].z, axes[0].x), 0));
  return glm::degrees(Vec3(pitch, std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)));
}

Quat LookRotation(Vec3 forward) {
  const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
  return FromEuler(glm::degrees(Vec3(pitch, std::atan2(forward.x, forward.z), 0)));
}

Quat Slerp(const Quat& from, const Quat& to, float share) {
  return glm::normalize(glm::slerp(from, to, Clamp01(share)));
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float longestStep) {
  const float distance = glm::distance(from, to);
  return distance <= longestStep || distance == 0 ? to : from + (to - from) * (longestStep / distance);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float seconds) {
  if (seconds <= 0) return current;
  const float stiffness = 2 / std::max(smoothTime, 1e-4f);
  // This is the spring's exact solution over the step, not an approximation, so long frames stay
  // stable.
  const float decay = std::exp(-stiffness * seconds);
  const Vec3 offset = current - target;
  const Vec3 drift = (velocity + stiffness * offset) * seconds;
  const Vec3 nextOffset = (offset + drift) * decay;
  velocity = (velocity - stiffness * drift) * decay;
  // A negative product means the step crossed the target, so it lands there and stops.
  if (glm::dot(offset, nextOffset) >= 0) return target + nextOffset;
  velocity = Vec3(0);
  return target;
}

}  // namespace qm
