#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "characters/character_types.h"
#include "engine/core/signal.h"
#include "engine/core/sprite.h"
#include "engine/scene/component.h"
#include "items/item_fwd.h"
#include "screens/description/description_texts.h"
#include "screens/description/item_offer.h"

namespace qm {

class CharacterDisplayPanel;
class DescriptionButton;
class DescriptionPage;
class InflictedEffectsPage;
class MonsterPage;
class QuantityRow;
class RecruitPage;
class ScrollView;
class UtilityPackStrip;
struct MonsterInfo;
struct RaceInfo;
struct StatusEffectInfo;
struct TitleInfo;

/// The game's one detail panel. It lies over whatever screen is open and explains one thing at a time; its bottom row
/// offers what can be done with that thing, and passes the press back to whoever opened it.
class DescriptionMenu : public Component, public DescriptionTexts {
 public:
  void Bind(Binder& bind) override;

  void ActivateMenu(bool show) { SetActive(show); }
  void ButtonCloseMenu();

  // Items (description_menu_items.cpp).
  void GetDescriptionOfItem(ItemPtr item, InventoryMode mode, ItemOffer offer = {});
  /// For a worn piece or one in a utility pack: the offer's `act` takes it off.
  void GetDescriptionOfEquippedItem(ItemPtr item, ItemOffer offer);
  /// For information only.
  void GetDescriptionOfEquip(ItemPtr item);
  /// Draws the item again, as after another character or pack was picked. Does nothing unless an item shows.
  void GetDescriptionOfLastItem();
  void DisplayItemDescription(const ItemInfo& material);
  void DisplayEmptySlotDescription();

  void DisplayAbilityDescription(const AbilityInfo& ability, const CharacterPtr& character);
  void ShowStatusEffectDescription(const StatusEffectInfo& effect);
  /// With the current character's lock and ascend buttons.
  void DisplaySkillDescription(const SkillInfo& skill);
  void DisplayStatDescription(const StatInfo& stat);
  void DisplayRaceDescription(const RaceInfo& race);
  void DisplayTitleDescription(const TitleInfo& title);
  /// The panel checks purse and roster, and takes the cost, before it calls `hire`.
  void DisplayCharacterDescription(const Character& recruit, int cost, std::function<void()> hire);
  void DisplayMonsterDescription(const MonsterInfo& monster);
  void ShowAscendancyDescription(const Character& character);
  void DisplayLocationUpgradeDescription(const LocationInfo& location);
  void DisplayWorldSettingsDescription(float worldsetting1, float worldsetting2, float worldsetting3,
                                       float worldsetting4, float worldsetting5);
  void DisplayGenericDescription(std::string_view text);

  // The bottom row (description_menu_buttons.cpp).
  void ButtonBottom();
  void ButtonBuyAndEquip();
  void ButtonLock();
  void ButtonAscendSkill();
  void ButtonChangeToUtilitySlot(int slot);

  /// A skill of the current character was locked, unlocked or ascended.
  Signal<> skillChanged;
  /// The player asks to pick another utility pack.
  Signal<> utilityPackWanted;

 private:
  void OnWake() override;

  /// Opens the panel blank, and forgets whatever the last page could do.
  void StartPage();
  void ShowText(Sprite icon, std::string_view text);
  void ResetDescriptions();
  void Forget();
  /// Closes the panel when it is not.
  bool IsItemStillThere();

  void DrawItem();
  void DisplayPlainItem();
  void DisplayComparison(const EquipItemObject& equip);
  void DisplayEquippedSide(const EquipPtr& worn, std::string_view emptyKey);

  void SetupBottomButtons();
  void SetupBuyButtons(int64_t price);
  void SetupBottomButtonsForSkill(std::string_view skillID);
  void SetLockButtonState(bool locked);
  void SetupHireButton();
  /// The member on show can wear the piece, or it is worn or packed already.
  bool CanEquip() const;
  bool CanHire() const;
  void CloseAnd(std::function<void()> action);

  Ref<DescriptionPage> descriptionPanel_;
  Ref<DescriptionPage> equippedDescriptionPanel_;
  Ref<ScrollView> mainPage_;
  Ref<Object> comparison_;
  Ref<CharacterDisplayPanel> characterDisplayPanel_;
  Ref<UtilityPackStrip> utilityLoadoutButtons_;
  Ref<InflictedEffectsPage> statusEffectPanel_;
  Ref<RecruitPage> characterDescriptionPanel_;
  Ref<MonsterPage> monsterDescriptionPanel_;
  Ref<QuantityRow> quantityMenuPanel_;
  Ref<DescriptionButton> bottomButton_;
  Ref<DescriptionButton> bottomBuyAndEquipButton_;
  Ref<DescriptionButton> lockButton_;
  Ref<DescriptionButton> bottomAscendSkillButton_;
  Sprite purchaseSpriteIcon_, equipSpriteIcon_, unequipSpriteIcon_, dismantleSpriteIcon_, lockSprite_, unlockSprite_;

  ItemPtr currentItemObject_;
  InventoryMode currentInventoryMode_ = InventoryMode::Default;
  ItemOffer offer_;
  bool itemIsWorn_ = false;
  std::string skillToAscend_;
  std::function<void()> hire_;
  int hireCost_ = 0;
};

}  // namespace qm
