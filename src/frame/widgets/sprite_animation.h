#pragma once

#include <vector>

#include "engine/core/sprite.h"
#include "engine/scene/component.h"

namespace qm {

class Image;
class Mesh;

/// Shows pictures one after another, a second each at speed 1, then fades out and hides or destroys its object.
class FrameAnimation : public Component {
 public:
  std::vector<Sprite> spriteAnimation;
  float animationSpeed = 1;
  float fadeTime = 4;
  bool destroyWhenFinished = false;
  bool useUnscaledTime = false;
  /// It is not one of the battle's counted effects.
  bool ignoreEffectsParent = false;

  void Bind(Binder& bind) override;

 protected:
  bool loop_ = false;

 private:
  void OnShown() override;
  void OnFrame() override;
  void Advance();
  void End();

  virtual void ShowFrame(Sprite frame) = 0;
  virtual void SetOpacity(float alpha) = 0;

  float animationTimer_ = 0;
  size_t currentFrame_ = 0;
  bool stopAnimating_ = false;
};

/// On the image of its object.
class SpriteAnimation : public FrameAnimation {
 public:
  void Bind(Binder& bind) override;

 private:
  void ShowFrame(Sprite frame) override;
  void SetOpacity(float alpha) override;

  Ref<Image> spriteImage_;
};

/// On the mesh of its object; it may `loop`.
class SpriteAnimationTexture : public FrameAnimation {
 public:
  void Bind(Binder& bind) override;

 private:
  void ShowFrame(Sprite frame) override;
  void SetOpacity(float alpha) override;

  Ref<Mesh> spriteRenderer_;
};

}  // namespace qm
