/*
 * Fills a frame with the picture of the active camera. Build empties the frame's lists, paints the
 * sky, copies the camera's figures into members, lets the shown visuals add their surfaces and
 * then sorts the result into batches. Visuals call back into Sees, CutOut and Add during that
 * walk, so those depend on the members set before it. Without an active camera the frame stays
 * black and empty.
 */
#include "engine/render/world/world_builder.h"

#include <algorithm>
#include <tuple>

#include "engine/render/art.h"
#include "engine/render/world/camera.h"
#include "engine/render/world/lighting.h"
#include "engine/scene/object.h"

namespace qm {
namespace {

constexpr int kLargeWindowHeight = 1000;
constexpr float kSmallestCutOut = 64;
constexpr float kLargestCutOut = 1024;
/// Glows are soft, and gain nothing from more pixels.
constexpr float kLargestGlow = 256;

void AddSky(Frame& frame, const Camera& camera) {
  frame.background = camera.Background();
  if (camera.SkyTop().a <= 0) return;
  const Vec2 size(frame.width, frame.height);
  // The opacity of the sky's top colour is its strength over the background. The gradient ends in
  // the plain background at half height, so no edge shows there.
  const std::uint32_t top = PackColor(Lerp(frame.background, camera.SkyTop(), camera.SkyTop().a).WithAlpha(1));
  const std::uint32_t low = PackColor(frame.background.WithAlpha(1));
  frame.sky.SetClip({Vec2(0), size});
  frame.sky.Add(
      nullptr,
      {{{{0, 0}, {}, top}, {{size.x, 0}, {}, top}, {{size.x, size.y / 2}, {}, low}, {{0, size.y / 2}, {}, low}}}, true);
}

float InheritedAlpha(const Object* object) {
  float alpha = 1;
  // Opacities multiply up the tree: 0.5 inside 0.5 gives 0.25, and a 0 anywhere above hides the
  // object.
  for (; object; object = object->Parent()) alpha *= object->Alpha();
  return alpha;
}

}  // namespace

void WorldBuilder::Build(Frame& frame) {
  frame.background = Color::Black();
  frame.sky.Clear();
  frame.world.quads.clear();
  frame.world.batches.clear();
  const Camera* camera = Camera::Active();
  if (!camera) return;
  AddSky(frame, *camera);

  const Vec2 screenSize(frame.width, frame.height);
  const Vec2 fog = camera->FogRange();
  frame.world.projection = camera->Projection(screenSize);
  frame.world.fogColor = Lighting::Current().FogColor();
  frame.world.fogStart = fog.x;
  // Fog from 10 to 60 thickens by 0.02 a unit. An empty or reversed range gives 0 instead of a
  // division by zero.
  frame.world.fogRate = fog.y > fog.x ? 1 / (fog.y - fog.x) : 0;
  view_ = camera->View();
  focalLength_ = camera->FocalLength(screenSize);
  spread_ = screenSize / 2.0f / focalLength_;
  far_ = camera->Far();
  detail_ = frame.height > kLargeWindowHeight ? 2 : 1;
  ambient_ = Lighting::Current().Ambient().WithAlpha(1);

  pieces_.clear();
  Visual::ForEach([this](Visual& visual) {
    if (!visual.IsShown()) return;
    // Add stamps this on the pieces of the visual, to settle ties when they are sorted.
    serial_ = visual.Serial();
    if (const float alpha = InheritedAlpha(&visual.Owner()); alpha > 0) visual.AddTo(*this, alpha);
  });
  SortInto(frame.world);
}

bool WorldBuilder::Sees(const Surface& surface) const {
  // Half the size of the upright box around the surface.
  const Vec3 reach = (glm::abs(surface.right) + glm::abs(surface.down)) / 2.0f;
  const float farthest = surface.center.z + reach.z;
  // The box is compared with the width of the view at its farthest depth. That may let through a
  // surface just outside, but never drops one in sight. With a spread of 1, a centre at x 12, a
  // reach of 1 and a farthest depth of 10, 11 is not below 10 and the surface is left out.
  const Vec2 nearestToAxis = glm::abs(Vec2(surface.center)) - Vec2(reach);
  return farthest > 0 && surface.center.z - reach.z < far_ &&
         glm::all(glm::lessThan(nearestToAxis, spread_ * farthest));
}

TexturePtr WorldBuilder::CutOut(Sprite sprite, const Surface& surface, const Visual::Finish& finish) const {
  const float units = std::max(glm::length(surface.right), glm::length(surface.down));
  // An edge of 2 units at distance 4 with a focal length of 800 covers 400 pixels. The floor of 1
  // keeps the division sound for surfaces at or behind the camera.
  const float pixels = units * focalLength_ / std::max(surface.center.z, 1.0f);
  const float largest = finish.additive ? kLargestGlow : kLargestCutOut * detail_;
  return Art::Get().sprites.WorldTexture(sprite, static_cast<int>(std::clamp(pixels, kSmallestCutOut, largest)), false);
}

void WorldBuilder::Add(const Surface& surface, const Visual::Finish& finish) {
  if (surface.color.a <= 0) return;
  // Glows add light of their own, so the ambient colour does not dim them.
  const std::uint32_t color =
      PackColor(finish.lit && !finish.additive ? surface.color * ambient_ : surface.color, finish.additive);
  // The emission has no use for an opacity, so its top byte is set to mark a fogged surface.
  const std::uint32_t emission =
      PackColor(surface.emission.WithAlpha(surface.color.a), true) | (finish.fogged ? 0xff000000u : 0);
  const auto corner = [&](Vec2 share) {
    return WorldList::Vertex{surface.center + surface.right * (share.x - 0.5f) + surface.down * (share.y - 0.5f),
                             surface.uv.min + surface.uv.Size() * share, color, emission};
  };
  // Solidity is judged by the packed alpha, and a texture with see-through parts rules it out.
  const bool opaque = color >> 24 == 255 && (!surface.texture || surface.texture->opaque);
  pieces_.push_back({{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})},
                     surface.texture,
                     opaque,
                     finish.layer,
                     surface.depth.value_or(surface.center.z),
                     serial_});
}

void WorldBuilder::SortInto(WorldList& list) {
  // Solid pieces go near to far, so that the depth test spares the shading of what they hide.
  std::vector<const Piece*> order;
  // Sorting pointers avoids moving whole pieces about; pieces_ must not change until the quads are
  // copied.
  for (const Piece& piece : pieces_) order.push_back(&piece);
  std::ranges::stable_sort(order, {}, [](const Piece* piece) {
    // False sorts before true, so solid pieces come first. Negating the depth puts see-through
    // pieces far to near, as blending needs. The stable sort keeps the order in which a visual
    // added pieces of equal rank.
    return std::tuple(!piece->opaque, piece->layer, piece->opaque ? piece->depth : -piece->depth, piece->serial);
  });
  for (const Piece* piece : order) {
    // Only neighbours share a batch; joining pieces from farther apart would break the order just
    // made.
    if (list.batches.empty() || list.batches.back().texture != piece->texture ||
        list.batches.back().opaque != piece->opaque) {
      list.batches.push_back({piece->texture, piece->opaque, static_cast<int>(list.quads.size()), 0});
    }
    ++list.batches.back().quadCount;
    list.quads.push_back(piece->quad);
  }
}

}  // namespace qm
