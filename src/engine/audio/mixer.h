#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/strings.h"

namespace qm {

/// Real sound, mixed by OpenAL. Only one may exist at a time.
class Mixer : public AudioDevice {
 public:
  static constexpr int kLoopbackRate = 44100;

  /// Null when there is no sound card.
  static std::unique_ptr<Mixer> OpenSpeakers();
  /// A mixer that sounds only through `Render`.
  static std::unique_ptr<Mixer> OpenLoopback();
  ~Mixer() override;

  std::unique_ptr<Voice> Play(ClipKind kind, std::string_view clip, const Settings& settings) override;
  void Update() override;
  void SetListenerVolume(float volume) override;
  float ListenerVolume() const override { return volume_; }

  /// The next frames of a loopback mixer, in interleaved stereo.
  std::vector<float> Render(int frames);

 private:
  struct Output;
  class SourceVoice;
  class StreamVoice;

  explicit Mixer(std::unique_ptr<Output> output);
  unsigned EffectBuffer(std::string_view clip);

  std::unique_ptr<Output> output_;
  StringMap<unsigned> effectBuffers_;
  std::vector<StreamVoice*> streams_;
  float volume_ = 1;
};

}  // namespace qm
