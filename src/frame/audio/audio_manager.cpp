/*
 * Plays one-shot sound effects through a ring of sources, and loops one song and one ambience
 * beside them. Effects start at once, while a song request only records the next song and begins a
 * fade, which the frame update carries through: down to silence, switch, then up again. Both loops
 * take their volume and on/off switch from the save file's music options, effects from their own,
 * so the save file instance must exist before anything is played.
 */
#include "frame/audio/audio_manager.h"

#include "engine/audio/clip_files.h"
#include "engine/core/time.h"
#include "engine/data/definitions.h"
#include "engine/scene/binder.h"
#include "frame/extensions.h"
#include "frame/ids/sound_ids.h"
#include "save/save_file.h"

namespace qm {
namespace {

constexpr float kSoundNoRepeatTime = 0.05f;
/// Full volume in half a second.
constexpr float kSongFadeSpeed = 2;

// Converts before dividing, since whole-number division would turn every option below 100 into 0;
// 80 gives 0.8.
float FromPercent(int volumeOption) { return static_cast<float>(volumeOption) / 100; }

}  // namespace

void AudioManager::Bind(Binder& bind) {
  bind.Handler<std::string_view>("PlaySound", [this](std::string_view soundID) { PlaySound(soundID); });
  bind.Handler("PlayButtonPressSound", &AudioManager::PlayButtonPressSound);
}

void AudioManager::Read(RecordReader& in) { in.Field("stepSounds", stepSounds); }

void AudioManager::OnWake() {
  Singleton::OnWake();
  soundList = Definitions::Current().All<Sound>();
  Definitions::Current().ReadSettings("AudioManager", *this);
}

const Sound* AudioManager::GetSound(std::string_view soundID) { return Definitions::Current().Find<Sound>(soundID); }

// A name already heard is dropped until the list of recent names is cleared. Even a dropped
// request restarts the timer, so requests less than the no-repeat time apart keep the sound silent
// after its first play.
void AudioManager::PlaySound(std::string_view soundID, float overridePitch) {
  const bool isRepeat = Contains(lastSoundsPlayed_, soundID);
  if (!isRepeat) lastSoundsPlayed_.emplace_back(soundID);
  lastSoundTimer_ = 0;
  if (isRepeat && soundID != SoundId::kDialogueTextType) return;

  const SaveFile& options = *SaveFile::Instance;
  // Definitions without any sounds make a silent game, not a broken one.
  if (!options.soundEffectAudioOption || soundList.empty()) return;
  const Sound* sound = GetSound(soundID);
  // An unknown name throws only once effects are on and sounds are defined; before that the call
  // has already returned.
  if (!sound) throw Error("there is no sound '{}'", soundID);

  AudioSource& source = soundEffectAudioSources_[lastAudioSourceUsed_];
  lastAudioSourceUsed_ = (lastAudioSourceUsed_ + 1) % kEffectSources;
  const float variance = sound->pitchVariance > 0 ? Random::Range(-sound->pitchVariance, sound->pitchVariance) : 0;
  source.SetClip(sound->soundID);
  source.SetVolume(sound->volume * FromPercent(options.soundEffectVolumeOption));
  // The variance is added after the override, so it isn't scaled by it: pitch 1, override 2 and
  // variance 0.1 give 1.9 to 2.1.
  source.SetPitch(sound->pitch * overridePitch + variance);
  source.Play();
}

void AudioManager::PlayButtonPressSound() { PlaySound(SoundId::kMenuPress); }

void AudioManager::PlayRandomSound() { PlaySound(Extensions::GetRandomItem(soundList)->soundID); }

std::string_view AudioManager::GetStepSoundID() const {
  const auto steps = std::ranges::find(stepSounds, currentStepType, &StepSoundInfo::soundType);
  if (steps == stepSounds.end()) return SoundId::kBootStomp1;
  return Extensions::GetRandomItem(steps->soundIDs)->soundID;
}

void AudioManager::PlaySong(std::string_view songID) {
  if (songID == lastSongID && currentSong.IsPlaying()) return;
  ChangeSongVolume();
  // A later request during the fade-out replaces this one, so only the last is played.
  nextSongID = songID;
  currentMusicState = MusicState::FadingOut;
}

void AudioManager::SwitchLoop(AudioSource& source, ClipKind kind, std::string& lastID, std::string_view id) {
  if (id == lastID && source.IsPlaying()) return;
  lastID = std::string(id);
  if (lastID.empty()) return source.Stop();
  // A missing clip leaves the source with an empty one, while `lastID` keeps the requested name.
  source.SetClip(HasClip(kind, lastID) ? lastID : "");
  ChangeSongVolume();
  source.Play();
  // Comes after the start, so that with music switched off both loops end up stopped.
  CheckIfSongsCanBePlayed();
}

void AudioManager::ChangeSongVolume(bool forceMute) {
  const SaveFile& options = *SaveFile::Instance;
  const float volume = forceMute || !options.musicAudioOption ? 0 : FromPercent(options.musicVolumeOption);
  currentSong.SetVolume(volume);
  currentAmbience.SetVolume(volume);
}

void AudioManager::CheckIfSongsCanBePlayed() {
  if (SaveFile::Instance->musicAudioOption) return;
  currentSong.Stop();
  currentAmbience.Stop();
}

void AudioManager::OnFrame() {
  lastSoundTimer_ += Time::UnscaledDelta();
  if (lastSoundTimer_ > kSoundNoRepeatTime) lastSoundsPlayed_.clear();

  if (currentMusicState == MusicState::FadingOut) {
    FadeSong(-1);
    if (songFadeVolume_ > 0) return;
    PlaySongNow(std::exchange(nextSongID, ""));
    currentMusicState = MusicState::FadingIn;
  }
  // Not an `else`: the frame that switches songs also takes the first step of the fade-in.
  if (currentMusicState == MusicState::FadingIn) {
    FadeSong(1);
    if (songFadeVolume_ >= 1) currentMusicState = MusicState::Playing;
  }
}

void AudioManager::FadeSong(float direction) {
  songFadeVolume_ = Clamp01(songFadeVolume_ + direction * kSongFadeSpeed * Time::Delta());
  currentSong.SetVolume(songFadeVolume_ * FromPercent(SaveFile::Instance->musicVolumeOption));
}

}  // namespace qm
