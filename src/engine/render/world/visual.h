#pragma once

#include <cstdint>

#include "engine/render/roster.h"
#include "engine/scene/component.h"

namespace qm {

class WorldBuilder;

/// Base of everything that is drawn in the 3D world.
class Visual : public Component, public Roster<Visual> {
 public:
  /// How a surface meets light, fog and what is behind it.
  struct Finish {
    bool lit = true;
    bool fogged = true;
    bool additive = false;
    /// See-through things are drawn layer by layer, and within a layer from far to near.
    int layer = 0;
  };

  void Bind(Binder& bind) override;

  /// `alpha` is that of its object and all those around it.
  virtual void AddTo(WorldBuilder& world, float alpha) = 0;

 protected:
  /// Asks for a new picture, if this can be seen.
  void Changed() const;

  Finish finish_;
};

}  // namespace qm
