#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace qm {

class Animator;
class Image;

/// Washes the whole screen in a colour for a moment, unless the player has turned flashes off.
class ScreenEffectFlash : public Component {
 public:
  void Bind(Binder& bind) override;

  void TurnOnFlash1(Color color) { Flash("flash", color); }
  /// Stronger and slower.
  void TurnOnFlash2(Color color) { Flash("flash2", color); }
  void TurnOff() { Hide(); }

 private:
  void Flash(std::string_view state, Color color);

  Ref<Image> flashImage_;
  Ref<Animator> animator_;
};

}  // namespace qm
