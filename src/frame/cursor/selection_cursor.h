#pragma once

#include <vector>

#include "engine/core/sprite.h"
#include "frame/singleton.h"

namespace qm {

class Animator;
class Image;

/// The cursor that the game draws in place of the system's, with its press animation and optional trail.
class SelectionCursor : public Singleton<SelectionCursor> {
 public:
  /// The player's choices.
  std::vector<Sprite> cursorSprites;
  /// Of the pointer under a stick or the keys.
  float Speed = 100;
  float SprintRate = 1.5f;

  void Bind(Binder& bind) override;

  /// In window pixels.
  static Vec2 GetPosition();
  void Click();
  void ChangeCursor(int cursorNumber);
  void EnableCursorTrail(bool enabled);
  void EnableCursor(bool enable);

 private:
  void OnWake() override;
  void OnFrame() override;
  void StepTrail();

  Ref<Animator> cursorAnimator_;
  Ref<Image> cursorIcon_;
  Ref<Object> cursorAfterImagesParent_;
  std::vector<Ref<Image>> cursorAfterImages_;
  float afterImageTrailTimer_ = 0;
  size_t currentAfterImageInTrail_ = 0;
  Vec2 lastTrailPosition_{0};
};

}  // namespace qm
