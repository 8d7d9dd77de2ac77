#pragma once

#include "engine/core/signal.h"
#include "engine/render/world/particle_system.h"
#include "engine/render/world/visual.h"

namespace qm {

/// Particles in the world, on scaled time. They start in a box around the object and do not follow it afterwards.
/// Showing the object starts the effect afresh.
class Emitter : public Visual {
 public:
  void Bind(Binder& bind) override;

  ParticleSystem& Particles() { return particles_; }

  void AddTo(WorldBuilder& world, float alpha) override;

  /// Where a particle met the ground. It is raised only while the effect is being drawn, so listeners must stay clear
  /// of the rules and of `Random`.
  Signal<Vec3> landed;

 protected:
  void OnShown() override { particles_.Restart(); }
  void OnFrame() override;

 private:
  ParticleSystem particles_{Vec3(0, 1, 0)};
  Vec3 box_{0};
  /// The height at which particles end.
  std::optional<float> ground_;
  std::vector<Vec3> landings_;
};

}  // namespace qm
