/*
 * Advances a simulated platform frame by frame and checks what the audio manager sends to its
 * speakers or holds as the current song. The cases cover repeated sound requests, a song change
 * asked for during a pause, and music requested while it is switched off.
 */
#include "frame/audio/audio_manager.h"

#include "frame/gameplay_manager.h"
#include "save/save_file.h"
#include "support/rules_test.h"

namespace qm {
namespace {

class AudioManagerTest : public RulesTest {
 protected:
  AudioManagerTest() : RulesTest("[sound.buy]\nvolume = 0.5\n[sound.dialogueTextType]") {
    // The burst below sends a request in each of five frames, 0.1 seconds in all at this length.
    platform.frameSeconds = 0.02f;
  }
  static AudioManager& Audio() { return *AudioManager::Instance; }
};

TEST_F(AudioManagerTest, ABurstPlaysEachSoundOnceButTheQuillScratchesOn) {
  SaveFile::Instance->soundEffectVolumeOption = 50;
  for (int request = 0; request < 5; ++request) {
    Audio().PlaySound("buy");
    Audio().PlaySound("dialogueTextType");
    Advance();
  }
  EXPECT_EQ(platform.speakers.TimesPlayed("buy"), 1);
  EXPECT_EQ(platform.speakers.TimesPlayed("dialogueTextType"), 5);

  Advance(0.1);
  Audio().PlaySound("buy");
  EXPECT_EQ(platform.speakers.TimesPlayed("buy"), 2);
  // The rule's volume of 0.5 times the option's 50 percent gives 0.25.
  EXPECT_FLOAT_EQ(platform.speakers.played.back().settings.volume, 0.25f);
  EXPECT_THROW(Audio().PlaySound("trumpet"), Error);
}

TEST_F(AudioManagerTest, AFadeWaitsOutAPauseAndNeverEndsLouderThanTheOption) {
  Audio().PlaySong("town");
  Advance(1);
  GameplayManager::PauseTimeScale();
  Audio().PlaySong("market");
  Advance(1);
  EXPECT_EQ(Audio().lastSongID, "town");

  // Speed 5 runs time eight times as fast, so one such frame covers about 0.27 scaled seconds, and
  // a step that coarse must still land on the target volume.
  platform.frameSeconds = 1.0f / 30;
  GameplayManager::Instance->SetGameplaySpeed(5);
  Advance(1);
  EXPECT_EQ(Audio().currentSong.Clip(), "market");
  EXPECT_EQ(Audio().currentMusicState, MusicState::Playing);
  EXPECT_FLOAT_EQ(Audio().currentSong.Volume(), 0.5f);
}

TEST_F(AudioManagerTest, MusicThatIsOffRemembersWhatToPlay) {
  SaveFile::Instance->musicAudioOption = false;
  Audio().PlaySongNow("town");
  Audio().PlayAmbience("wind");
  EXPECT_FALSE(Audio().currentSong.IsPlaying() || Audio().currentAmbience.IsPlaying());
  SaveFile::Instance->musicAudioOption = true;
  // Nothing names the song again here, so it can only come from the request made while music was
  // off.
  Audio().PlayLastSong();
  EXPECT_TRUE(Audio().currentSong.IsPlaying());
  EXPECT_EQ(Audio().currentSong.Clip(), "town");
}

}  // namespace
}  // namespace qm
