#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace qm {

/// In the world x points right, y up and z forward. In the interface x points right and y down.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Not-a-number gives 0.
constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

/// From `from` at 0 to `to` at 1; `share` is held within those.
constexpr float Lerp(float from, float to, float share) { return from + (to - from) * Clamp01(share); }

/// Equal to within one part in a million.
bool Approximately(float a, float b);

/// Degrees about z, then x (pitch: positive looks down), then y (yaw: positive turns right).
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(const Quat& rotation);

/// The upright rotation that faces along `forward`, which must not be zero.
Quat LookRotation(Vec3 forward);
Quat Slerp(const Quat& from, const Quat& to, float share);

Vec3 MoveTowards(Vec3 from, Vec3 to, float longestStep);

/// One step of a critically damped spring that takes about `smoothTime` seconds and never overshoots.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float seconds);

}  // namespace qm
