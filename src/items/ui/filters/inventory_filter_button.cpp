/*
 * Shows how the edited rule treats some sub types or one group, and passes presses to the editor.
 * The editor calls `ShowRule` after each change; a press changes nothing here but goes to the
 * parent editor, whose redraw comes back through `ShowRule`.
 */
#include "items/ui/filters/inventory_filter_button.h"

#include <algorithm>

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "frame/ui/button_color.h"
#include "items/loot_filter_options.h"
#include "items/ui/filters/change_loot_filter_menu.h"

namespace qm {

void InventoryFilterButton::Bind(Binder& bind) {
  bind.Field("subItemTypes", subItemTypes);
  bind.Field("group", group);
  // Exactly one of the two must be given. With both missing this compares true with false, with
  // both present false with true, and either way binding fails.
  if (subItemTypes.empty() != group.has_value()) bind.Fail("a filter button stands for either sub types or a group");
  bind.Own(buttonBackground_);
  bind.Field("icon", iconImage_);
  bind.Field("filteredTint", filteredTint_);
  bind.Handler("ButtonPress", &InventoryFilterButton::ButtonPress);
}

void InventoryFilterButton::ShowRule(const LootFilterOptions& filter) {
  bool isLetThrough = false;
  if (group) {
    const GroupFilterStatus status = filter.CheckIfItemTypeGroupIsFiltered(*group);
    isLetThrough = status == GroupFilterStatus::Unfiltered;
    buttonBackground_->SetColor(status == GroupFilterStatus::PartiallyFiltered ? ButtonColor::Yellow()
                                                                               : ButtonColor::Allowed(isLetThrough));
  } else {
    // One type that passes is enough to light the button; it goes dark only when all of its types
    // are filtered.
    isLetThrough =
        !std::ranges::all_of(subItemTypes, [&](SubItemType type) { return filter.CheckIfItemTypeIsFiltered(type); });
    buttonBackground_->SetColor(ButtonColor::On(isLetThrough));
  }
  iconImage_->SetColor(isLetThrough ? Color::White() : filteredTint_);
}

void InventoryFilterButton::ButtonPress() {
  ChangeLootFilterMenu& editor = *Owner().GetInParents<ChangeLootFilterMenu>();
  group ? editor.GroupPress(*group) : editor.FilterPress(subItemTypes);
}

}  // namespace qm
