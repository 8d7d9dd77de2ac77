#pragma once

#include <string>
#include <vector>

#include "engine/platform/display.h"
#include "engine/scene/component.h"

namespace qm {

class Image;
class Label;
class Pager;
class TabRow;

/// The options' panel of cursors.
class CursorChooserPanel : public Component {
 public:
  void Bind(Binder& bind) override;

  void TurnOnCursorChooserPanel();
  void TurnOffCursorChooserPanel();
  void ChooseCursor(int cursorNumber);

 private:
  Ref<TabRow> cursorChooseButtons_;
  std::vector<Ref<Image>> cursorImages_;
};

/// The options' paged list of the sizes that the screen offers.
class ResolutionChooserPanel : public Component {
 public:
  void Bind(Binder& bind) override;

  void TurnOnResolutionChooserPanel();
  void TurnOffResolutionChooserPanel();
  void UpdateResolutionButtons();
  void ResolutionsPageNext() { TurnPage(1); }
  void ResolutionsPageBack() { TurnPage(-1); }
  /// By its place on the page.
  void ChooseResolution(int button);

  /// In hertz, rounded to two decimals with halves to even, and without the zeros that end a decimal: "60", "59.94".
  static std::string RateText(RefreshRate rate);

 private:
  void TurnPage(int step);
  int PageCount() const;

  std::vector<Ref<Image>> resolutionChooseButtons_;
  std::vector<Ref<Label>> resTexts_;
  Ref<Pager> pager_;
  std::vector<ScreenMode> resolutions_;
  int page_ = 0;
};

}  // namespace qm
