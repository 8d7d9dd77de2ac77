/*
 * Runs two panels of the options, one to pick a cursor and one to pick a screen mode from a paged
 * list. Both mark the current choice from SaveFile, apply a new one at once and save the options
 * straight after. Closing either goes through ButtonMappingManager and then has the options menu
 * update itself.
 */
#include "screens/options/chooser_panels.h"

#include "engine/core/lists.h"
#include "engine/core/number_format.h"
#include "engine/platform/platform.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/cursor/selection_cursor.h"
#include "frame/input/button_mapping_manager.h"
#include "frame/menu_manager.h"
#include "frame/ui/button_color.h"
#include "frame/ui/pager.h"
#include "frame/ui/tab_row.h"
#include "save/save_file.h"
#include "save/save_manager.h"
#include "screens/options/options_menu.h"

namespace qm {

void CursorChooserPanel::Bind(Binder& bind) {
  bind.Field("cursorChooseButtons", cursorChooseButtons_);
  bind.Field("cursorImage", cursorImages_);
  bind.Handler("TurnOnCursorChooserPanel", &CursorChooserPanel::TurnOnCursorChooserPanel);
  bind.Handler("TurnOffCursorChooserPanel", &CursorChooserPanel::TurnOffCursorChooserPanel);
  bind.Handler("ChooseCursor", &CursorChooserPanel::ChooseCursor);
}

void CursorChooserPanel::TurnOnCursorChooserPanel() {
  Show();
  // Each image takes the sprite of the same index, so there must be at least as many cursor
  // sprites as images, or at() throws. The same number is what ChooseCursor receives and what the
  // save file keeps.
  for (int cursor = 0; cursor < Count(cursorImages_); ++cursor) {
    cursorImages_[cursor]->SetSprite(SelectionCursor::Instance->cursorSprites.at(cursor));
  }
  cursorChooseButtons_->Select(SaveFile::Instance->cursorChoiceOption);
}

void CursorChooserPanel::TurnOffCursorChooserPanel() {
  ButtonMappingManager::ClosePanel(Owner());
  MenuManager::Instance->optionsMenu->UpdateMenu();
}

void CursorChooserPanel::ChooseCursor(int cursorNumber) {
  SelectionCursor::Instance->ChangeCursor(cursorNumber);
  // Set before SaveOptions, so that the new choice is there when the options are saved.
  SaveFile::Instance->cursorChoiceOption = cursorNumber;
  SaveManager::Instance->SaveOptions();
  cursorChooseButtons_->Select(cursorNumber);
}

void ResolutionChooserPanel::Bind(Binder& bind) {
  bind.Field("resolutionChooseButtons", resolutionChooseButtons_);
  bind.Field("resText", resTexts_);
  bind.Field("pager", pager_);
  bind.Handler("TurnOnResolutionChooserPanel", &ResolutionChooserPanel::TurnOnResolutionChooserPanel);
  bind.Handler("TurnOffResolutionChooserPanel", &ResolutionChooserPanel::TurnOffResolutionChooserPanel);
  bind.Handler("ResolutionsPageNext", &ResolutionChooserPanel::ResolutionsPageNext);
  bind.Handler("ResolutionsPageBack", &ResolutionChooserPanel::ResolutionsPageBack);
  bind.Handler("ChooseResolution", &ResolutionChooserPanel::ChooseResolution);
}

void ResolutionChooserPanel::TurnOnResolutionChooserPanel() {
  // The modes are fetched again at each opening and then kept, so that paging and choosing work on
  // one unchanging list. Going back to page 0 keeps the page valid if the list has become shorter.
  resolutions_ = Platform::Current().Screen().Resolutions();
  page_ = 0;
  UpdateResolutionButtons();
  Show();
}

void ResolutionChooserPanel::TurnOffResolutionChooserPanel() {
  ButtonMappingManager::ClosePanel(Owner());
  MenuManager::Instance->optionsMenu->UpdateMenu();
}

void ResolutionChooserPanel::UpdateResolutionButtons() {
  // The size comes from the save file but the rate from the screen as it runs now. A mode is
  // marked only if both match, so the same size at another rate stays unmarked.
  const ScreenMode chosen{{SaveFile::Instance->resolutionWidthOption, SaveFile::Instance->resolutionHeightOption},
                          Platform::Current().Screen().CurrentRefreshRate()};
  for (int button = 0; button < Count(resolutionChooseButtons_); ++button) {
    // With 8 buttons to a page, button 3 of page 2 stands for mode 2 * 8 + 3 = 19.
    // ChooseResolution must use the same sum. Buttons left over on the last page have no mode and
    // are hidden.
    const int index = page_ * Count(resolutionChooseButtons_) + button;
    resolutionChooseButtons_[button]->SetActive(HasIndex(resolutions_, index));
    if (!HasIndex(resolutions_, index)) continue;
    const ScreenMode& mode = resolutions_[index];
    resolutionChooseButtons_[button]->SetColor(ButtonColor::Selected(mode == chosen));
    resTexts_[button]->SetText(fmt::format("{}x{}\n{} Hz", mode.size.width, mode.size.height, RateText(mode.rate)));
  }
  pager_->ShowPage(page_, PageCount());
}

void ResolutionChooserPanel::ChooseResolution(int button) {
  const ScreenMode& mode = resolutions_.at(page_ * Count(resolutionChooseButtons_) + button);
  OptionsMenu::ChooseResolution(mode.size, mode.rate);
  SaveManager::Instance->SaveOptions();
  // Draws the marks again from the save file and the screen, not from the button pressed.
  UpdateResolutionButtons();
}

void ResolutionChooserPanel::TurnPage(int step) {
  page_ = Pager::Wrap(page_, step, PageCount());
  UpdateResolutionButtons();
}

std::string ResolutionChooserPanel::RateText(RefreshRate rate) {
  // A denominator of 0 would divide by zero below, and the remainder test counts on both numbers
  // not being negative.
  if (rate.denominator <= 0 || rate.numerator < 0) return "0";
  // Hundredths, worked out in whole numbers so that a half is a half.
  const std::int64_t scaled = std::int64_t{rate.numerator} * 100;
  // 60000/1001 gives 5994 and a remainder of 6, hence "59.94". On an exact half the odd one goes
  // up: 59945/1000 stays at 5994, while 59955/1000 goes from 5995 to 5996 and reads "59.96".
  std::int64_t hundredths = scaled / rate.denominator;
  const std::int64_t twiceLeft = 2 * (scaled % rate.denominator);
  if (twiceLeft > rate.denominator || (twiceLeft == rate.denominator && hundredths % 2 == 1)) ++hundredths;
  return FormatNumber(static_cast<double>(hundredths) / 100, "0.##");
}

int ResolutionChooserPanel::PageCount() const {
  return Pager::PageCount(Count(resolutions_), Count(resolutionChooseButtons_));
}

}  // namespace qm
