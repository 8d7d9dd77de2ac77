#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/enum_names.h"
#include "engine/scene/component.h"

namespace qm {

enum class SoundMakerMode { Oneshot, Looping };
QM_ENUM_NAMES(SoundMakerMode, Oneshot, Looping);

/// A sound that belongs to a place in the world, and may be heard only from near it.
class SoundMaker : public Component {
 public:
  AudioSource audioSource;
  SoundMakerMode mode = SoundMakerMode::Oneshot;
  bool PlayOnStart = false;
  bool UseRangeCheck = false;
  /// Whether the range is the audio source's own reach rather than `MaxDistance`.
  bool UseAudioSourceMaxDistance = false;
  float MaxDistance = 10;
  /// Before the player's option.
  float volume = 1;

  void Bind(Binder& bind) override;

  void PlaySound();
  void StopSound() { audioSource.Stop(); }

 private:
  void OnStart() override;
  void OnHidden() override { StopSound(); }
  void OnFrame() override;

  bool IsInRange() const;
  float Range() const { return UseAudioSourceMaxDistance ? audioSource.MaxDistance() : MaxDistance; }
};

/// Whether the camera in use is that close to the object.
bool IsCameraWithin(float distance, const Object& object);

}  // namespace qm
