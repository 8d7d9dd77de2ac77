/*
 * Playing hands out a voice that holds nothing but whether it still counts as playing.
 */
#include "engine/audio/silent_audio_device.h"

namespace qm {
namespace {

class SilentVoice : public AudioDevice::Voice {
 public:
  explicit SilentVoice(bool loop) : playing_(loop) {}

  // Once stopped, a voice stays stopped, even if later settings loop.
  void Apply(const AudioDevice::Settings& settings) override { playing_ = playing_ && settings.loop; }
  bool IsPlaying() const override { return playing_; }

 private:
  bool playing_;
};

}  // namespace

std::unique_ptr<AudioDevice::Voice> SilentAudioDevice::Play(ClipKind, std::string_view, const Settings& settings) {
  return std::make_unique<SilentVoice>(settings.loop);
}

}  // namespace qm
