/*
 * Fills the small displays of the preparation screen from values passed in and from the save. One
 * pair of labels serves for either the success chance or the starting floor, and the belt preview
 * shows one loadout of the save. The floor panel turns page and button into a floor, greys those
 * beyond the guild's record and passes an allowed one to DungeonViewMenu::SetDungeonFloor. Turning
 * its page runs TurnOn again, which redraws the buttons.
 */
#include "dungeons/ui/preparation/dungeon_view_widgets.h"

#include <algorithm>

#include "dungeons/ui/dungeon_lists.h"
#include "dungeons/ui/preparation/dungeon_view_menu.h"
#include "engine/core/lists.h"
#include "engine/core/number_format.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/menu_manager.h"
#include "frame/ui/button_color.h"
#include "frame/ui/pager.h"
#include "frame/ui/text_color.h"
#include "items/equip_item_object.h"
#include "save/save_file.h"

namespace qm {
namespace {

// Together these give the starting floors 1, 10, 20 and so on up to 990, which is 99 steps of ten.
constexpr int kFloorsBetweenStarts = 10;
constexpr int kStartingFloorCount = 100;

}  // namespace

void DungeonSuccessChanceDisplay::Bind(Binder& bind) {
  bind.Field("successChanceText", successChanceText_);
  bind.Field("successChanceNumberText", successChanceNumberText_);
}

// The chance is a fraction from 0 to 1: 0.25 is written as 25 percent and tinted a quarter of the
// way from red to green.
void DungeonSuccessChanceDisplay::UpdateDisplay(float chance) {
  const Color color = Lerp(TextColor::Red(), TextColor::Green(), chance);
  successChanceText_->SetText(Localize("DungeonViewMenuSuccessChanceTitle"));
  successChanceText_->SetColor(color);
  successChanceNumberText_->SetText(FormatNumber(chance * 100, "0.00") + "%");
  successChanceNumberText_->SetColor(color);
}

// Sets both texts and both colours, since UpdateDisplay writes to the same labels and would
// otherwise leave its own behind.
void DungeonSuccessChanceDisplay::UpdateCurrentFloorDisplay(int floor) {
  successChanceText_->SetText(Localize("DungeonViewMenuStartingFloorTitle"));
  successChanceText_->SetColor(TextColor::White());
  successChanceNumberText_->SetText(std::to_string(floor));
  successChanceNumberText_->SetColor(TextColor::LightBlue());
}

void DungeonBeltPreview::Bind(Binder& bind) {
  bind.Field("loadoutText", loadoutText_);
  bind.Field("items", items_);
}

// The loadout must be an element of the save's own list, not a copy, because its number comes from
// its distance to the start of that list: the third element gives 2 + 1 = 3.
void DungeonBeltPreview::ShowLoadout(const UtilityLoadout& loadout) {
  const std::vector<UtilityLoadout>& all = SaveFile::Instance->utilityLoadouts;
  loadoutText_->SetText(
      fmt::format("{} {} / {}", Localize("UtilityLoadoutMenuTitle"), &loadout - all.data() + 1, all.size()));
  for (int slot = 0; slot < Count(items_); ++slot) items_[slot]->UpdateButton(loadout.utilityItems.at(slot));
}

// Rounds the record down to a step of ten and keeps it between 1 and 990. A record of 47 gives 40,
// 7 gives 0 and is raised to 1, and 2500 is cut from step 250 to step 99, which is 990.
int EndlessDungeonFloorPanel::HighestStartingFloor() {
  const int step =
      std::min(SaveFile::Instance->highestEndlessDungeonFloor / kFloorsBetweenStarts, kStartingFloorCount - 1);
  return std::max(step * kFloorsBetweenStarts, 1);
}

void EndlessDungeonFloorPanel::Bind(Binder& bind) {
  bind.Field("endlessDungeonFloorButtons", endlessDungeonFloorButtons_);
  bind.Field("floorText", floorText_);
  bind.Field("pager", pager_);
  bind.Handler<int>("TurnPage", [this](int step) {
    page_ = Pager::Wrap(page_, step, PageCount());
    TurnOn();
  });
  bind.Handler<int>("ButtonPress", [this](int button) {
    const int floor = FloorOnButton(button);
    // Tested again on the press, because TurnOn marks a floor out of reach by colour alone.
    if (floor <= HighestStartingFloor()) MenuManager::Instance->dungeonViewMenu->SetDungeonFloor(floor);
  });
}

int EndlessDungeonFloorPanel::PageCount() const { return Pager::PageCount(kStartingFloorCount, Count(floorText_)); }

// Buttons count on across pages: with ten to a page, button 3 on page 1 gives (10 + 3) * 10 = 130.
// The very first button would give 0 and is raised to floor 1.
int EndlessDungeonFloorPanel::FloorOnButton(int button) const {
  return std::max((page_ * Count(floorText_) + button) * kFloorsBetweenStarts, 1);
}

// Needs a button image for each floor text. Places past the last starting floor stay grey, since
// HighestStartingFloor does not go above 990.
void EndlessDungeonFloorPanel::TurnOn() {
  Show();
  pager_->ShowPage(page_, PageCount());
  for (int button = 0; button < Count(floorText_); ++button) {
    const bool canGoToFloor = FloorOnButton(button) <= HighestStartingFloor();
    endlessDungeonFloorButtons_.at(button)->SetColor(canGoToFloor ? ButtonColor::Blue() : ButtonColor::Grey());
    floorText_[button]->SetText(std::to_string(FloorOnButton(button)));
    floorText_[button]->SetColor(canGoToFloor ? TextColor::White() : TextColor::Grey());
  }
}

}  // namespace qm
