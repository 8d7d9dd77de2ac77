/*
 * Each frame the cursor icon is put at the pointer's position and, if the option is on, the trail
 * takes a step. The trail is a ring of images: one is dropped at the pointer at full opacity while
 * the others fade where they lie. The player's cursor and trail choices are applied when the save
 * manager reports its options loaded.
 */
#include "frame/cursor/selection_cursor.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/scene/animator.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "save/save_file.h"
#include "save/save_manager.h"

namespace qm {

void SelectionCursor::Bind(Binder& bind) {
  bind.Field("cursorSprites", cursorSprites);
  bind.Field("Speed", Speed);
  bind.Field("SprintRate", SprintRate);
  bind.Field("cursorIcon", cursorIcon_);
  bind.Field("cursorAfterImagesParent", cursorAfterImagesParent_);
  bind.Field("cursorAfterImages", cursorAfterImages_);
  bind.Own(cursorAnimator_);
}

void SelectionCursor::OnWake() {
  Singleton::OnWake();
  // The save manager's instance must exist by the time this wakes.
  SaveManager::Instance->optionsLoaded.Connect(*this, [this] {
    ChangeCursor(SaveFile::Instance->cursorChoiceOption);
    EnableCursorTrail(SaveFile::Instance->cursorTrailOption);
  });
}

Vec2 SelectionCursor::GetPosition() { return Input::Current().pointer.position; }

void SelectionCursor::Click() { cursorAnimator_->Play("Click"); }

void SelectionCursor::ChangeCursor(int cursorNumber) {
  // A number outside the list throws here, before any image has changed, so icon and trail always
  // match.
  const Sprite sprite = cursorSprites.at(cursorNumber);
  cursorIcon_->SetSprite(sprite);
  for (const Ref<Image>& afterImage : cursorAfterImages_) afterImage->SetSprite(sprite);
}

void SelectionCursor::EnableCursorTrail(bool enabled) {
  constexpr Vec2 kRestingOffset{16, 16};
  for (const Ref<Image>& afterImage : cursorAfterImages_) {
    afterImage->SetActive(enabled);
    afterImage->MoveToScreen(GetPosition() + kRestingOffset);
  }
}

void SelectionCursor::EnableCursor(bool enable) {
  SetActive(enable);
  cursorAfterImagesParent_->SetActive(enable);
}

void SelectionCursor::OnFrame() {
  Input& input = Input::Current();
  Platform::Current().Screen().ShowSystemPointer(false);
  input.pointer.speed = Speed * (input.ActionHeld("CursorSprint") ? SprintRate : 1);
  // A held left button asks for the animation again every frame, not only on the press.
  if (input.pointer.pressed || input.MouseHeld(MouseButton::Left)) Click();
  cursorIcon_->MoveToScreen(GetPosition());
  if (SaveFile::Instance->cursorTrailOption) StepTrail();
}

void SelectionCursor::StepTrail() {
  constexpr float kStepSeconds = 0.01f;
  constexpr float kFadePerStep = 0.1f;
  afterImageTrailTimer_ += Time::UnscaledDelta();
  if (afterImageTrailTimer_ <= kStepSeconds) return;
  // Starting again from zero drops the excess, so a frame takes at most one step however long it
  // lasted. At 60 frames a second each frame is about 0.017 s, past the 0.01 s step, and a full
  // image fades out in ten frames.
  afterImageTrailTimer_ = 0;
  for (const Ref<Image>& afterImage : cursorAfterImages_) {
    afterImage->SetColor(Color::White().WithAlpha(Clamp01(afterImage->GetColor().a - kFadePerStep)));
  }
  // A resting cursor hides its own trail, so none is laid, and a still screen is not redrawn.
  if (std::exchange(lastTrailPosition_, GetPosition()) == GetPosition()) return;
  // The remainder needs at least one after-image. With four, the places run 0, 1, 2, 3 and then 0
  // again, so the image laid longest ago is the one moved.
  currentAfterImageInTrail_ = (currentAfterImageInTrail_ + 1) % cursorAfterImages_.size();
  cursorAfterImages_[currentAfterImageInTrail_]->MoveToScreen(GetPosition());
  cursorAfterImages_[currentAfterImageInTrail_]->SetColor(Color::White());
}

}  // namespace qm
