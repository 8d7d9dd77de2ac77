#pragma once

#include <string>
#include <vector>

#include "characters/ui/member_menu.h"
#include "engine/core/color.h"
#include "engine/core/sprite.h"

namespace qm {

class Image;
class Label;
class PerksMenuButton;
struct PerkInfo;
struct SkillInfo;

/// The screen on which a member's perk slots are filled from the perks that its skills have earned.
class PerksMenu : public MemberMenu {
 public:
  void Bind(Binder& bind) override;
  void TurnOnMenu() override;
  void UpdateMenu();

 private:
  /// The buttons of the racial perks come before those of the slots.
  static constexpr int kFirstSlotButton = 2;

  static int GetSlotLevelRequired(int button) { return 20 * button - 20; }
  /// An ascended skill meets every level.
  static bool CheckPerkLevelRequirement(const SkillInfo& skill, int level);
  static bool IsEarned(const PerkInfo& perk);
  bool IsCurrentSlotUnlocked() const;

  void OnMemberChanged() override { UpdateMenu(); }
  void SelectCategory(int skillNumber);
  /// Null keeps the selection.
  void SetCurrentPerk(const PerkInfo* perk);
  void SetCurrentEquippedPerkButton(int button);
  void ButtonEquipPerk();

  void UpdateSlots();
  void UpdateCategories();
  void UpdatePerks();
  void UpdateInformation();
  std::string GetRequirementText() const;

  std::vector<Ref<PerksMenuButton>> equippedPerkButtons_;
  std::vector<Ref<PerksMenuButton>> categoryPerkButtons_;
  std::vector<Ref<PerksMenuButton>> perksPerkButtons_;
  Ref<Label> currentCategoryTitleText_;
  Ref<Image> currentSelectedPerkImage_;
  Ref<Label> perkInfoText_;
  Ref<Label> requiresInfoText_;
  Ref<Object> equipPerkButton_;
  Ref<Image> equipPerkButtonImage_;
  Ref<Label> equipPerkButtonText_;
  Sprite equipPerkSprite_;
  Sprite unequipPerkSprite_;
  Color equippedPipColor_, earnedPipColor_, lockedPipColor_;

  int currentEquippedPerkButton_ = kFirstSlotButton;
  const SkillInfo* currentSkillCategory_ = nullptr;
  const PerkInfo* currentPerkSelected_ = nullptr;
};

}  // namespace qm
