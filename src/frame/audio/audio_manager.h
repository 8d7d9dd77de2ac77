#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "frame/audio/sound.h"
#include "frame/singleton.h"

namespace qm {

enum class MusicState { Stopped, FadingIn, Playing, FadingOut };

/// Plays every effect, song and ambience of the game by id, at the volumes of the player's options.
class AudioManager : public Singleton<AudioManager> {
 public:
  static constexpr int kEffectSources = 100;

  std::vector<const Sound*> soundList;
  std::vector<StepSoundInfo> stepSounds;
  AudioSource currentSong{ClipKind::Song};
  AudioSource currentAmbience{ClipKind::Ambience};
  std::string lastSongID;
  std::string lastAmbienceID;
  std::string nextSongID;
  MusicState currentMusicState = MusicState::Stopped;
  /// The floor under the walking party.
  StepSoundType currentStepType = StepSoundType::Default;

  void Bind(Binder& bind) override;
  void Read(RecordReader& in);

  /// Within a burst of requests each id plays once. An unknown id throws.
  void PlaySound(std::string_view soundID, float overridePitch = 1);
  void PlayButtonPressSound();
  /// Hovering is silent.
  void PlayButtonSelectSound() const {}
  void PlayRandomSound();
  void PlayStepSound() { PlaySound(GetStepSoundID()); }
  std::string_view GetStepSoundID() const;
  static const Sound* GetSound(std::string_view soundID);

  /// Fades out the song that plays, and this one in.
  void PlaySong(std::string_view songID);
  /// The empty id stops the song; so it does the ambience below.
  void PlaySongNow(std::string_view songID) { SwitchLoop(currentSong, ClipKind::Song, lastSongID, songID); }
  void PlayAmbience(std::string_view id) { SwitchLoop(currentAmbience, ClipKind::Ambience, lastAmbienceID, id); }
  void PlayLastSong() { PlaySongNow(lastSongID); }
  void StopSong() { currentSong.Stop(); }
  void ChangeSongVolume(bool forceMute = false);
  void CheckIfSongsCanBePlayed();

 private:
  void OnWake() override;
  void OnFrame() override;

  void SwitchLoop(AudioSource& source, ClipKind kind, std::string& lastID, std::string_view id);
  void FadeSong(float direction);

  std::vector<AudioSource> soundEffectAudioSources_ = std::vector<AudioSource>(kEffectSources);
  int lastAudioSourceUsed_ = 0;
  std::vector<std::string> lastSoundsPlayed_;
  /// Real seconds since the last request.
  float lastSoundTimer_ = 0;
  float songFadeVolume_ = 0;
};

}  // namespace qm
