/*
 * Counts frames and unscaled seconds, and writes their quotient to the label each time half a
 * second has gathered.
 */
#include "frame/widgets/fps_counter.h"

#include "engine/core/number_format.h"
#include "engine/core/time.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"

namespace qm {

void FpsCounter::Bind(Binder& bind) { bind.Own(text_); }

void FpsCounter::OnFrame() {
  constexpr float kAveragedSeconds = 0.5f;
  ++frames_;
  seconds_ += Time::UnscaledDelta();
  if (seconds_ < kAveragedSeconds) return;
  // 30 frames in 0.5 seconds give 60.
  text_->SetText(Localize("FpsCounter", {{"x", FormatNumber(static_cast<float>(frames_) / seconds_, "0")}}));
  frames_ = 0;
  seconds_ = 0;
}

}  // namespace qm
