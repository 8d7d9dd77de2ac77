#pragma once

#include "engine/scene/component.h"

namespace qm {

class Label;

/// Shows the frame rate, averaged over half a second, in the label on its object.
class FpsCounter : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnFrame() override;

  Ref<Label> text_;
  float seconds_ = 0;
  int frames_ = 0;
};

}  // namespace qm
