/*
 * Adds up the unscaled time since the last input and switches the listed objects off while the
 * player is away.
 */
#include "frame/widgets/ambience.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/platform/platform.h"
#include "engine/scene/binder.h"

namespace qm {

void Ambience::Bind(Binder& bind) {
  bind.Field("restsWhenAway", restingObjects_);
  bind.Field("restAfterSeconds", restAfterSeconds_);
}

void Ambience::OnFrame() {
  const Input& input = Input::Current();
  // The exchange comes first so the pointer position is stored every frame, even while something
  // is held.
  const bool isTouched =
      std::exchange(lastPointer_, input.pointer.position) != input.pointer.position || input.AnyHeld();
  idleSeconds_ = isTouched ? 0 : idleSeconds_ + Time::UnscaledDelta();
  for (const Ref<Object>& object : restingObjects_) object->SetActive(!IsResting());
}

bool Ambience::IsResting() const {
  return idleSeconds_ >= restAfterSeconds_ || !Platform::Current().Screen().HasFocus();
}

}  // namespace qm
