#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/sprite.h"
#include "engine/scene/component.h"
#include "items/item_types.h"

namespace qm {

class Image;
class InventoryFilterButton;
class Label;
class LootFilterOptions;

/// What the edited rule is for, which chooses the panel's title.
enum class ChangeLootFilterMode { LootFilter, SellItems, ViewInventory, Barter, Dismantling, Upgrading, Equipment };

/// The panel in which the player edits one filter rule. Every press changes the rule at once. The scene template is
/// `<lootFilterEditor>`.
class ChangeLootFilterMenu : public Component {
 public:
  /// Of the button that opens a rule: blue while it is empty, else yellow.
  static Color ButtonColorOf(const LootFilterOptions& filter);

  void Bind(Binder& bind) override;

  void TurnOnMenu(LootFilterOptions& filter, ChangeLootFilterMode mode, bool useshowonlyequippable,
                  std::function<void()> actiononclose = {});
  void TurnOffMenu();
  void UpdateMenu();

  /// By its place among the rarities, with unique legendaries last.
  void ButtonPressLootFilter(int number);
  void ButtonPressToggleTier(int number);
  void FilterPress(const std::vector<SubItemType>& subItemTypes);
  void GroupPress(SubItemTypeGroup group);
  void ButtonPressToggleSeeOnlyEquippable();
  void ButtonToggleLogic();
  void ButtonReset();
  void ButtonFilterAll();

 private:
  void ChangeTitle(ChangeLootFilterMode mode);
  std::string DescribeLogic() const;

  Ref<Label> titleText_;
  Ref<Label> descriptionText_;
  Ref<Label> logicText_;
  std::vector<Ref<Image>> filterButtonImages_;
  std::vector<Ref<Image>> filterButtonSymbols_;
  std::vector<Ref<Label>> filterButtonTexts_;
  Sprite filterButtonSymbolCheckmark_;
  Sprite filterButtonSymbolX_;
  std::vector<Ref<Image>> tierButtonImages_;
  std::vector<Ref<InventoryFilterButton>> inventoryFilterButtons_;
  Ref<Image> showOnlyEquippableButton_;
  LootFilterOptions* currentFilter_ = nullptr;
  ChangeLootFilterMode mode_ = ChangeLootFilterMode::LootFilter;
  std::function<void()> actionOnClose_;
};

}  // namespace qm
