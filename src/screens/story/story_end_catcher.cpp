/*
 * Keeps the time of the latest press and stays in front while that is under 0.8 seconds old.
 * Presses at 10.0 and 10.5 hold it until the first frame from 11.3 on.
 */
#include "screens/story/story_end_catcher.h"

#include "engine/core/time.h"
#include "engine/scene/binder.h"
#include "frame/input/button_mapping.h"
#include "frame/input/button_mapping_manager.h"

namespace qm {

void StoryEndCatcher::Bind(Binder& bind) { bind.Handler("Catch", &StoryEndCatcher::Catch); }

void StoryEndCatcher::NotePress() { lastPress_ = Time::Realtime(); }

bool StoryEndCatcher::IsHurried() const { return Time::Realtime() - lastPress_ < kPauseSeconds; }

void StoryEndCatcher::CatchRest() {
  if (IsHurried()) Show();
}

void StoryEndCatcher::Catch() { NotePress(); }

void StoryEndCatcher::OnFrame() {
  if (!IsHurried()) Release();
}

void StoryEndCatcher::Release() {
  // The pad goes back to what it served before, unless something has come in front meanwhile.
  const ButtonMapping* mapping = Owner().Get<ButtonMapping>();
  // Asked before hiding, so that the answer describes the moment when the catcher was still in
  // front.
  const bool hasThePad = ButtonMappingManager::Instance && ButtonMappingManager::Instance->CurrentMapping == mapping;
  Hide();
  if (hasThePad) ButtonMappingManager::Instance->RestoreLastMapping();
}

}  // namespace qm
