#pragma once

#include <optional>
#include <string>
#include <vector>

#include "characters/ui/member_menu.h"
#include "engine/core/sprite.h"
#include "frame/ui/row_pool.h"
#include "items/ui/equipment/equipment_menu_stat.h"
#include "screens/abilities/ability_menu_button.h"

namespace qm {

class Pager;
class TabRow;
class ViewItemButton;

/// The screen on which a member's ability slots are filled: press a slot, then an ability of the list.
class AbilityMenu : public MemberMenu {
 public:
  void Bind(Binder& bind) override;
  void TurnOnMenu() override;
  void UpdateLayers() override;
  void GoBackOneStep() override;
  void UpdateMenu();

 private:
  /// An entry of the list, with the figures that it is sorted by.
  struct EquippableAbility {
    const AbilityInfo* ability = nullptr;
    int abilityEP = 0;
    float abilityDelay = 0;
    int abilityLevel = 0;
  };

  /// Category 1 is every ability; the others follow `categorySkills_`.
  void ButtonChangeCategory(int categoryNumber);
  void SortAbilities();
  void ButtonChangeSortType(int newSortType);
  void ButtonChangeAbilityButtonDisplayMode();
  void TurnPage(int step);
  int TotalAbilityPages() const;
  void UpdateSlots();
  void UpdateList();

  void PressSlot(int slot);
  void PressAbility(int place);
  void AssignToEquippedAbilities(const AbilityInfo& abilityToAssign);
  static void RemoveEquippedAbility(const AbilityInfo& abilityToRemove);

  std::vector<Ref<AbilityMenuButton>> abilityEquipButtons_;
  std::vector<Ref<AbilityMenuButton>> abilityButtons_;
  std::vector<std::string> categorySkills_;
  Ref<TabRow> categories_;
  Ref<Label> categoryName_;
  Ref<Label> hint_;
  RowPool<EquipmentMenuStat> stats_;
  Ref<Pager> pager_;
  Ref<Image> seeUsableButtonImage_;
  Ref<Label> seeUsableText_;
  Sprite seeAllAbilitiesIcon_;
  Sprite seeUsableAbilitiesIcon_;
  Ref<ViewItemButton> weaponButton_;
  Ref<ViewItemButton> offhandButton_;
  Ref<Image> sortButton_;
  Ref<Object> sortAbilitiesPanel_;
  Ref<TabRow> sortButtons_;

  /// Empty while the player is only looking.
  std::optional<int> assigningToAbilitySlot_;
  AbilityMenuButtonDisplayMode abilityMenuButtonDisplayMode_ = AbilityMenuButtonDisplayMode::ShowReqs;
  std::vector<EquippableAbility> abilitiesList_;
  int currentAbilityPage_ = 0;
  int currentCategoryNumber_ = 1;
  int currentSortType_ = 0;
  bool seeUsableOnly_ = false;
};

}  // namespace qm
