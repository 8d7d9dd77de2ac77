/// What the build bakes from the scores and recipes is fit to be heard.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/audio/clip_files.h"
#include "engine/audio/ogg_reader.h"

namespace qm {
namespace {

/// In decibels below full scale.
struct Levels {
  double peak = 0;
  double loudness = 0;
};

/// From every `stride`th sample. An odd stride hears both channels.
Levels LevelsOf(std::span<const float> samples, std::size_t stride = 1) {
  const float* const data = samples.data();
  double highestPower = 0;
  double totalPower = 0;
  int count = 0;
  for (std::size_t i = 0, size = samples.size(); i < size; i += stride, ++count) {
    const double power = data[i] * data[i];
    totalPower += power;
    if (power > highestPower) highestPower = power;
  }
  return {10 * std::log10(highestPower), 10 * std::log10(totalPower / count)};
}

std::vector<std::filesystem::path> BakedClips(ClipKind kind) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(ClipFile(kind, "any").parent_path())) {
    if (entry.path().extension() == ".ogg") files.push_back(entry.path());
  }
  EXPECT_FALSE(files.empty());
  return files;
}

void ExpectEvenLoops(ClipKind kind, double quietest, double loudest) {
  constexpr std::size_t kStride = 7;
  // A tune may breathe at its last bar line, but its notes still ring there.
  constexpr double kDeepestDip = 30;
  for (const std::filesystem::path& file : BakedClips(kind)) {
    SCOPED_TRACE(file.filename());
    OggReader clip(file);
    const std::vector<float> samples = clip.Read(clip.Frames());
    const Levels whole = LevelsOf(samples, kStride);
    EXPECT_LT(whole.peak, 0) << "it clips";
    EXPECT_GT(whole.loudness, quietest);
    EXPECT_LT(whole.loudness, loudest);

    const std::size_t moment = clip.SampleRate() / 50 * clip.Channels();
    ASSERT_GT(samples.size(), moment);
    EXPECT_GT(LevelsOf(std::span(samples).last(moment)).loudness, whole.loudness - kDeepestDip) << "it ends in a gap";
    EXPECT_GT(LevelsOf(std::span(samples).first(moment)).loudness, whole.loudness - kDeepestDip) << "it starts late";
  }
}

TEST(SoundContent, EveryEffectCanBeHeardAndNoneClips) {
  for (const std::filesystem::path& file : BakedClips(ClipKind::Effect)) {
    OggReader clip(file);
    const Levels levels = LevelsOf(clip.Read(clip.Frames()));
    EXPECT_GT(levels.peak, -30) << file.filename();
    EXPECT_LT(levels.peak, 0) << file.filename();
  }
}

TEST(SoundContent, SongsAreEquallyLoudAndLoopWithoutAGap) { ExpectEvenLoops(ClipKind::Song, -23, -19); }

TEST(SoundContent, AmbiencesLieUnderTheSongsAndLoopWithoutAGap) { ExpectEvenLoops(ClipKind::Ambience, -38, -30); }

}  // namespace
}  // namespace qm
