/*
 * Steps a particle system once a frame and paints its living particles as flecks of one sprite. A
 * frame counts as a paint change only when `Pass` returns true.
 */
#include "engine/ui/ui_particles.h"

#include "engine/core/time.h"
#include "engine/render/brush.h"

namespace qm {

void UiParticles::Bind(Binder& bind) {
  Widget::Bind(bind);
  particles_.Bind(bind);
}

void UiParticles::OnFrame() {
  if (particles_.Pass(Time::UnscaledDelta())) ++ViewChanges::paint;
}

void UiParticles::Paint(Brush& brush) {
  // A 200 by 100 widget gives centre (100, 50, 0) and extent (200, 100, 0).
  particles_.CatchUp(Vec3(Size() / 2.0f, 0), Vec3(Size(), 0));
  if (!particles_.GetSprite()) return;
  const Vec2 shape = particles_.Shape();
  // One region, asked for at the largest size, serves every particle.
  const TextureRegion& region = brush.RegionOf(particles_.GetSprite(), shape * particles_.LargestSize());
  brush.SetAdditive(particles_.IsAdditive());
  for (const ParticleSystem::Particle& particle : particles_.Living()) {
    brush.Fleck(region, Vec2(particle.position), shape * particles_.SizeOf(particle), particle.angle,
                particles_.ColorOf(particle));
  }
}

}  // namespace qm
