#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace qm {

class Animator;
class Image;
class Label;

/// Flashes a life, barrier, progress or experience bar. It stands on the flash's own image, with an animator.
class BarFlasher : public Component {
 public:
  Color barColor = Color::White();

  void Bind(Binder& bind) override;
  void FlashBar();
  void FillTo(float fill);

 private:
  Ref<Image> barImage_;
  Ref<Animator> animator_;
};

/// The brief veil that softens a change of screen.
class TransitionBackground : public Component {
 public:
  void Bind(Binder& bind) override;
  void Flash();

 private:
  Ref<Animator> backgroundAnimator_;
};

/// A message that hides itself after a few seconds.
class ImportantPopupMessage : public Component {
 public:
  float closeAtTime = 3;

  void Bind(Binder& bind) override;
  void Popup(std::string_view text);

 private:
  void OnFrame() override;

  Ref<Label> importantMessageText_;
  float closeTimer_ = 0;
};

}  // namespace qm
