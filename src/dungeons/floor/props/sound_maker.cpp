/*
 * Plays a placed sound under the player's sound options and, if asked, only near the camera.
 * One-shots check the range when played; loops are started and stopped from OnFrame as the camera
 * comes and goes.
 */
#include "dungeons/floor/props/sound_maker.h"

#include "engine/render/world/camera.h"
#include "engine/scene/binder.h"
#include "save/save_file.h"

namespace qm {

bool IsCameraWithin(float distance, const Object& object) {
  const Camera* camera = Camera::Active();
  // With no active camera, nothing counts as near.
  return camera && glm::distance(camera->Owner().WorldPosition(), object.WorldPosition()) <= distance;
}

void SoundMaker::Bind(Binder& bind) {
  std::string clip;
  bind.Sound("clip", clip);
  bind.Field("mode", mode);
  bind.Field("PlayOnStart", PlayOnStart);
  bind.Field("UseRangeCheck", UseRangeCheck);
  bind.Field("UseAudioSourceMaxDistance", UseAudioSourceMaxDistance);
  bind.Field("MaxDistance", MaxDistance);
  float reach = 0;
  // The source keeps its own reach unless the data gives one.
  if (bind.Field("audioMaxDistance", reach)) audioSource.SetMaxDistance(reach);
  bind.Field("volume", volume);
  audioSource.SetClip(clip);
  // Depends on the mode, so it must come after that field is read.
  audioSource.SetLoop(mode == SoundMakerMode::Looping);
}

void SoundMaker::OnStart() {
  if (mode == SoundMakerMode::Oneshot && PlayOnStart) PlaySound();
}

bool SoundMaker::IsInRange() const { return !UseRangeCheck || IsCameraWithin(Range(), Owner()); }

void SoundMaker::PlaySound() {
  const SaveFile& options = *SaveFile::Instance;
  // Loops skip the range check here because OnFrame has already made it.
  if (!options.soundEffectAudioOption || (mode == SoundMakerMode::Oneshot && !IsInRange())) return;
  // The option is a percentage: a volume of 0.5 with the option at 80 plays at 0.4.
  audioSource.SetVolume(volume * static_cast<float>(options.soundEffectVolumeOption) / 100);
  audioSource.Play();
}

void SoundMaker::OnFrame() {
  if (mode != SoundMakerMode::Looping) return;
  if (!IsInRange()) return StopSound();
  if (!audioSource.IsPlaying()) PlaySound();
}

}  // namespace qm
