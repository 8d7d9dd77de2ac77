/*
 * Three small components drive visual feedback through objects bound in `Bind`: two replay an
 * animator clip on request, and the third shows a message and counts down to hiding it.
 */
#include "frame/widgets/flashes.h"

#include "engine/core/time.h"
#include "engine/scene/animator.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace qm {

void BarFlasher::Bind(Binder& bind) {
  bind.Field("barColor", barColor);
  bind.Own(barImage_);
  bind.Own(animator_);
}

void BarFlasher::FlashBar() {
  barImage_->SetColor(barColor);
  animator_->Play("Flash");
}

void BarFlasher::FillTo(float fill) { barImage_->SetFill(fill); }

void TransitionBackground::Bind(Binder& bind) { bind.Own(backgroundAnimator_); }

void TransitionBackground::Flash() { backgroundAnimator_->Play("flash"); }

void ImportantPopupMessage::Bind(Binder& bind) {
  bind.Field("importantMessageText", importantMessageText_);
  bind.Field("closeAtTime", closeAtTime);
}

void ImportantPopupMessage::Popup(std::string_view text) {
  importantMessageText_->SetText(text);
  // Restarting the count gives a message that replaces one still on screen its full time.
  closeTimer_ = 0;
  Show();
}

void ImportantPopupMessage::OnFrame() {
  closeTimer_ += Time::Delta();
  // With `closeAtTime` 3, it hides on the first frame that takes the total past 3 seconds.
  if (closeTimer_ <= closeAtTime) return;
  closeTimer_ = 0;
  Hide();
}

}  // namespace qm
