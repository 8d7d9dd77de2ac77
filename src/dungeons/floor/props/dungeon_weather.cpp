/*
 * Runs the storms, skies, stars and rain of open dungeons. The lightning controller counts down to
 * a strike, which sets off the flashes on the roster, whitens the ambient light and starts the
 * next countdown. Sky backdrops follow the party after the frame's other updates, while rain hands
 * each landing point to a fixed set of splashes that show themselves and time out on their own.
 */
#include "dungeons/floor/props/dungeon_weather.h"

#include "dungeons/floor/dungeon_roamer.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/time.h"
#include "engine/render/world/billboard.h"
#include "engine/render/world/emitter.h"
#include "engine/render/world/lighting.h"
#include "engine/render/world/mesh.h"
#include "engine/scene/animator.h"
#include "engine/scene/binder.h"
#include "frame/audio/audio_manager.h"
#include "frame/extensions.h"
#include "frame/ids/sound_ids.h"

namespace qm {

void DungeonLightningController::EnableLightning() {
  // Whole seconds from 5 to 9, as the upper end is left out.
  timer_ = static_cast<float>(Random::Range(5, 10));
  Show();
}

void DungeonLightningController::DisableLightning() {
  Hide();
  // Without this reset, a storm enabled again would carry on with the old fade before its first
  // strike.
  flashed_ = false;
  flashElapsedTimer_ = 0;
}

void DungeonLightningController::OnFrame() {
  constexpr float kAfterglowSeconds = 5;
  timer_ -= Time::Delta();
  // Boom rearms the timer, so this fires once for each countdown. The fade takes 5 seconds, no
  // longer than the shortest wait: 2.5 seconds after a strike the light is halfway to black.
  if (timer_ <= 0) Boom();
  if (!flashed_) return;
  flashElapsedTimer_ += Time::Delta();
  Lighting::Current().SetAmbient(Lerp(Color::White(), Color::Black(), flashElapsedTimer_ / kAfterglowSeconds));
}

void DungeonLightningController::Boom() {
  flashed_ = true;
  flashElapsedTimer_ = 0;
  DungeonLightningFlash::FlashAll();
  Lighting::Current().SetAmbient(Color::White());
  AudioManager::Instance->PlaySound(SoundId::kOldHouseLightning);
  EnableLightning();
}

void DungeonLightningFlash::Bind(Binder& bind) { bind.Own(animator_); }

void DungeonLightningFlash::FlashAll() {
  ForEach([](DungeonLightningFlash& flash) { flash.FlashLightning(); });
}

void DungeonLightningFlash::FlashLightning() { animator_->Play("flash"); }

void DungeonSpaceBackground::OnLateFrame() {
  const Vec3 party = DungeonManager::Instance->dungeonRoamer->Owner().WorldPosition();
  // Only x and z follow the party, and the height stays as placed. DungeonSky inherits this and
  // adds its scrolling in OnFrame, so both run.
  Owner().SetWorldPosition({party.x, Owner().WorldPosition().y, party.z});
}

void DungeonSky::Bind(Binder& bind) {
  bind.Field("skyRenderer", skyRenderer_);
  bind.Field("skyRenderer2", skyRenderer2_);
  bind.Field("Scroll", Scroll);
}

void DungeonSky::OnFrame() {
  // Keeping only the fraction stops the offset from growing without end and losing precision. A
  // repeating texture shows no jump, as 1.03 looks the same as 0.03.
  Offset = glm::fract(Offset + Scroll * Time::Delta());
  skyRenderer_->MaterialAt(0).offset = skyRenderer2_->MaterialAt(0).offset = Offset;
}

void SpaceStarGenerator::Bind(Binder& bind) {
  bind.Field("starObjects", starObjects_);
  bind.Field("amoutToGenerate", amoutToGenerate_);
  bind.Field("generationRange", generationRange_);
}

void SpaceStarGenerator::OnStart() {
  const auto within = [](float range) { return Random::Range(-range, range); };
  for (int made = 0; made < amoutToGenerate_; ++made) {
    Object& star = Extensions::GetRandomItem(starObjects_).Instantiate(Owner());
    // The range is a half extent: 50 spreads stars from -50 to 50 on that axis, measured from the
    // generator, which is their parent.
    star.SetPosition({within(generationRange_.x), within(generationRange_.y), within(generationRange_.z)});
    star.SetScale(Vec3(Random::Range(0.1f, 1.2f)));
  }
}

void RainSplash::Bind(Binder& bind) {
  bind.Own(splashRenderer_);
  bind.Field("material1", material1_);
  bind.Field("material2", material2_);
  bind.Field("activeTime", activeTime_);
}

void RainSplash::SetSplash(Vec3 position) {
  // Restarting the clock and the first picture lets a splash that is still showing be taken over
  // at once.
  activeTimer_ = 0;
  Show();
  Owner().SetWorldPosition({position.x, 0, position.z});
  splashRenderer_->SetSprite(material1_);
}

void RainSplash::OnFrame() {
  constexpr float kFirstPictureSeconds = 0.1f;
  activeTimer_ += Time::Delta();
  // With the default active time of 0.2 seconds, each picture gets about half.
  if (activeTimer_ > kFirstPictureSeconds) splashRenderer_->SetSprite(material2_);
  if (activeTimer_ >= activeTime_) Hide();
}

void ParticleRain::Bind(Binder& bind) {
  bind.Own(particle_);
  bind.Field("rainSplashes", rainSplashes_);
}

void ParticleRain::OnWake() { particle_->landed.Connect(*this, &ParticleRain::MakeASplash); }

void ParticleRain::MakeASplash(Vec3 intersection) {
  rainSplashes_[currentRainSplash_]->SetSplash(intersection);
  // Wraps round, so three splashes are used in the order 0, 1, 2, 0. The list must hold at least
  // one, as the index and the remainder both depend on it.
  currentRainSplash_ = (currentRainSplash_ + 1) % Count(rainSplashes_);
}

}  // namespace qm
