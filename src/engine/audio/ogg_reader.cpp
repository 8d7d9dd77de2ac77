/*
 * Streams a sound file through libsndfile as interleaved floats, one open handle serving all reads
 * so that each carries on where the last one stopped.
 */
#include "engine/audio/ogg_reader.h"

#include <sndfile.h>

#include "engine/core/error.h"

namespace qm {

struct OggReader::File {
  SF_INFO info{};
  std::unique_ptr<SNDFILE, decltype(&sf_close)> handle{nullptr, &sf_close};
};

OggReader::OggReader(const std::filesystem::path& file) : file_(std::make_unique<File>()) {
  file_->handle.reset(sf_open(file.c_str(), SFM_READ, &file_->info));
  // With no handle to ask, the null argument fetches the error of the failed open.
  if (!file_->handle) throw Error("cannot play {}: {}", file.string(), sf_strerror(nullptr));
  if (Channels() > 2 || Frames() <= 0) throw Error("cannot play {}: it is not a mono or stereo sound", file.string());
}

OggReader::~OggReader() = default;

int OggReader::Channels() const { return file_->info.channels; }

int OggReader::SampleRate() const { return file_->info.samplerate; }

std::int64_t OggReader::Frames() const { return file_->info.frames; }

std::vector<float> OggReader::Read(std::int64_t frames, bool loop) {
  SNDFILE* handle = file_->handle.get();
  std::vector<float> samples(frames * Channels());
  std::int64_t done = sf_readf_float(handle, samples.data(), frames);
  while (loop && done < frames && sf_seek(handle, 0, SEEK_SET) == 0) {
    const std::int64_t more = sf_readf_float(handle, samples.data() + done * Channels(), frames - done);
    // A rewind that yields no frames would otherwise repeat for ever.
    if (more <= 0) break;
    done += more;
  }
  // Cuts the unread tail, so that the size tells the caller how much was decoded.
  samples.resize(done * Channels());
  return samples;
}

}  // namespace qm
