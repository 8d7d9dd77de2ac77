#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace qm {

/// A sphere in the world that notices contact. A `sensor` tests the whole way it moved in a frame, so it misses
/// nothing at any speed; the others stand still and are touched.
class Trigger : public Component {
 public:
  std::string tag;
  float radius = 0.5f;
  bool sensor = false;

  /// Raised on both triggers, with the other one, when they begin to touch; nearest first.
  Signal<Trigger&> entered;

  void Bind(Binder& bind) override;

  /// Call after putting a sensor somewhere else, so that it does not touch what lies on the way there.
  void ForgetPath() { lastPosition_.reset(); }

 private:
  void OnShown() override;
  void OnHidden() override;
  void OnLateFrame() override;

  std::optional<Vec3> lastPosition_;
  std::vector<Ref<Trigger>> touching_;
};

}  // namespace qm
