/*
 * Measures what the mixer really puts out: a loopback mixer renders the mix into memory, and the
 * tests compare its root mean square loudness. Time passes for the mixer only as Listen renders
 * it, one Update before each stretch.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "engine/audio/clip_files.h"
#include "engine/audio/ogg_reader.h"
#include "engine/core/error.h"

namespace qm {
namespace {

class MixerTest : public testing::Test {
 protected:
  /// The root mean square of the next `seconds` of the mix.
  double Listen(double seconds) {
    mixer->Update();
    const std::vector<float> mix = mixer->Render(static_cast<int>(seconds * Mixer::kLoopbackRate));
    return std::sqrt(std::inner_product(mix.begin(), mix.end(), mix.begin(), 0.0) / static_cast<double>(mix.size()));
  }

  // The voice must have ended within the five seconds, or its tail would be heard in the next
  // measurement.
  double LoudnessOfEffect(float volume) {
    const auto voice = mixer->Play(ClipKind::Effect, "buy", {.volume = volume});
    const double loudness = Listen(5);
    EXPECT_FALSE(voice->IsPlaying());
    return loudness;
  }

  std::unique_ptr<Mixer> mixer = Mixer::OpenLoopback();
};

TEST_F(MixerTest, AnEffectIsHeardAtItsVolumeTimesTheListeners) {
  const double full = LoudnessOfEffect(1);
  EXPECT_GT(full, 0.002);
  mixer->SetListenerVolume(0.5f);
  // Half of the effect's volume times half of the listener's is a quarter, and the root mean
  // square scales with the amplitude.
  EXPECT_NEAR(LoudnessOfEffect(0.5f) / full, 0.25, 0.02);
  EXPECT_THROW(mixer->Play(ClipKind::Effect, "no such sound", {}), Error);
}

TEST_F(MixerTest, ASongStreamsRoundItsEndRecoversFromAStallAndStopsWithItsVoice) {
  const OggReader song(ClipFile(ClipKind::Song, "main menu"));
  auto voice = mixer->Play(ClipKind::Song, "main menu", {.loop = true});
  for (int second = 0; second < song.Frames() / song.SampleRate() + 3; ++second) {
    ASSERT_GT(Listen(1), 0.005) << "second " << second;
  }
  // Four seconds on a single Update starve the stream; the voice has to outlive that.
  Listen(4);
  EXPECT_TRUE(voice->IsPlaying());
  EXPECT_GT(Listen(1), 0.005);
  voice.reset();
  // This first tenth is not judged; silence is required from the next one on.
  Listen(0.1);
  EXPECT_LT(Listen(0.1), 1e-4);
}

}  // namespace
}  // namespace qm
