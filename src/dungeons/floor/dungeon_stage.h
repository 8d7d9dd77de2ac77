#pragma once

#include "engine/scene/binder.h"
#include "engine/scene/template.h"

namespace qm {

/// The place in the 3D world where floors are built. It is shown only during a visit.
class DungeonStage : public Component {
 public:
  /// What lies under a floor that hangs in the open.
  Ref<Object> dungeonBottomSky;
  /// The marker that stands for every kind of event.
  Template dungeonEventObject;

  void Bind(Binder& bind) override {
    bind.Field("dungeonBottomSky", dungeonBottomSky);
    bind.Field("dungeonEventObject", dungeonEventObject);
  }
};

}  // namespace qm
