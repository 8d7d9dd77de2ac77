/*
 * Holds a clip name and its settings, and passes changes on to the voice if one exists. Settings
 * made in silence wait for the next Play.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/platform/platform.h"

namespace qm {

void AudioSource::SetClip(std::string_view clip) {
  Stop();
  clip_ = clip;
}

void AudioSource::SetVolume(float volume) {
  settings_.volume = std::clamp(volume, 0.0f, 1.0f);
  ApplySettings();
}

void AudioSource::SetPitch(float pitch) {
  // Zero and negative pitches are raised to this.
  constexpr float kLowestPitch = 0.05f;
  settings_.pitch = std::max(kLowestPitch, pitch);
  ApplySettings();
}

void AudioSource::SetLoop(bool loop) {
  settings_.loop = loop;
  ApplySettings();
}

void AudioSource::Play() {
  // The old voice goes first, so an empty clip, or a device that throws, leaves silence.
  Stop();
  if (!clip_.empty()) voice_ = Platform::Current().Speakers().Play(kind_, clip_, settings_);
}

void AudioSource::ApplySettings() {
  if (voice_) voice_->Apply(settings_);
}

void AudioListener::SetVolume(float volume) {
  Platform::Current().Speakers().SetListenerVolume(std::clamp(volume, 0.0f, 1.0f));
}

float AudioListener::Volume() { return Platform::Current().Speakers().ListenerVolume(); }

}  // namespace qm
