#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace qm {

/// Decodes a mono or stereo sound file, piece by piece.
class OggReader {
 public:
  /// Throws when the file is missing or is not such a sound.
  explicit OggReader(const std::filesystem::path& file);
  ~OggReader();

  int Channels() const;
  int SampleRate() const;
  std::int64_t Frames() const;

  /// The next `frames` frames, interleaved; fewer at the end, unless `loop` carries on from the start.
  std::vector<float> Read(std::int64_t frames, bool loop = false);

 private:
  struct File;
  std::unique_ptr<File> file_;
};

}  // namespace qm
