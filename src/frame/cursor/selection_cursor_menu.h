#pragma once

#include <vector>

#include "frame/singleton.h"

namespace qm {

class SelectionCursor;
class Widget;

/// Shows the cursor where there is a mouse, and a small ripple wherever the player clicks or touches.
class SelectionCursorMenu : public Singleton<SelectionCursorMenu> {
 public:
  void Bind(Binder& bind) override;

  void ActivateMouseCursor(bool activate);
  /// In window pixels.
  void CreateClickEffect(float x, float y);

 private:
  void OnStart() override { ActivateMouseCursor(true); }
  void OnFrame() override;

  Ref<SelectionCursor> mouseCursor_;
  std::vector<Ref<Widget>> clickEffects_;
  size_t currentClickEffect_ = 0;
};

}  // namespace qm
