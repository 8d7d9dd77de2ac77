/*
 * Edits one filter rule in place and redraws the whole panel from it after each press.
 * `TurnOnMenu` keeps a pointer to the caller's rule, the press handlers change the rule through
 * that pointer, and each of them ends in `UpdateMenu`. The panel therefore holds no copy that
 * could drift from the rule. The handlers need a rule, so `TurnOnMenu` has to come first.
 * `TurnOffMenu` closes the panel and runs the caller's closing action.
 */
#include "items/ui/filters/change_loot_filter_menu.h"

#include "dungeons/ui/preparation/dungeon_view_menu.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/input/button_mapping_manager.h"
#include "frame/menu_manager.h"
#include "frame/ui/button_color.h"
#include "items/equip_maker.h"
#include "items/equip_rarity.h"
#include "items/item_database.h"
#include "items/loot_filter_options.h"
#include "items/ui/filters/inventory_filter_button.h"

namespace qm {
namespace {

/// The words of each logic, in the order of `FilterLogicType`.
constexpr std::string_view kLogicWords[] = {"Rarity Or Tier Or ItemType", "Rarity Or Tier And ItemType",
                                            "Rarity And Tier Or ItemType", "Rarity And ItemType Or Tier",
                                            "Rarity And Tier And ItemType"};

}  // namespace

Color ChangeLootFilterMenu::ButtonColorOf(const LootFilterOptions& filter) {
  return filter.IsOnDefaultSettings() ? ButtonColor::Blue() : ButtonColor::Yellow();
}

void ChangeLootFilterMenu::Bind(Binder& bind) {
  bind.Field("titleText", titleText_);
  bind.Field("descriptionText", descriptionText_);
  bind.Field("LogicText", logicText_);
  bind.Field("filterButtonImages", filterButtonImages_);
  bind.Field("filterButtonSymbols", filterButtonSymbols_);
  bind.Field("filterButtonTexts", filterButtonTexts_);
  bind.Field("filterButtonSymbolCheckmark", filterButtonSymbolCheckmark_);
  bind.Field("filterButtonSymbolX", filterButtonSymbolX_);
  bind.Field("tierButtonImages", tierButtonImages_);
  bind.Field("inventoryFilterButtons", inventoryFilterButtons_);
  bind.Field("showOnlyEquippableButton", showOnlyEquippableButton_);
  bind.Handler("TurnOffMenu", &ChangeLootFilterMenu::TurnOffMenu);
  bind.Handler("ButtonPressLootFilter", &ChangeLootFilterMenu::ButtonPressLootFilter);
  bind.Handler("ButtonPressToggleTier", &ChangeLootFilterMenu::ButtonPressToggleTier);
  bind.Handler("ButtonPressToggleSeeOnlyEquippable", &ChangeLootFilterMenu::ButtonPressToggleSeeOnlyEquippable);
  bind.Handler("ButtonToggleLogic", &ChangeLootFilterMenu::ButtonToggleLogic);
  bind.Handler("ButtonReset", &ChangeLootFilterMenu::ButtonReset);
  bind.Handler("ButtonFilterAll", &ChangeLootFilterMenu::ButtonFilterAll);
}

void ChangeLootFilterMenu::TurnOnMenu(LootFilterOptions& filter, ChangeLootFilterMode mode, bool useshowonlyequippable,
                                      std::function<void()> actiononclose) {
  // Only the address is kept, so the rule must live as long as the panel can be pressed. It is set
  // before `UpdateMenu`, which dereferences it.
  currentFilter_ = &filter;
  mode_ = mode;
  actionOnClose_ = std::move(actiononclose);
  Show();
  showOnlyEquippableButton_->SetActive(useshowonlyequippable);
  ChangeTitle(mode);
  UpdateMenu();
}

void ChangeLootFilterMenu::TurnOffMenu() {
  ButtonMappingManager::ClosePanel(Owner());
  // The action is taken out before it runs, so a second close does not run it again, and an action
  // that opens this panel anew can store its own closing action without losing it.
  if (const auto action = std::exchange(actionOnClose_, {})) action();
}

// Loot filtering and selling have their own texts. Every other mode shares the item filter's title
// and instructions.
void ChangeLootFilterMenu::ChangeTitle(ChangeLootFilterMode mode) {
  const bool isLoot = mode == ChangeLootFilterMode::LootFilter;
  const bool isBulk = mode == ChangeLootFilterMode::SellItems;
  titleText_->SetKey(isLoot   ? "OptionsMenuLootFilterLootTitle"
                     : isBulk ? "SellItemsPanelOptionsTitle"
                              : "OptionsMenuLootFilterItemTitle");
  descriptionText_->SetKey(isLoot   ? "OptionsMenuLootFilterInstructions"
                           : isBulk ? "SellItemsPanelOptionsInstructions"
                                    : "OptionsMenuItemFilterInstructions");
}

void ChangeLootFilterMenu::UpdateMenu() {
  const LootFilterOptions& filter = *currentFilter_;
  // One index serves the images, symbols, texts and `equipRarities` alike, so the template must
  // list its rarity buttons in the order of the rarities and give each of them a symbol and a
  // text.
  for (int index = 0; index < Count(filterButtonImages_); ++index) {
    const EquipRarity& rarity = *EquipMaker::Instance->equipRarities.at(index);
    const bool isFiltered = filter.CheckIfRarityIsFiltered(rarity.rarityID);
    // Lit means let through, the opposite of filtered, hence the negation here and for the tiers
    // below.
    filterButtonImages_[index]->SetColor(ButtonColor::On(!isFiltered));
    filterButtonSymbols_[index]->SetSprite(isFiltered ? filterButtonSymbolX_ : filterButtonSymbolCheckmark_);
    filterButtonTexts_[index]->SetText(rarity.GetName());
  }
  // Tiers on the buttons count from 1 and the list from 0: the button at index 0 stands for tier
  // 1.
  for (int tier = 1; tier <= Count(tierButtonImages_); ++tier) {
    tierButtonImages_[tier - 1]->SetColor(ButtonColor::On(!filter.CheckIfTierIsFiltered(tier)));
  }
  for (const auto& button : inventoryFilterButtons_) button->ShowRule(filter);
  showOnlyEquippableButton_->SetColor(filter.seeEquippableOnly ? ButtonColor::Yellow() : ButtonColor::Blue());
  logicText_->SetText(DescribeLogic());
  // The preparation screen shows the loot rule's rarities beside the editor, so it follows every press.
  DungeonViewMenu& preparation = *MenuManager::Instance->dungeonViewMenu;
  // Other modes edit rules that the preparation screen does not follow, so only the loot rule
  // redraws it, and only while it is on screen.
  if (mode_ == ChangeLootFilterMode::LootFilter && preparation.IsShown()) preparation.UpdateMenu();
}

std::string ChangeLootFilterMenu::DescribeLogic() const {
  int logic = static_cast<int>(currentFilter_->logic);
  // A saved game may carry a logic that this game does not know, which reads as the first one.
  if (!HasIndex(kLogicWords, logic)) {
    Log::Error("Filter Logic \"{}\" is not set up.", logic);
    logic = 0;
  }
  std::string text = Localize("LootFilterLogicHeader") + "\n";
  // Each word gets its own line and its own key: "Rarity Or Tier And ItemType" looks up
  // `LootFilterLogicRarity`, `LootFilterLogicOr`, `LootFilterLogicTier` and so on. The header's
  // line break plus the one before the first word leave a blank line between them. A new word in
  // the table needs a matching key.
  for (const std::string_view word : Split(kLogicWords[logic])) {
    text += "\n" + Localize(Concat("LootFilterLogic", word));
  }
  return text;
}

void ChangeLootFilterMenu::ButtonPressLootFilter(int number) {
  currentFilter_->ToggleRarityFilter(EquipMaker::Instance->equipRarities.at(number)->rarityID);
  UpdateMenu();
}

// The number is the tier itself, not a place in `tierButtonImages_`, and is passed on unchanged.
void ChangeLootFilterMenu::ButtonPressToggleTier(int number) {
  currentFilter_->ToggleTierFilter(number);
  UpdateMenu();
}

// Reached from an `InventoryFilterButton` that stands for sub types. Each type is toggled by
// itself, and the panel is redrawn once after the last.
void ChangeLootFilterMenu::FilterPress(const std::vector<SubItemType>& subItemTypes) {
  for (const SubItemType type : subItemTypes) currentFilter_->ToggleItemTypeFilter(type);
  UpdateMenu();
}

void ChangeLootFilterMenu::GroupPress(SubItemTypeGroup group) {
  currentFilter_->ToggleItemTypeGroupFilter(group, false);
  UpdateMenu();
}

void ChangeLootFilterMenu::ButtonPressToggleSeeOnlyEquippable() {
  currentFilter_->ToggleSeeEquippableOnly();
  UpdateMenu();
}

void ChangeLootFilterMenu::ButtonToggleLogic() {
  const int next = static_cast<int>(currentFilter_->logic) + 1;
  // Steps through the table and starts over at its end: 3 becomes 4, and 4 becomes 0 because there
  // is no entry 5. A stored logic beyond the table also leads to 0. The table must therefore keep
  // one entry for each logic.
  currentFilter_->SetLogic(static_cast<FilterLogicType>(HasIndex(kLogicWords, next) ? next : 0));
  UpdateMenu();
}

void ChangeLootFilterMenu::ButtonReset() {
  currentFilter_->Initialize();
  UpdateMenu();
}

// Sets each filter to true rather than toggling it, so the result does not depend on what was
// filtered before, and pressing again changes nothing.
void ChangeLootFilterMenu::ButtonFilterAll() {
  for (const EquipRarity* rarity : EquipMaker::Instance->equipRarities)
    currentFilter_->SetRarityFilter(rarity->rarityID, true);
  // Begins at 0 although the buttons begin at tier 1, so tier 0 is filtered as well, and includes
  // `maxTier` itself.
  for (int tier = 0; tier <= EquipMaker::Instance->maxTier; ++tier) currentFilter_->SetTierFilter(tier, true);
  for (const auto& [group, members] : ItemDatabase::Instance->SubItemTypeGroups)
    currentFilter_->SetItemTypeGroupFilter(group, true);
  UpdateMenu();
}

}  // namespace qm
