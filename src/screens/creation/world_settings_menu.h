#pragma once

#include <array>
#include <vector>

#include "engine/core/color.h"
#include "frame/main_menu.h"

namespace qm {

class Image;
class Label;
class SelectionArrow;

/// The five rates that scale a game's economy and difficulty: the first step of a new game, and open to change later.
/// A choice is written into the game at once, and the screen shows whatever the game holds.
class WorldSettingsMenu : public MainMenu {
 public:
  enum Setting { kExperienceRate, kMonsterStrength, kCurrencyRate, kDropRate, kGuildPoints, kSettingCount };

  void Bind(Binder& bind) override;

  void TurnOnMenu() override { Open(false); }
  void TurnOnEditMenu() { Open(true); }
  void TurnOffMenu() { Hide(); }
  void UpdateLayers() override;
  void GoBackOneStep() override;
  void ButtonDefaultSettings();

 private:
  struct Row {
    std::vector<float> values;
    std::vector<Ref<Image>> buttons;
    std::vector<Ref<Label>> texts;
  };

  void OnWake() override;

  void Open(bool editSettings);
  void UpdateMenu();
  void ShowRow(int setting);
  void Choose(int setting, int entry);
  void ChoosePreset(int rewardEntry, int monsterEntry);
  void ButtonRandomSettings();
  void ButtonConfirmYes();
  void ButtonConfirmNo();
  void ButtonBack();

  std::array<Row, kSettingCount> rows_;
  std::vector<Ref<SelectionArrow>> selectionArrows_;
  Ref<Object> confirmationPanel_;
  Ref<Label> confirmPanelText_;
  Color textColor_, chosenTextColor_;
  bool editSettings_ = false;
};

}  // namespace qm
