/*
 * GLSL sources for the flat and the world programs, each built in a plain and a textured variant
 * that differ only in what TEXEL stands for.
 */
#pragma once

namespace qm::shaders {

/// Each source follows a version line and a definition of TEXEL. They are kept this small because a machine without a
/// graphics card runs them for every pixel on its processor.

inline constexpr const char* kPlainPrelude = "#version 300 es\n#define TEXEL vec4(1.0)\n";
inline constexpr const char* kTexturedPrelude = "#version 300 es\n#define TEXEL texture(picture, uv)\n";

// Pixels become clip space with y turned over, as GL's points up: on a screen of 800 by 600, (200,
// 0) becomes (-0.5, 1).
inline constexpr const char* kFlatVertex = R"(
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
uniform vec2 screenSize;
out vec2 uv;
out vec4 color;
void main() {
  uv = inUv;
  color = inColor;
  gl_Position = vec4((inPosition / screenSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
})";

inline constexpr const char* kFlatFragment = R"(
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = TEXEL * color; })";

// Fog grows evenly with z: with a range of (10, 0.05), z 20 gives 0.5 before the emission's alpha
// scales it. Clamping waits for the fragment stage, so the value stays linear across a triangle.
inline constexpr const char* kWorldVertex = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inEmission;
uniform mat4 projection;
uniform vec2 fogRange;
out vec2 uv;
out vec4 color;
out vec4 emissionAndFog;
void main() {
  uv = inUv;
  color = inColor;
  emissionAndFog = vec4(inEmission.rgb, (inPosition.z - fogRange.x) * fogRange.y * inEmission.a);
  gl_Position = projection * vec4(inPosition, 1.0);
})";

// The clamped fog eases out, so 0.5 becomes 0.75. Glow and fog are scaled by alpha because
// blending adds the colour whole.
inline constexpr const char* kWorldFragment = R"(
precision highp float;
uniform highp sampler2D picture;
uniform vec3 fogColor;
in vec2 uv;
in vec4 color;
in vec4 emissionAndFog;
out vec4 result;
void main() {
  vec4 texel = TEXEL;
  vec4 lit = texel * color;
  float fog = clamp(emissionAndFog.a, 0.0, 1.0);
  result = vec4(mix(lit.rgb + emissionAndFog.rgb * texel.a, fogColor * lit.a, fog * (2.0 - fog)), lit.a);
})";

}  // namespace qm::shaders
