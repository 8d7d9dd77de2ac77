/*
 * Shows the object, tints its image and plays the named animator state, until the bound TurnOff
 * handler hides it again.
 */
#include "dungeons/run/widgets/screen_effect_flash.h"

#include "engine/scene/animator.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "save/save_file.h"

namespace qm {

void ScreenEffectFlash::Bind(Binder& bind) {
  bind.Own(flashImage_);
  bind.Own(animator_);
  bind.Handler("TurnOff", &ScreenEffectFlash::TurnOff);
}

void ScreenEffectFlash::Flash(std::string_view state, Color color) {
  // Leaves before Show, so nothing appears with the option off.
  if (!SaveFile::Instance->flashingEffectsOption) return;
  Show();
  flashImage_->SetColor(color);
  animator_->Play(state);
}

}  // namespace qm
