#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_device.h"

namespace qm {

/// Plays one clip at a time on the platform's speakers. A plain value to keep as a member: it costs nothing while
/// silent and stops when destroyed. Volume, pitch and looping may change while it plays.
class AudioSource {
 public:
  explicit AudioSource(ClipKind kind = ClipKind::Effect) : kind_(kind) { settings_.loop = kind != ClipKind::Effect; }

  /// Stops what is playing. The empty name is no clip, which plays as silence.
  void SetClip(std::string_view clip);
  const std::string& Clip() const { return clip_; }

  /// Kept within 0 to 1.
  void SetVolume(float volume);
  float Volume() const { return settings_.volume; }
  void SetPitch(float pitch);
  /// Songs and ambiences loop unless told otherwise.
  void SetLoop(bool loop);
  /// How far from its place in the world it carries; everywhere unless told otherwise. It does not fade the sound:
  /// the emitters that stand in the world go quiet beyond it.
  void SetMaxDistance(float distance) { maxDistance_ = distance; }
  float MaxDistance() const { return maxDistance_; }

  /// Plays from the start, cutting off what was playing.
  void Play();
  void Stop() { voice_.reset(); }
  bool IsPlaying() const { return voice_ && voice_->IsPlaying(); }

 private:
  void ApplySettings();

  ClipKind kind_;
  std::string clip_;
  float maxDistance_ = std::numeric_limits<float>::infinity();
  AudioDevice::Settings settings_;
  std::unique_ptr<AudioDevice::Voice> voice_;
};

/// The volume of everything that is heard.
struct AudioListener {
  static void SetVolume(float volume);
  static float Volume();
};

}  // namespace qm
