/*
 * Plays a list of sprites, fades the last one and then ends. The base class keeps the timer, frame
 * index and state, while subclasses draw the frame and opacity on an image or a mesh material. One
 * timer serves both phases: it measures progress through a frame, then, once `stopAnimating_` is
 * set, the fade.
 */
#include "frame/widgets/sprite_animation.h"

#include "combat/effects/effects_parent_manager.h"
#include "engine/core/time.h"
#include "engine/render/world/mesh.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"

namespace qm {

void FrameAnimation::Bind(Binder& bind) {
  bind.Field("spriteAnimation", spriteAnimation);
  bind.Field("animationSpeed", animationSpeed);
  bind.Field("fadeTime", fadeTime);
  bind.Field("destroyWhenFinished", destroyWhenFinished);
  bind.Field("useUnscaledTime", useUnscaledTime);
  bind.Field("ignoreEffectsParent", ignoreEffectsParent);
  // `OnShown` and `Advance` index the list without checking its size.
  if (spriteAnimation.empty()) bind.Fail("an animation needs at least one frame");
}

void FrameAnimation::OnShown() {
  ShowFrame(spriteAnimation[currentFrame_]);
  SetOpacity(1);
}

void FrameAnimation::OnFrame() {
  // The speed also scales the fade: at speed 2, a `fadeTime` of 4 lasts 2 seconds.
  animationTimer_ += animationSpeed * (useUnscaledTime ? Time::UnscaledDelta() : Time::Delta());
  if (!stopAnimating_) {
    if (animationTimer_ >= 1) Advance();
  } else if (animationTimer_ > fadeTime) {
    End();
  } else {
    // With `fadeTime` 4, a timer at 1 gives an opacity of 0.75.
    SetOpacity(Clamp01(1 - animationTimer_ / fadeTime));
  }
}

void FrameAnimation::Advance() {
  animationTimer_ = 0;
  // The last frame gets its full time first: of three frames, index 2 is shown by the second call,
  // and the third call starts the fade from timer 0.
  stopAnimating_ = !loop_ && currentFrame_ + 1 == spriteAnimation.size();
  if (!stopAnimating_) currentFrame_ = (currentFrame_ + 1) % spriteAnimation.size();
  ShowFrame(spriteAnimation[currentFrame_]);
}

void FrameAnimation::End() {
  // The effect is taken off the manager's count before its object is destroyed or hidden.
  if (!ignoreEffectsParent && EffectsParentManager::Instance) {
    EffectsParentManager::Instance->RemoveAbilityEffect(Owner());
  }
  if (destroyWhenFinished) return Owner().Destroy();
  // A hidden object can be shown again, so everything is put back to play from the first frame.
  SetOpacity(1);
  animationTimer_ = 0;
  currentFrame_ = 0;
  stopAnimating_ = false;
  Hide();
}

void SpriteAnimation::Bind(Binder& bind) {
  FrameAnimation::Bind(bind);
  bind.Own(spriteImage_);
}

void SpriteAnimation::ShowFrame(Sprite frame) { spriteImage_->SetSprite(frame); }

void SpriteAnimation::SetOpacity(float alpha) { spriteImage_->SetColor(spriteImage_->GetColor().WithAlpha(alpha)); }

void SpriteAnimationTexture::Bind(Binder& bind) {
  FrameAnimation::Bind(bind);
  // Bound only here, so a `loop` field has no effect on the image variant.
  bind.Field("loop", loop_);
  bind.Own(spriteRenderer_);
}

void SpriteAnimationTexture::ShowFrame(Sprite frame) { spriteRenderer_->MaterialAt(0).texture = frame; }

void SpriteAnimationTexture::SetOpacity(float alpha) { spriteRenderer_->MaterialAt(0).color.a = alpha; }

}  // namespace qm
