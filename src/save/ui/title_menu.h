#pragma once

#include <string_view>
#include <vector>

#include "engine/core/sprite.h"
#include "frame/main_menu.h"
#include "save/ui/slot_header.h"

namespace qm {

class Animator;
class Image;
class Label;
class Pager;
class TitleLoadFileButton;

/// The first screen, and the one the game returns to: press to start, then the save slots, a page at a time.
class TitleMenu : public MainMenu {
 public:
  static constexpr int kSlotsPerPage = 5;
  static constexpr int kPageCount = 10;

  void Bind(Binder& bind) override;

  void TurnOnMenu() override;
  void TurnOffMenu() { Hide(); }
  void UpdateMenu();
  void GoBackOneStep() override;
  int GetCurrentFilePage() const { return currentFilePage_; }
  bool GetDeleteMode() const { return deleteModeOn_; }

  void ButtonOpenDeleteConfirmationPanel(int saveFileNumber, std::string_view saveFileInfoText);
  void ButtonOpenSaveFileSettings(const SlotHeader& slot);

 private:
  void OnWake() override;

  void ButtonPressToStart();
  void TurnPage(int step);
  void ButtonDeleteAFile();
  void ButtonCloseDeleteConfirmationPanel();
  void ButtonDeleteFileInConfirmationPanel();

  // A slot's own panel (title_menu_slot_panel.cpp).
  void BindSlotPanel(Binder& bind);
  void ButtonExportSaveFile();
  void ButtonImportSaveFile();
  void RunImport();
  void ButtonCloseSaveFileSettings();

  Ref<Object> titlePanel_;
  Ref<Object> menuPanel_;
  std::vector<Ref<TitleLoadFileButton>> loadFileButtons_;
  Ref<Pager> pager_;
  int currentFilePage_ = 0;

  Ref<Object> deleteConfirmationPanel_;
  Ref<Object> deleteModeOnTextObject_;
  Ref<Image> deleteButtonImage_;
  Sprite deleteSpriteOff_, deleteSpriteOn_;
  Ref<Label> deleteFileInfoText_;
  Ref<Animator> screenEffectFlash_;
  bool deleteModeOn_ = false;
  int fileNumberToDelete_ = 0;

  Ref<Object> saveFileSettingsPanel_;
  Ref<Object> saveFileSettingsExportButton_;
  Ref<Label> importSaveButtonText_;
  Ref<Label> importSaveDescriptionText_;
  Ref<Label> exportSaveDescriptionText_;
  Ref<Label> saveFileSettingsSaveInfoText_;
  Ref<Label> saveFilSettingsWorldSettingsText_;
  int saveFileSettingsFileNumber_ = 0;
  /// The import button has asked whether to replace the slot's game, and waits for its second press.
  bool importingSaveConfirmation_ = false;
};

}  // namespace qm
