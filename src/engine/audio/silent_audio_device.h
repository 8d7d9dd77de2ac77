#pragma once

#include "engine/audio/audio_device.h"

namespace qm {

/// Stands in where there is no sound card. A looping clip counts as playing until it is stopped; any other is over at
/// once.
class SilentAudioDevice : public AudioDevice {
 public:
  std::unique_ptr<Voice> Play(ClipKind kind, std::string_view clip, const Settings& settings) override;
  void SetListenerVolume(float volume) override { volume_ = volume; }
  float ListenerVolume() const override { return volume_; }

 private:
  float volume_ = 1;
};

}  // namespace qm
