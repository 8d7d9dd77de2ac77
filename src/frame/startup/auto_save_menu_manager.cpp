/*
 * Fills a bar while the next scene loads in the background, then lets that scene take over.
 * `OnFrame` counts the time while the routine started by `OnStart` follows the load and then waits
 * for the count. The two meet only in `currentTimer_`, so a key press shortens the wait but not
 * the load.
 */
#include "frame/startup/auto_save_menu_manager.h"

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/binder.h"
#include "engine/scene/routine.h"

namespace qm {

void AutoSaveMenuManager::Bind(Binder& bind) {
  bind.Field("nextScreenTimer", nextScreenTimer);
  bind.Field("nextSceneToLoad", nextSceneToLoad);
  bind.Field("barTransform", barTransform_);
}

void AutoSaveMenuManager::SetBarValue(float value) {
  const Vec3 scale = barTransform_->Scale();
  barTransform_->SetScale({value, scale.y, scale.z});
}

void AutoSaveMenuManager::OnStart() {
  SetBarValue(0);
  StartRoutine(LoadMainScene());
}

void AutoSaveMenuManager::OnFrame() {
  currentTimer_ += Time::Delta();
  // Well past the limit, so the wait ends at once: with a limit of 5 the timer jumps to 10.
  if (Input::Current().AnyHeld()) currentTimer_ = 2 * nextScreenTimer;
}

Routine AutoSaveMenuManager::LoadMainScene() {
  Engine& engine = Engine::Current();
  co_await EndOfFrame();
  co_await EndOfFrame();
  engine.LoadSceneInBackground(nextSceneToLoad);
  while (engine.LoadProgress() < Engine::kHeldProgress) {
    SetBarValue(engine.LoadProgress());
    co_await EndOfFrame();
  }
  // The loop ends with the bar at some progress below `kHeldProgress`, so it is filled here.
  SetBarValue(1);
  while (currentTimer_ < nextScreenTimer) co_await NextFrame();
  engine.AllowActivation();
}

}  // namespace qm
