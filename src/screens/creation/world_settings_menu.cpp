/*
 * Lets the player set the world's four rates and its guild points by picking from rows of offered
 * values. Definitions supply the rows in OnWake, and a pick is written straight into the GameState
 * of the save file, from which UpdateMenu then redraws the rows and the confirmation text. The row
 * index ties everything together: kWorldSettings, rows_, the arrows and the handlers all use it.
 * Confirming therefore has nothing left to store and just moves on to the next menu.
 */
#include "screens/creation/world_settings_menu.h"

#include "engine/core/lists.h"
#include "engine/core/number_format.h"
#include "engine/core/random.h"
#include "engine/data/definitions.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/audio/audio_manager.h"
#include "frame/cursor/selection_arrow.h"
#include "frame/ids/menu_ids.h"
#include "frame/ids/sound_ids.h"
#include "frame/input/button_mapping_manager.h"
#include "frame/menu_manager.h"
#include "frame/tinted_text.h"
#include "frame/ui/button_color.h"
#include "guild/world_settings.h"
#include "save/save_file.h"

namespace qm {
namespace {

struct WorldSetting {
  std::string_view name;
  /// Null for the guild points, which are a whole number.
  float GameState::*rate;
};

// The order must match the row constants such as kMonsterStrength, the selection arrows and the
// placeholders x1 to x5 in the confirmation text. The names are also used to build the scene's
// field and handler names.
constexpr WorldSetting kWorldSettings[] = {{"experienceRate", &GameState::worldExperienceRate},
                                           {"monsterStrength", &GameState::worldMonsterStrength},
                                           {"currencyRate", &GameState::worldCurrencyRate},
                                           {"dropRate", &GameState::worldDropRate},
                                           {"guildPoint", nullptr}};

// Returns the guild points as a float too, so that all five settings can be compared and printed
// by the same code.
float WorldSettingValue(int setting) {
  const GameState& game = *SaveFile::Instance;
  const auto rate = kWorldSettings[setting].rate;
  return rate ? game.*rate : static_cast<float>(game.worldGuildPoints);
}

std::string WorldSettingText(int setting, float value) {
  return Concat(kWorldSettings[setting].rate ? "x" : "", FormatNumber(value));
}

}  // namespace

void WorldSettingsMenu::Bind(Binder& bind) {
  // For "experienceRate" this binds experienceRateButtons, experienceRateTexts and
  // ButtonChangeExperienceRate, so a changed name must change in the scene as well. The handler's
  // argument is the entry's position in the row.
  for (int setting = 0; setting < kSettingCount; ++setting) {
    const std::string_view name = kWorldSettings[setting].name;
    bind.Field(Concat(name, "Buttons"), rows_[setting].buttons);
    bind.Field(Concat(name, "Texts"), rows_[setting].texts);
    bind.Handler<int>(Concat("ButtonChange", Capitalized(name)), [this, setting](int entry) {
      Choose(setting, entry);
      UpdateMenu();
    });
  }
  bind.Field("selectionArrows", selectionArrows_);
  bind.Field("confirmationPanel", confirmationPanel_);
  bind.Field("confirmPanelText", confirmPanelText_);
  bind.Field("textColor", textColor_);
  bind.Field("chosenTextColor", chosenTextColor_);

  using Choices = WorldSettingChoices;
  bind.Handler("ButtonDefaultSettings", &WorldSettingsMenu::ButtonDefaultSettings);
  // The first argument picks the entry for the rewards and the second the one for monster
  // strength, which pull in opposite directions: the easiest world has the highest rewards and the
  // weakest monsters.
  bind.Handler("ButtonEasiestSettings", [this] { ChoosePreset(Choices::kHighest, Choices::kLowest); });
  bind.Handler("ButtonHardestSettings", [this] { ChoosePreset(Choices::kLowest, Choices::kHighest); });
  bind.Handler("ButtonRandomSettings", &WorldSettingsMenu::ButtonRandomSettings);
  bind.Handler("ButtonConfirm", [this] { confirmationPanel_->Show(); });
  bind.Handler("ButtonConfirmYes", &WorldSettingsMenu::ButtonConfirmYes);
  bind.Handler("ButtonConfirmNo", &WorldSettingsMenu::ButtonConfirmNo);
  bind.Handler("ButtonBack", &WorldSettingsMenu::ButtonBack);
}

void WorldSettingsMenu::OnWake() {
  WorldSettingChoices choices;
  Definitions::Current().ReadSettings(WorldSettingChoices::kSettings, choices);
  rows_[kExperienceRate].values = choices.experienceRateSettings;
  rows_[kMonsterStrength].values = choices.monsterStrengthSettings;
  rows_[kCurrencyRate].values = choices.currencyRateSettings;
  rows_[kDropRate].values = choices.dropRateSettings;
  // Copied element by element, so that the points end up in the same kind of row as the rates.
  rows_[kGuildPoints].values.assign(choices.guildPointSettings.begin(), choices.guildPointSettings.end());
}

// The flag decides where confirming and going back lead: to the home menu when editing, otherwise
// on to character creation or back to the title. The panel is hidden first so that a question left
// open earlier does not reappear.
void WorldSettingsMenu::Open(bool editSettings) {
  MainMenu::TurnOnMenu();
  editSettings_ = editSettings;
  confirmationPanel_->Hide();
  Show();
  UpdateMenu();
}

// Rewrites the confirmation text along with the rows, which is why ButtonConfirm can simply show
// the panel. Code that changes a setting has to call this afterwards, as Choose does not.
void WorldSettingsMenu::UpdateMenu() {
  std::array<std::string, kSettingCount> values;
  for (int setting = 0; setting < kSettingCount; ++setting) {
    ShowRow(setting);
    values[setting] = Tinted(TextColorId::kSetting, WorldSettingText(setting, WorldSettingValue(setting)));
  }
  confirmPanelText_->SetText(
      Localize("WorldSettingsMenuConfirmPanelText",
               {{"x1", values[0]}, {"x2", values[1]}, {"x3", values[2]}, {"x4", values[3]}, {"x5", values[4]}}));
}

void WorldSettingsMenu::ShowRow(int setting) {
  const Row& row = rows_[setting];
  // An exact comparison of floats works here because Choose stores the row's own value unchanged.
  // With the values 0.5, 1 and 2 and a stored 1, entry 1 is marked; a stored 1.25 matches nothing.
  const int chosen = IndexOf(row.values, WorldSettingValue(setting));
  for (int entry = 0; entry < Count(row.values); ++entry) {
    // A row needs at least as many buttons and texts as it has values, or at() throws.
    row.buttons.at(entry)->SetColor(ButtonColor::Selected(entry == chosen));
    row.texts.at(entry)->SetColor(entry == chosen ? chosenTextColor_ : textColor_);
    row.texts.at(entry)->SetText(WorldSettingText(setting, row.values[entry]));
  }
  // A value that the row does not offer stays in force, unmarked, until the player picks another.
  SelectionArrow& arrow = *selectionArrows_.at(setting);
  arrow.SetActive(chosen >= 0);
  // The check keeps a missing match from being used as an index.
  if (chosen >= 0) arrow.target = row.buttons[chosen].Get();
}

void WorldSettingsMenu::Choose(int setting, int entry) {
  GameState& game = *SaveFile::Instance;
  // Reads the value before writing, so an entry outside the row throws and leaves the setting as
  // it was.
  const float value = rows_[setting].values.at(entry);
  if (const auto rate = kWorldSettings[setting].rate) {
    game.*rate = value;
  } else {
    game.worldGuildPoints = static_cast<int>(value);
  }
}

// Applies one entry position to the four reward settings and another to monster strength. Both are
// positions, not values, so they must exist in the rows they are used on.
void WorldSettingsMenu::ChoosePreset(int rewardEntry, int monsterEntry) {
  for (int setting = 0; setting < kSettingCount; ++setting) {
    Choose(setting, setting == kMonsterStrength ? monsterEntry : rewardEntry);
  }
  UpdateMenu();
}

void WorldSettingsMenu::ButtonDefaultSettings() {
  ChoosePreset(WorldSettingChoices::kDefault, WorldSettingChoices::kDefault);
}

void WorldSettingsMenu::ButtonRandomSettings() {
  AudioManager::Instance->PlaySound(SoundId::kDiceRoll);
  // Draws for each row separately, then redraws once after all the settings are written.
  for (int setting = 0; setting < kSettingCount; ++setting) {
    Choose(setting, Random::Range(0, Count(rows_[setting].values)));
  }
  UpdateMenu();
}

void WorldSettingsMenu::ButtonConfirmYes() {
  confirmationPanel_->Hide();
  MenuManager::Instance->GoToMenu(editSettings_ ? MenuId::kHomeMenu : MenuId::kCharacterCreationHomeMenu);
}

void WorldSettingsMenu::ButtonConfirmNo() { ButtonMappingManager::ClosePanel(*confirmationPanel_); }

// Restores nothing itself: picks were written to the GameState as they were made.
void WorldSettingsMenu::ButtonBack() {
  MenuManager::Instance->GoToMenu(editSettings_ ? MenuId::kHomeMenu : MenuId::kTitleMenu);
}

void WorldSettingsMenu::UpdateLayers() { currentMenuLayer = confirmationPanel_->IsShown() ? 2 : 1; }

void WorldSettingsMenu::GoBackOneStep() {
  // Sets the layer while the panel may still be open. After ButtonConfirmNo has closed it, the
  // layer would come out as 1 instead of 2.
  UpdateLayers();
  ButtonConfirmNo();
  MainMenu::GoBackOneStep();
}

}  // namespace qm
