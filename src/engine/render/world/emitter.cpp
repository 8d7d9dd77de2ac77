/*
 * Draws a particle system as flat quads that face the camera. A frame only notes the time that
 * passed; building the picture plays it out, and the landings found then wait in a member until
 * the next frame raises them as signals.
 */
#include "engine/render/world/emitter.h"

#include "engine/core/time.h"
#include "engine/render/art.h"
#include "engine/render/world/world_builder.h"
#include "engine/scene/binder.h"
#include "engine/scene/object.h"

namespace qm {
namespace {

constexpr int kParticlePixels = 64;

}  // namespace

void Emitter::Bind(Binder& bind) {
  Visual::Bind(bind);
  particles_.Bind(bind);
  bind.Field("box", box_);
  bind.Field("ground", ground_);
}

void Emitter::AddTo(WorldBuilder& world, float alpha) {
  // This comes before the early return, so an effect without a sprite still ages and lands.
  landings_ = particles_.CatchUp(Owner().WorldPosition(), box_, ground_);
  if (!particles_.GetSprite() || particles_.Living().empty()) return;
  finish_.additive = particles_.IsAdditive();
  const Vec2 shape = particles_.Shape();
  WorldBuilder::Surface surface;
  surface.texture = Art::Get().sprites.WorldTexture(particles_.GetSprite(), kParticlePixels * world.Detail(), false);
  for (const ParticleSystem::Particle& particle : particles_.Living()) {
    const Vec2 size = shape * particles_.SizeOf(particle);
    const Vec2 turn(std::cos(glm::radians(particle.angle)), std::sin(glm::radians(particle.angle)));
    surface.center = Vec3(world.View() * Vec4(particle.position, 1));
    surface.right = Vec3(turn * size.x, 0);
    // At angle 0, right is (1, 0) and down is (0, -1); at 90 they are (0, 1) and (1, 0).
    surface.down = Vec3(Vec2(turn.y, -turn.x) * size.y, 0);
    surface.color = particles_.ColorOf(particle);
    surface.color.a *= alpha;
    if (world.Sees(surface)) world.Add(surface, finish_);
  }
}

void Emitter::OnFrame() {
  if (particles_.Pass(Time::Delta())) Changed();
  // The list is emptied before the signals go out, so no landing is raised twice.
  for (const Vec3 point : std::exchange(landings_, {})) landed.Raise(point);
}

}  // namespace qm
