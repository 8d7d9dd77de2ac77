/*
 * Runs the options screen on top of the save file, which holds the values themselves. A change
 * takes the same path whatever its control: the field in SaveFile is written, the new value is put
 * into effect, the options are saved and the whole screen is redrawn from the file. Nothing is
 * therefore left to save when the menu closes. At start-up the display settings are applied from
 * the same fields without the menu being shown. While it is open the game is paused, and closing
 * resumes it only if it was running before.
 */
#include "screens/options/options_menu.h"

#include <algorithm>
#include <cmath>

#include "dungeons/floor/dungeon_roamer.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/lists.h"
#include "engine/core/number_format.h"
#include "engine/locale/localization.h"
#include "engine/platform/platform.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "frame/audio/audio_manager.h"
#include "frame/cursor/selection_cursor.h"
#include "frame/gameplay_manager.h"
#include "frame/input/button_mapping_manager.h"
#include "frame/menu_manager.h"
#include "frame/notifications/notification_manager.h"
#include "frame/ui/button_color.h"
#include "frame/ui/pager.h"
#include "frame/ui/tab_row.h"
#include "frame/widgets/flashes.h"
#include "save/save_file.h"
#include "save/save_manager.h"
#include "screens/options/language_menu.h"
#include "screens/options/option_choices.h"
#include "screens/options/options_button.h"
#include "screens/tooltips/tooltip_menu.h"

