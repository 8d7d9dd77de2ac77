#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/platform/display.h"
#include "engine/scene/component.h"

namespace qm {

class Image;
class Label;
class OptionsButton;
class TabRow;

/// The options: an overlay that pauses the game, puts each change into effect at once and writes it to disk.
class OptionsMenu : public Component {
 public:
  int volumeChangeAmount = 5;

  void Bind(Binder& bind) override;

  void TurnOnMenu();
  void TurnOffMenu();
  void TurnOffMenuButton();
  void ButtonGoToOptionsCategory(int categoryID);
  void UpdateMenu();

  static bool GetOption(std::string_view optionID);
  void ChangeOption(std::string_view optionID);

  // Volumes go round from 100 to 0 and back, and stand still while their sound is off.
  void ButtonMusicVolumeUp() { StepMusicVolume(volumeChangeAmount); }
  void ButtonMusicVolumeDown() { StepMusicVolume(-volumeChangeAmount); }
  void ButtonSoundVolumeUp() { StepSoundVolume(volumeChangeAmount); }
  void ButtonSoundVolumeDown() { StepSoundVolume(-volumeChangeAmount); }

  // A larger option makes the interface smaller.
  void ButtonUIScaleUp() { StepUIScale(-1); }
  void ButtonUIScaleDown() { StepUIScale(1); }
  void UpdateUIScale();
  static float GetUIScaleOption(bool reversed);

  /// Sets the window, and the option, to that size, at that rate when it fills the screen; the caller writes the
  /// options file.
  static void ChooseResolution(Resolution size, std::optional<RefreshRate> rate = std::nullopt);

  /// Puts the display options into effect at start-up.
  void InitializeOptionSettings();

 private:
  void OnWake() override;

  void ApplyOption(std::string_view optionID);
  void StepMusicVolume(int step);
  void StepSoundVolume(int step);
  void StepUIScale(int step);
  /// The interface size that the screen shows, named as its steps are: the step's own, or less where the window
  /// has no room for it.
  float ShownUIScale();
  void StepCategory(int step);
  void SaveAndRedraw();

  Ref<TabRow> categoryButtonImages_;
  std::vector<Ref<Object>> categoryPanels_;
  std::vector<Ref<OptionsButton>> optionButtons_;
  std::vector<Ref<Object>> hideObjectsInMobileVersion_;
  Ref<Object> controlsCategoryButton_;
  Ref<Object> fpsCounter_;
  Ref<Label> musicVolumeText_;
  Ref<Label> soundVolumeText_;
  Ref<Label> resolutionButtonText_;
  Ref<Label> currentUIScaleText_;
  Ref<Label> title_;
  Ref<Image> cursorChooserImage_;
  int currentCategory_ = 0;
  bool waspaused_ = false;
};

}  // namespace qm
