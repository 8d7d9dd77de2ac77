#pragma once

#include "engine/render/world/particle_system.h"
#include "engine/ui/widget.h"

namespace qm {

/// Particles inside the interface. They start anywhere in the widget's box, move in canvas units with y down, and run
/// on unscaled time. Showing the object starts the effect afresh.
class UiParticles : public Widget {
 public:
  void Bind(Binder& bind) override;

  ParticleSystem& Particles() { return particles_; }

 protected:
  void OnShown() override { particles_.Restart(); }
  void OnFrame() override;
  void Paint(Brush& brush) override;

 private:
  ParticleSystem particles_{Vec3(0, -1, 0)};
};

}  // namespace qm