namespace qm {
namespace {

// A step past either end lands on the other end, not on the remainder. With a step of 5, 100 goes
// up to 0 and 0 goes down to 100; 98 also goes up to 0, since 103 is over the limit.
int SteppedVolume(int volume, int step) { return volume + step > 100 ? 0 : volume + step < 0 ? 100 : volume + step; }

// Looks at the object itself and then at its children, to any depth, so a button nested inside a
// panel is found without being listed anywhere.
void CollectOptionButtons(Object& within, std::vector<Ref<OptionsButton>>& buttons) {
  if (OptionsButton* button = within.Get<OptionsButton>()) buttons.emplace_back(button);
  for (const auto& child : within.Children()) CollectOptionButtons(*child, buttons);
}

void ApplyOrientation() {
  if (!GameplayManager::IsOnMobileDevice()) return;
  Platform::Current().Screen().orientation =
      SaveFile::Instance->flipScreenOption ? ScreenOrientation::LandscapeLeft : ScreenOrientation::LandscapeRight;
}

}  // namespace

void OptionsMenu::Bind(Binder& bind) {
  bind.Field("categoryButtonImages", categoryButtonImages_);
  bind.Field("categoryPanels", categoryPanels_);
  // The buttons come from the object tree instead of a bound list. UpdateMenu redraws just those
  // gathered here.
  CollectOptionButtons(Owner(), optionButtons_);
  bind.Field("hideObjectsInMobileVersion", hideObjectsInMobileVersion_);
  bind.Field("controlsCategoryButton", controlsCategoryButton_);
  bind.Field("fpsCounter", fpsCounter_);
  bind.Field("musicVolumeText", musicVolumeText_);
  bind.Field("soundVolumeText", soundVolumeText_);
  bind.Field("resolutionButtonText", resolutionButtonText_);
  bind.Field("currentUIScaleText", currentUIScaleText_);
  bind.Field("title", title_);
  bind.Field("cursorChooserImage", cursorChooserImage_);
  bind.Handler("TurnOnMenu", &OptionsMenu::TurnOnMenu);
  bind.Handler("TurnOffMenuButton", &OptionsMenu::TurnOffMenuButton);
  bind.Handler("ButtonGoToOptionsCategory", &OptionsMenu::ButtonGoToOptionsCategory);
  bind.Handler("StepCategory", &OptionsMenu::StepCategory);
  bind.Handler("UpdateMenu", &OptionsMenu::UpdateMenu);
  bind.Handler("ButtonMusicVolumeUp", &OptionsMenu::ButtonMusicVolumeUp);
  bind.Handler("ButtonMusicVolumeDown", &OptionsMenu::ButtonMusicVolumeDown);
  bind.Handler("ButtonSoundVolumeUp", &OptionsMenu::ButtonSoundVolumeUp);
  bind.Handler("ButtonSoundVolumeDown", &OptionsMenu::ButtonSoundVolumeDown);
  bind.Handler("ButtonUIScaleUp", &OptionsMenu::ButtonUIScaleUp);
  bind.Handler("ButtonUIScaleDown", &OptionsMenu::ButtonUIScaleDown);
}

void OptionsMenu::OnWake() {
  GameplayManager::Instance->started.Connect(*this, &OptionsMenu::InitializeOptionSettings);
  // The labels that UpdateMenu writes hold text that is already translated, so they have to be
  // written again when the language changes.
  GetScene().Find<LanguageMenu>()->languageChosen.Connect(*this, &OptionsMenu::UpdateMenu);
}

void OptionsMenu::InitializeOptionSettings() {
  const SaveFile& options = *SaveFile::Instance;
  Platform::Current().Screen().targetFrameRate = options.fpsLimitOption;
  fpsCounter_->SetActive(options.showFPSOption);
  UpdateUIScale();
  ApplyOrientation();
  // The saved size goes back through ChooseResolution, which also applies the saved fullscreen
  // switch.
  if (GameplayManager::IsOnPC()) ChooseResolution({options.resolutionWidthOption, options.resolutionHeightOption});
}

void OptionsMenu::TurnOnMenu() {
  // A second call while the menu is open would find the game paused by the menu itself and
  // remember that as the earlier state, so closing would never resume it.
  if (IsShown()) return;
  // Has to be read before the pause on the next line, which would otherwise make it true every
  // time.
  waspaused_ = GameplayManager::IsGamePaused();
  GameplayManager::PauseTimeScale();
  Show();
  ButtonGoToOptionsCategory(0);
  MenuManager::Instance->transitionBackground->Flash();
  UpdateMenu();
}

void OptionsMenu::TurnOffMenu() {
  // The game runs again before the pad goes back to the screen behind.
  if (!waspaused_) GameplayManager::Instance->ResumeTimeScale();
  ButtonMappingManager::ClosePanel(Owner());
}

void OptionsMenu::TurnOffMenuButton() {
  // Done on leaving by the button, not at the moment the switch is turned off; a direct call to
  // TurnOffMenu skips it.
  if (!SaveFile::Instance->showNotificationsOption) NotificationManager::CancelAllScheduledNotifications();
  MenuManager::Instance->transitionBackground->Flash();
  TurnOffMenu();
}

void OptionsMenu::ButtonGoToOptionsCategory(int categoryID) {
  currentCategory_ = categoryID;
  categoryButtonImages_->Select(categoryID, ButtonColor::Yellow());
  for (int panel = 0; panel < Count(categoryPanels_); ++panel) categoryPanels_[panel]->SetActive(panel == categoryID);
}

// Where the controls button is hidden, the last panel is left out of the round: with five panels,
// stepping wraps among the first four. The button's state comes from UpdateMenu, which TurnOnMenu
// runs on opening.
void OptionsMenu::StepCategory(int step) {
  // The controls are the last category.
  const int shownCategories = Count(categoryPanels_) - (controlsCategoryButton_->IsActive() ? 0 : 1);
  ButtonGoToOptionsCategory(Pager::Wrap(currentCategory_, step, shownCategories));
}

// Rebuilds everything on the screen from the save file, so it can be called at any time and
// changes no option.
void OptionsMenu::UpdateMenu() {
  const SaveFile& options = *SaveFile::Instance;
  for (const Ref<OptionsButton>& button : optionButtons_) button->UpdateButton();
  for (const Ref<Object>& object : hideObjectsInMobileVersion_) object->SetActive(GameplayManager::IsOnPC());
  controlsCategoryButton_->SetActive(GameplayManager::IsOnPC());
  cursorChooserImage_->SetSprite(SelectionCursor::Instance->cursorSprites.at(options.cursorChoiceOption));
  // The size chosen, as its chooser marks it, though the window may have been made smaller to fit beside panels.
  resolutionButtonText_->SetText(fmt::format("{}\n{}x{}", Localize("OptionsMenuResolutionButton"),
                                             options.resolutionWidthOption, options.resolutionHeightOption));
  currentUIScaleText_->SetText(
      fmt::format("{}\nx{}", Localize("OptionsMenuUIScaleButton"), FormatNumber(ShownUIScale(), "0.#")));
  // A muted channel shows 0%, but its stored volume is untouched and shows again once the sound is
  // switched on.
  musicVolumeText_->SetText(fmt::format("{}%", options.musicAudioOption ? options.musicVolumeOption : 0));
  soundVolumeText_->SetText(fmt::format("{}%", options.soundEffectAudioOption ? options.soundEffectVolumeOption : 0));
}

bool OptionsMenu::GetOption(std::string_view optionID) {
  return OptionChoices::IsSelected(*SaveFile::Instance, optionID);
}

// The order matters: ApplyOption reads the field that Choose has just written, and it may itself
// correct the fullscreen switch and the resolution, so saving has to come last.
void OptionsMenu::ChangeOption(std::string_view optionID) {
  OptionChoices::Choose(*SaveFile::Instance, optionID);
  ApplyOption(optionID);
  SaveAndRedraw();
}

// Carries out what a changed field does not bring about by itself. An id without a branch here
// changes just its field, which is still saved and redrawn.
void OptionsMenu::ApplyOption(std::string_view optionID) {
  SaveFile& options = *SaveFile::Instance;
  Display& screen = Platform::Current().Screen();
  if (optionID == "fpsOption") {
    fpsCounter_->SetActive(options.showFPSOption);
  } else if (optionID == "musicEnabledOption") {
    AudioManager& audio = *AudioManager::Instance;
    options.musicAudioOption ? audio.PlayLastSong() : audio.StopSong();
  } else if (optionID == "fullscreenModeOption") {
    ChooseResolution(options.fullscreenModeOption ? screen.ScreenSize() : screen.WindowSize());
    // Where the display would not let the game fill the screen, the switch and the file say that it is a window.
    if (options.fullscreenModeOption && !screen.IsFullScreen()) {
      // Cleared before the next call, because ChooseResolution takes the mode from this field and
      // would ask for the full screen again.
      options.fullscreenModeOption = false;
      ChooseResolution(screen.WindowSize());
    }
  } else if (optionID.starts_with("fpsLimitOption")) {
    screen.targetFrameRate = options.fpsLimitOption;
  } else if (optionID == "cursorTrailOption") {
    SelectionCursor::Instance->EnableCursorTrail(options.cursorTrailOption);
  } else if (optionID == "cameraBobInDungeonOption") {
    DungeonManager::Instance->dungeonRoamer->EnableCameraBob(options.cameraBobInDungeonOption);
  } else if (optionID == "showTooltipsOption") {
    TooltipMenu::TurnOffTooltips();
  } else if (optionID == "flipScreenOption") {
    ApplyOrientation();
  }
}

// The window mode is not a parameter but comes from fullscreenModeOption, so a caller that changes
// the mode must set that field first.
void OptionsMenu::ChooseResolution(Resolution size, std::optional<RefreshRate> rate) {
  SaveFile& options = *SaveFile::Instance;
  options.resolutionWidthOption = size.width;
  options.resolutionHeightOption = size.height;
  Platform::Current().Screen().SetResolution(size, options.fullscreenModeOption, rate);
}

void OptionsMenu::StepMusicVolume(int step) {
  SaveFile& options = *SaveFile::Instance;
  if (!options.musicAudioOption) return;
  options.musicVolumeOption = SteppedVolume(options.musicVolumeOption, step);
  // The new volume has to be stored first, as the call carries no value.
  AudioManager::Instance->ChangeSongVolume();
  SaveAndRedraw();
}

void OptionsMenu::StepSoundVolume(int step) {
  SaveFile& options = *SaveFile::Instance;
  if (!options.soundEffectAudioOption) return;
  options.soundEffectVolumeOption = SteppedVolume(options.soundEffectVolumeOption, step);
  SaveAndRedraw();
}

// Tries the step out before keeping it: the scale is applied, then measured on the screen by
// ShownUIScale. A refused step puts the old option back, applies it again and redraws without
// saving. Only a step towards a larger interface, which is a negative one, can be refused.
void OptionsMenu::StepUIScale(int step) {
  SaveFile& options = *SaveFile::Instance;
  const int before = options.uiScaleOption;
  options.SetUIScale(before + step);
  UpdateUIScale();
  // A larger size than the window has room for is not taken, for the screen would show less than it claims.
  if (step < 0 && ShownUIScale() < GetUIScaleOption(true)) {
    options.SetUIScale(before);
    UpdateUIScale();
    return UpdateMenu();
  }
  SaveAndRedraw();
}

// Plain, this is the factor handed to ScaleMenuUIs; reversed, it is the size shown to the player.
// For an option of 3 they are 1.3 and 0.7, and for 0 both are 1.
float OptionsMenu::GetUIScaleOption(bool reversed) {
  return 1 + (reversed ? -0.1f : 0.1f) * static_cast<float>(SaveFile::Instance->uiScaleOption);
}

float OptionsMenu::ShownUIScale() {
  const float chosen = GetUIScaleOption(true);
  // Without a visible title of some width there is nothing to measure, and the division below
  // would have no valid divisor, so the chosen size is taken as shown.
  if (!IsShown() || !title_->IsShown() || title_->Size().x <= 0) return chosen;
  const Vec2 window = UiSystem::Current().ScreenSize();
  const Vec2 atOne = window / MenuManager::kReferenceSize;
  // The title serves as a ruler. Its width on the screen over its own width is the full
  // magnification, and dividing by the window's fit to the reference size leaves the interface's
  // share.
  const float magnified = title_->ScreenRect().Size().x / title_->Size().x / std::min(atOne.x, atOne.y);
  // Step n is named 1 - n / 10, and draws the interface 1 / (1 + n / 10) times as large as step 0. A size between
  // two steps is named by the smaller.
  constexpr float kLeeway = 0.001f;
  // At step 3 the title is drawn 1 / 1.3 times as large, so 2 - 1.3 gives 0.7, times 10 is 7, and
  // the result is 0.7. If it measures 0.74 instead, 2 - 1.351 gives 6.49, which is floored to 0.6.
  // The leeway keeps a 6.9999 left by float rounding from dropping to 6.
  return std::min(chosen, std::floor((2 - 1 / magnified) * 10 + kLeeway) / 10);
}

// Applies the option without saving it, which lets StepUIScale try a size and take it back.
void OptionsMenu::UpdateUIScale() {
  SaveFile::Instance->SetUIScale(SaveFile::Instance->uiScaleOption);
  MenuManager::ScaleMenuUIs(GetUIScaleOption(false));
}

void OptionsMenu::SaveAndRedraw() {
  SaveManager::Instance->SaveOptions();
  UpdateMenu();
}

}  // namespace qm
