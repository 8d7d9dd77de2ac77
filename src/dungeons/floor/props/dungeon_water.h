/// What stirs in the flooded dungeons.
#pragma once

#include "engine/scene/component.h"

namespace qm {

class Animator;
class SoundMaker;

/// A fall of water from the roof, which some of the places made for one go without.
class DungeonWaterfall : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnStart() override;

  Ref<SoundMaker> soundMaker_;
  float WaterfallRatio = 0.25f;  // the share that are left out
};

/// A creature that breaks the surface now and then.
class DungeonWaterMonsterPeak : public Component {
 public:
  void Bind(Binder& bind) override;
  void AnimSplash();

 private:
  void OnStart() override;
  Routine SurfaceAfter(float startTime);

  Ref<Animator> animator_;
  Ref<Object> splashParticle_;
  Ref<SoundMaker> soundMaker_;
  float TurtleRatio = 0.7f;  // the share that are left out
  float MaxSplashDistance = 0;
};

}  // namespace qm
