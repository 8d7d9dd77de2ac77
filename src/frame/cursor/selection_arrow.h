#pragma once

#include "engine/scene/component.h"

namespace qm {

class Widget;

/// An arrow that glides to a place just above the widget it points at.
class SelectionArrow : public Component {
 public:
  Ref<Widget> target;
  float smoothTime = 0.1f;

  void Bind(Binder& bind) override;

 private:
  void OnFrame() override;

  Ref<Widget> arrow_;
  Vec3 velocity_{0};
};

}  // namespace qm
