/*
 * Plays an optional sound and loads the next scene when the countdown ends or a key is held.
 * `OnStart` settles once whether there is a countdown, and `OnFrame` runs it.
 */
#include "frame/startup/before_main_menu_screen.h"

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/binder.h"
#include "frame/startup/save_manager_mini.h"

namespace qm {

void BeforeMainMenuScreen::Bind(Binder& bind) {
  bind.Field("nextScreenTimer", nextScreenTimer);
  bind.Field("nextSceneToLoad", nextSceneToLoad);
  bind.Sound("sound", sound_);
}

void BeforeMainMenuScreen::OnStart() {
  // Remembered because the timer itself falls to 0: a scene that starts at 0 must not pass for one
  // whose time is up.
  hasATimer_ = nextScreenTimer > 0;
  if (sound_.empty()) return;
  SaveManagerMini::Instance->audioSource.SetClip(sound_);
  SaveManagerMini::Instance->audioSource.Play();
}

void BeforeMainMenuScreen::OnFrame() {
  constexpr float kShortestShowing = 0.2f;
  delayTimer_ += Time::Delta();
  if (hasATimer_) nextScreenTimer -= Time::Delta();
  // A key still held from the scene before does nothing for the first 0.2 seconds.
  const bool isSkipped = delayTimer_ >= kShortestShowing && Input::Current().AnyHeld();
  if (isSkipped || (hasATimer_ && nextScreenTimer <= 0)) GoToNextScreen();
}

void BeforeMainMenuScreen::GoToNextScreen() {
  if (!sound_.empty()) SaveManagerMini::Instance->audioSource.Stop();
  // Further calls, from later frames or from outside, must not load the scene again.
  if (!std::exchange(pressed_, true)) Engine::Current().LoadScene(nextSceneToLoad);
}

}  // namespace qm
