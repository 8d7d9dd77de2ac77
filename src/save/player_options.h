#pragma once

namespace qm {

/// The settings of the options screen. They belong to the player, not to a game, and have a file of their own.
struct PlayerOptions {
  static constexpr int kLowestUIScale = -4;
  static constexpr int kHighestUIScale = 6;

  bool operator==(const PlayerOptions&) const = default;

  bool pauseInLootBagOption = true;
  bool autoLockLegendariesOption = true;
  bool autoLoseStalematesOption = false;
  bool autosaveOption = true;
  bool showNotificationsOption = true;
  /// Whom the party attacks: 1 anyone, 2 the lowest life, 3 the highest life.
  int partyTargetAiOption = 1;

  bool soundEffectAudioOption = true;
  /// Percent.
  int soundEffectVolumeOption = 100;
  bool musicAudioOption = true;
  /// Percent.
  int musicVolumeOption = 50;
  bool playEncounterMusicOption = true;
  bool muteWhileUnfocusedOption = false;

  bool cameraBobInDungeonOption = true;
  bool flashingEffectsOption = true;
  bool seeDamageNumbersOption = true;
  bool characterDungeonAnimationsOption = true;
  bool instantWorldCameraOption = false;
  /// How many effects may show at once: 1 none, 2 twenty-five, 3 fifty, 4 a hundred.
  int totalEffectsOption = 3;

  bool seeBonusStatRangesOption = false;
  bool showTooltipsOption = true;
  bool showStartupLogosOption = true;
  int textTypeSpeedOption = 2;
  int cursorChoiceOption = 0;
  bool cursorTrailOption = false;
  /// Set through `SaveFile::SetUIScale`.
  int uiScaleOption = 0;

  bool fullscreenModeOption = true;
  int resolutionWidthOption = 0;
  int resolutionHeightOption = 0;
  bool flipScreenOption = false;
  /// Frames a second; -1 leaves it to the platform.
  int fpsLimitOption = 120;
  bool reduceFPSUnfocusedOption = false;
  bool showFPSOption = false;

  /// The internal version of the options file as last read.
  int internalOptionsVersionNumber = 0;
};

}  // namespace qm
