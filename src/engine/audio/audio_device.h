#pragma once

#include <memory>
#include <string_view>

#include "engine/core/live_count.h"

namespace qm {

/// Effects are short and kept in memory; songs and ambiences are long and streamed.
enum class ClipKind { Effect, Song, Ambience };

/// Where sound goes. Clips are named as their files under content/audio are, and are loaded on first use.
class AudioDevice {
 public:
  struct Settings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
  };

  /// One playing of a clip. It falls silent when destroyed, and must not outlive its device.
  class Voice : public LiveCount<Voice> {
   public:
    virtual ~Voice() = default;
    virtual void Apply(const Settings& settings) = 0;
    virtual bool IsPlaying() const = 0;
  };

  virtual ~AudioDevice() = default;

  /// Throws when there is no such clip.
  virtual std::unique_ptr<Voice> Play(ClipKind kind, std::string_view clip, const Settings& settings) = 0;

  /// Keeps streamed clips fed; called once a frame.
  virtual void Update() {}

  /// Scales everything that is heard, from 0 to 1.
  virtual void SetListenerVolume(float volume) = 0;
  virtual float ListenerVolume() const = 0;
};

}  // namespace qm
