/// What the build bakes from the scores and recipes is fit to be heard.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <pugixml.hpp>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/clip_files.h"
#include "engine/audio/ogg_reader.h"
#include "engine/platform/content_folders.h"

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

/// How a loop's end meets its start, beside the same measures taken everywhere within it. A click is a step from one
/// sample to the next, and a burst of the highest frequencies, that the clip itself never comes near.
struct Seam {
  double step = 0;
  double stepWithin = 0;
  double burst = 0;
  double burstWithin = 0;

  bool Clicks() const {
    // A step or a burst may come close to the clip's own, but never far past it.
    constexpr double kRoom = 2;
    return step > kRoom * stepWithin || burst > kRoom * burstWithin;
  }
};

/// The level below which this share of a clip's measures lie; a few outliers within do not excuse a seam.
double Percentile(std::vector<double> values) {
  constexpr double kShare = 0.999;
  const auto at = values.begin() + static_cast<std::ptrdiff_t>(kShare * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), at, values.end());
  return *at;
}

/// Each channel is measured as it plays round: the last frame is followed by the first.
Seam MeasureSeam(std::span<const float> samples, int channels, int rate) {
  // Five milliseconds: long enough to hold a click, short enough not to drown it.
  const std::size_t window = static_cast<std::size_t>(rate) / 200;
  const std::size_t frames = samples.size() / channels;
  Seam seam;
  for (int channel = 0; channel < channels; ++channel) {
    const auto at = [&](std::size_t frame) { return double{samples[(frame % frames) * channels + channel]}; };
    std::vector<double> steps;
    steps.reserve(frames);
    for (std::size_t i = 0; i + 1 < frames; ++i) steps.push_back(std::abs(at(i + 1) - at(i)));
    seam.step = std::max(seam.step, std::abs(at(frames) - at(frames - 1)));
    seam.stepWithin = std::max(seam.stepWithin, Percentile(std::move(steps)));

    // The squared second difference, a crude high-pass, of frames i to i + 2, summed from the start; it goes on past
    // the end, round the loop, for a window straddling the seam.
    std::vector<double> highs{0};
    for (std::size_t i = 0; i < frames + window; ++i) {
      const double high = at(i + 2) - 2 * at(i + 1) + at(i);
      highs.push_back(highs.back() + high * high);
    }
    const auto burstFrom = [&](std::size_t first) { return highs[first + window] - highs[first]; };
    std::vector<double> bursts;
    for (std::size_t first = 0; first + window + 2 <= frames; first += window / 2) bursts.push_back(burstFrom(first));
    seam.burst = std::max(seam.burst, burstFrom(frames - 1 - window / 2));
    seam.burstWithin = std::max(seam.burstWithin, Percentile(std::move(bursts)));
  }
  return seam;
}

void ExpectSeamless(std::span<const float> samples, int channels, int rate) {
  ASSERT_GE(samples.size() / channels, static_cast<std::size_t>(rate) / 50) << "it is too short to loop";
  const Seam seam = MeasureSeam(samples, channels, rate);
  EXPECT_FALSE(seam.Clicks()) << "it clicks where it loops: a step of " << seam.step << " against " << seam.stepWithin
                              << " within, a burst of " << seam.burst << " against " << seam.burstWithin;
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
    ExpectSeamless(samples, clip.Channels(), clip.SampleRate());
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

TEST(SoundSeam, FindsTheClickOfALoopCutMidWave) {
  constexpr int kRate = 8000;
  const auto tone = [](double cycles) {
    std::vector<float> samples(kRate);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      samples[i] = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * cycles * static_cast<double>(i) / kRate));
    }
    return samples;
  };
  const std::pair<double, bool> cases[] = {{220, false}, {220.25, true}, {220.5, true}};
  for (const auto& [cycles, clicks] : cases) {
    EXPECT_EQ(MeasureSeam(tone(cycles), 1, kRate).Clicks(), clicks) << cycles << " waves in the loop";
  }

  const std::vector<float> whole = tone(220), cut = tone(220.25);
  std::vector<float> stereo;
  for (std::size_t i = 0; i < whole.size(); ++i) stereo.insert(stereo.end(), {whole[i], cut[i]});
  EXPECT_TRUE(MeasureSeam(stereo, 2, kRate).Clicks()) << "one channel that clicks is enough";
}

/// Effects that a scene plays over and over, as a fountain does.
std::set<std::string> LoopedEffects() {
  std::set<std::string> clips;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(ContentFolder() / "scenes")) {
    pugi::xml_document scene;
    if (entry.path().extension() != ".xml" || !scene.load_file(entry.path().c_str())) continue;
    for (const pugi::xpath_node& node : scene.select_nodes("//*[@mode='Looping'][@clip]")) {
      clips.insert(node.node().attribute("clip").value());
    }
  }
  return clips;
}

TEST(SoundContent, EffectsThatLoopJoinWithoutAClick) {
  const std::set<std::string> effects = LoopedEffects();
  EXPECT_FALSE(effects.empty());
  for (const std::string& name : effects) {
    SCOPED_TRACE(name);
    OggReader clip(ClipFile(ClipKind::Effect, name));
    ExpectSeamless(clip.Read(clip.Frames()), clip.Channels(), clip.SampleRate());
  }
}

TEST(SoundContent, SongsAreEquallyLoudAndLoopWithoutAGapOrAClick) { ExpectEvenLoops(ClipKind::Song, -23, -19); }

TEST(SoundContent, AmbiencesLieUnderTheSongsAndLoopWithoutAGapOrAClick) {
  ExpectEvenLoops(ClipKind::Ambience, -38, -30);
}

}  // namespace
}  // namespace qm
