/*
 * Thins out the waterfalls and creatures placed in flooded dungeons by a roll on start, and gives
 * the survivors some variety in angle, pace or timing. Sounds go through the SoundMaker on the
 * same object.
 */
#include "dungeons/floor/props/dungeon_water.h"

#include "dungeons/floor/props/sound_maker.h"
#include "engine/scene/animator.h"
#include "engine/scene/binder.h"
#include "engine/scene/routine.h"
#include "frame/extensions.h"

namespace qm {

void DungeonWaterfall::Bind(Binder& bind) {
  bind.Own(soundMaker_);
  bind.Field("WaterfallRatio", WaterfallRatio);
}

void DungeonWaterfall::OnStart() {
  // Success removes the waterfall, so a ratio of 0.25 keeps about three in four.
  if (Helper::RollChance(WaterfallRatio)) return Owner().Destroy();
  soundMaker_->PlaySound();
  Owner().SetRotation(FromEuler({0, Random::Range(0, 360), 0}));
}

void DungeonWaterMonsterPeak::Bind(Binder& bind) {
  bind.Own(animator_);
  bind.Own(soundMaker_);
  bind.Field("splashParticle", splashParticle_);
  bind.Field("TurtleRatio", TurtleRatio);
  bind.Field("MaxSplashDistance", MaxSplashDistance);
  bind.Handler("AnimSplash", &DungeonWaterMonsterPeak::AnimSplash);
}

void DungeonWaterMonsterPeak::OnStart() {
  constexpr int kLongestWait = 19;
  if (Helper::RollChance(TurtleRatio)) return Owner().Destroy();
  animator_->speed = Random::Range(0.8f, 1.2f);
  splashParticle_->Hide();
  // The added 1 makes the longest wait reachable, so creatures surface after 0 to 19 whole seconds
  // and not all together.
  StartRoutine(SurfaceAfter(static_cast<float>(Random::Range(0, kLongestWait + 1))));
}

Routine DungeonWaterMonsterPeak::SurfaceAfter(float startTime) {
  co_await Seconds(startTime);
  animator_->Play("start");
}

void DungeonWaterMonsterPeak::AnimSplash() {
  // Too far from the camera, both the spray and its sound are skipped.
  if (!IsCameraWithin(MaxSplashDistance, Owner())) return;
  // Hiding first makes the showing a real change even if the last splash is still up.
  splashParticle_->Hide();
  splashParticle_->Show();
  soundMaker_->PlaySound();
}

}  // namespace qm
