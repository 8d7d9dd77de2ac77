#pragma once

#include "engine/core/color.h"
#include "engine/core/signal.h"
#include "engine/scene/template.h"
#include "frame/singleton.h"

namespace qm {

class RecordReader;
struct SkillInfo;

/// Starts the main scene, owns the game speed, and answers what kind of device and build this is.
class GameplayManager : public Singleton<GameplayManager> {
 public:
  static constexpr int kHighestSpeed = 5;

  // Content switches.
  bool UseLegacyDoTSystem = false;
  bool playTextCutscenes = true;
  bool playTutorials = true;
  bool enablePostgameContent = true;

  // Developer switches. Start-up turns off all but the last two, whatever the content says.
  bool startWithMaxGold = false;
  bool ignorePerkRequirements = false;
  bool completedBeastiary = false;
  bool allDungeonsUnlocked = false;
  bool meetAllQuestRequirements = false;
  bool noRandomEncounters = false;
  bool ignoreGodRequirements = false;
  bool noDungeonEvents = false;

  int currentGameplaySpeed = 1;
  /// From this overall level on, experience bars are drawn full.
  int maximumOverallLevel = 2091;

  /// The keys 1 to 5 and Space, for the in-dungeon screen.
  Signal<int> speedKeyPressed;
  Signal<> pauseKeyPressed;
  /// For the dungeon's camera.
  Signal<Color> skyColorChanged;
  /// The title screen is open and the options are read: time to put the display options into effect.
  Signal<> started;

  void Read(RecordReader& in);

  static void PauseTimeScale();
  void ResumeTimeScale() const;
  void SetGameplaySpeed(int newSpeed);
  int GetGameplaySpeed() const { return currentGameplaySpeed; }
  static bool IsGamePaused();

  static bool IsOnPC() { return !IsOnMobileDevice(); }
  static bool IsOnMobileDevice();

  void ChangeEnvironmentLighting(Color newLightingColor, Color newFogColor, Color newSkyColor) const;

  /// Takes the place of the panel that `parent` shows for the same skill. Without a parent nothing is shown.
  static void AddSkillIncreasePanel(const SkillInfo& skillToAdd, int currentLevel, int expGained, float expCurrent,
                                    float expNeeded, Object* parent);
  /// Plays the effect near the middle of `target`, unless as many effects show as the player allows.
  static void PlayAbilityEffectAnimation(const Template& effect, Object& target);

 private:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;

  static void BuildRegistries();
};

}  // namespace qm
