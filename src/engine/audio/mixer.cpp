/*
 * Plays sound through OpenAL in two ways: effects are decoded whole into buffers that are kept and
 * shared, while songs and ambiences are streamed through a ring of small buffers. Play picks the
 * way by kind and returns a voice that owns one OpenAL source. Streaming voices enter themselves
 * in the mixer's list, and Update must run regularly to refill them. All voices have to be gone
 * before the mixer, because they use its context and, when streaming, its list.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>

#include "engine/audio/clip_files.h"
#include "engine/audio/ogg_reader.h"
#include "engine/core/error.h"

namespace qm {
namespace {

// Two seconds are queued ahead, which outlasts a save or a scene load.
constexpr int kStreamBuffers = 8;
constexpr int kStreamBuffersPerSecond = 4;

// Samples are interleaved floats, so the size counts both channels of a stereo clip. OpenAL copies
// them, and the vector may go afterwards.
void FillBuffer(ALuint buffer, const OggReader& format, const std::vector<float>& samples) {
  alBufferData(buffer, format.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(float)), format.SampleRate());
}

}  // namespace

struct Mixer::Output {
  Output(ALCdevice* opened, const ALCint* attributes)
      : device(opened), context(opened ? alcCreateContext(opened, attributes) : nullptr) {
    if (context) alcMakeContextCurrent(context);
  }

  // The order matters: a context should not be current when it is destroyed, and a device can be
  // closed only once its contexts are gone.
  ~Output() {
    if (context) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }

  ALCdevice* const device;
  ALCcontext* const context;
};

class Mixer::SourceVoice : public Voice {
 public:
  SourceVoice() {
    alGenSources(1, &source_);
    // When no source can be had, source_ keeps its 0, which is not a source.
    if (!alIsSource(source_)) throw Error("too many sounds are playing at once");
  }
  ~SourceVoice() override { alDeleteSources(1, &source_); }

  void Start(ALuint buffer) {
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcePlay(source_);
  }

  void Apply(const Settings& settings) override {
    alSourcef(source_, AL_GAIN, settings.volume);
    alSourcef(source_, AL_PITCH, settings.pitch);
    alSourcei(source_, AL_LOOPING, settings.loop);
  }

  bool IsPlaying() const override { return Property(AL_SOURCE_STATE) == AL_PLAYING; }

 protected:
  int Property(ALenum name) const {
    ALint value = 0;
    alGetSourcei(source_, name, &value);
    return value;
  }

  ALuint source_ = 0;
};

class Mixer::StreamVoice : public SourceVoice {
 public:
  StreamVoice(Mixer& mixer, const std::filesystem::path& file, const Settings& settings)
      : mixer_(mixer), reader_(file) {
    // Comes before the buffers are filled, since Queue reads loop_ to know whether to run on past
    // the end of the clip.
    StreamVoice::Apply(settings);
    alGenBuffers(kStreamBuffers, buffers_.data());
    for (const ALuint buffer : buffers_) Queue(buffer);
    alSourcePlay(source_);
    // Listed last, so a constructor that throws leaves no pointer to a voice that was never
    // finished.
    mixer_.streams_.push_back(this);
  }

  ~StreamVoice() override {
    std::erase(mixer_.streams_, this);
    // Buffers cannot be deleted while a source holds them, so the source is stopped and its queue
    // detached first. The base class deletes the source afterwards.
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    alDeleteBuffers(kStreamBuffers, buffers_.data());
  }

  /// The reader does the looping; a looping source would repeat only what is queued.
  void Apply(const Settings& settings) override {
    loop_ = settings.loop;
    SourceVoice::Apply({settings.volume, settings.pitch, false});
  }

  // Goes by the queue and not the source's state, so a stream that has briefly run dry still
  // counts as playing. Once a clip ends, Feed takes its buffers off one by one and the count falls
  // to 0.
  bool IsPlaying() const override { return Property(AL_BUFFERS_QUEUED) > 0; }

  void Feed() {
    for (int spent = Property(AL_BUFFERS_PROCESSED); spent > 0; --spent) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(source_, 1, &buffer);
      Queue(buffer);
    }
    // OpenAL stops a source that has used up its queue, and new buffers alone do not restart it.
    // Buffers still queued here on a stopped source mean a late refill, not the end of the clip.
    const bool ranDry = IsPlaying() && !SourceVoice::IsPlaying();
    if (ranDry) alSourcePlay(source_);
  }

 private:
  void Queue(ALuint buffer) {
    // A quarter of a second: 11025 frames at 44100 Hz. Nothing is read at the end of a clip that
    // does not loop, and the buffer then stays out of the queue.
    const std::vector<float> samples = reader_.Read(reader_.SampleRate() / kStreamBuffersPerSecond, loop_);
    if (samples.empty()) return;
    FillBuffer(buffer, reader_, samples);
    alSourceQueueBuffers(source_, 1, &buffer);
  }

  Mixer& mixer_;
  OggReader reader_;
  std::array<ALuint, kStreamBuffers> buffers_{};
  bool loop_ = false;
};

std::unique_ptr<Mixer> Mixer::OpenSpeakers() {
  // Nothing here has a place in space, so the filtering meant for headphones would only cost time and colour the music.
  const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
  auto output = std::make_unique<Output>(alcOpenDevice(nullptr), attributes);
  // Without a device or a context the result is null, and output closes whatever did open. The
  // constructor is private, hence new in place of make_unique.
  return std::unique_ptr<Mixer>(output->context ? new Mixer(std::move(output)) : nullptr);
}

std::unique_ptr<Mixer> Mixer::OpenLoopback() {
  // Stereo floats, to match the two floats for each frame that Render makes room for.
  const ALCint attributes[] = {
      ALC_FREQUENCY, kLoopbackRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, 0};
  auto output = std::make_unique<Output>(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
  if (!output->context) throw Error("OpenAL has no loopback device");
  return std::unique_ptr<Mixer>(new Mixer(std::move(output)));
}

Mixer::Mixer(std::unique_ptr<Output> output) : output_(std::move(output)) {}

Mixer::~Mixer() {
  // The context is still alive here, as output_ is destroyed only after this body has run.
  for (const auto& [clip, buffer] : effectBuffers_) alDeleteBuffers(1, &buffer);
}

std::unique_ptr<AudioDevice::Voice> Mixer::Play(ClipKind kind, std::string_view clip, const Settings& settings) {
  if (kind != ClipKind::Effect) return std::make_unique<StreamVoice>(*this, ClipFile(kind, clip), settings);
  auto voice = std::make_unique<SourceVoice>();
  // Set before the start, so the first samples are already heard at the right volume and pitch.
  voice->Apply(settings);
  voice->Start(EffectBuffer(clip));
  return voice;
}

void Mixer::Update() {
  for (StreamVoice* stream : streams_) stream->Feed();
}

void Mixer::SetListenerVolume(float volume) {
  volume_ = volume;
  alListenerf(AL_GAIN, volume);
}

std::vector<float> Mixer::Render(int frames) {
  // Two channels: 512 frames come back as 1024 floats.
  std::vector<float> samples(2 * static_cast<std::size_t>(frames));
  alcRenderSamplesSOFT(output_->device, samples.data(), frames);
  return samples;
}

// Decodes a clip at its first playing and keeps the buffer until the mixer goes, so later voices
// of that clip share it without touching the file.
unsigned Mixer::EffectBuffer(std::string_view clip) {
  if (const auto loaded = effectBuffers_.find(clip); loaded != effectBuffers_.end()) return loaded->second;
  OggReader reader(ClipFile(ClipKind::Effect, clip));
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  FillBuffer(buffer, reader, reader.Read(reader.Frames()));
  return effectBuffers_[std::string(clip)] = buffer;
}

}  // namespace qm
