#pragma once

#include <string_view>
#include <vector>

#include "dungeons/run/dungeoning_important_message_panel.h"
#include "engine/core/color.h"
#include "engine/core/sprite.h"
#include "frame/singleton.h"

namespace qm {

class Animator;
class BarFlasher;
class CharacterCard;
class DungeonMasteryBar;
class DungeonQuestLog;
class DungeonSpeedButtons;
class DungeoningUtilityBeltItem;
class GodDungeonExpStatus;
class Image;
class InventoryMenu;
class ItemLootPanel;
class Label;
class ScreenEffectFlash;
struct ItemInfo;
struct StatusEffectInfo;

/// The screen of a live run, in one layout for a party of three and another for nine. It holds the party's cards, so
/// it is also where loot comes in and where things happen to the whole party. The run opens it anew on every floor.
class DungeoningMenu : public Singleton<DungeoningMenu> {
 public:
  /// The cards of the current layout, empty ones included.
  std::vector<Ref<CharacterCard>> partyCards;
  bool bossingMode = false;

  Ref<DungeoningImportantMessagePanel> importantMessagePanel;
  Ref<ScreenEffectFlash> screenEffectFlash;
  Ref<Object> treasureFloorTitle;
  Ref<Object> ambushTitle;
  Ref<Object> advantageTitle;
  Ref<Image> ambushEventBar;
  Ref<Image> advantageEventBar;
  Color healFlashColor, shrineFlashColor, godFlashColor;

  void Bind(Binder& bind) override;

  void TurnOnMenu();
  void TurnOffMenu();
  void UpdateMenu(bool firstTimeUpdate = false);
  void UpdateParty();
  void UpdateQuestLog();
  bool IsQuestLogShown() const;
  void UpdateMastery();
  void UpdateGodExp(std::string_view godThatGainedExp, bool increasebar);
  void FlashDungeonProgressBar();
  void EncounterBackgroundFadeIn();
  void EncounterBackgroundFadeOut();

  // Speed and panels (dungeoning_menu_controls.cpp).
  /// With `canPauseFromPress`, asking for the running speed pauses.
  void ChangeSpeed(int speed, bool canPauseFromPress);
  void ButtonChangeSpeed(int speed) { ChangeSpeed(speed, true); }
  void ButtonPauseSpeed();
  void ButtonOpenQuitPanel();
  void ButtonCloseQuitPanel();
  void ButtonEndDungeon();
  void HandleCheckingQuitMenu();
  void ButtonOpenInventory();
  void ButtonCloseInventory();
  void ButtonOpenQuestLog();
  void ButtonCloseQuestLog();
  /// Closes the quest log and the loot bag.
  void OnEndDungeon();

  // Loot (dungeoning_menu_loot.cpp). Its panel sends the party on its way again.
  void GainLoot(const std::vector<const ItemInfo*>& gainedItems, float additionalMagicFind, int currencyGained);
  void CloseLootAquiredPanel();

  // The living members (dungeoning_menu_party.cpp).
  void RestoreLifeAndBarrierToEntirePartyByPercent(float amount, float effectbonus);
  void RestoreLifeAndBarrierToEntireParty(int amount, float effectBonus);
  void RestoreLifeToEntireParty(int amount);
  void RestoreBarrierToEntireParty(int amount);
  void GivePartyShrineBuff(const StatusEffectInfo& statusEffect, float effectBonus);
  void GivePartyShrineBuff(const StatusEffectInfo& statusEffect, float effectBonus, Color flashColor);
  void ResetPartyAbilities();
  CharacterCard* GetDeadPartyMember() const;
  bool IsSomeoneInPartyWithLessThanMaxLife() const;
  float GetAccuracyReductionFromPlayerParty() const;

 private:
  void OnWake() override;
  void OnFrame() override;

  void BindControls(Binder& bind);
  void ShowLayout();
  void UpdateFloorProgress();
  void UpdateLootBag();
  void UpdateBelt();
  void TickBelt();
  void TickDungeonTime();
  const std::vector<Ref<DungeoningUtilityBeltItem>>& BeltItems() const;

  std::vector<Ref<CharacterCard>> dungeoningPartyCards_, bossingPartyCards_;
  std::vector<Ref<DungeoningUtilityBeltItem>> dungeoningUtilityBeltItem_, bossingUtilityBeltItem_;
  std::vector<Ref<Object>> dungeoningMenuObjects_, bossingMenuObjects_;
  Ref<Object> abyssBackgroundFade_, enemyPartyCardsParent_;
  /// How far the opponents stand higher with nine cards than with three; below 0 they stand lower, where the three
  /// leave room above them for the skills that a battle trains and nine show none.
  float bossLayoutLift_ = 0;
  Ref<Animator> encounterBackground_;

  Ref<Label> dungeonNameText_, currentDungeonDiveText_;
  Ref<Image> dungeonProgressBar_, dungeonFloorIcon_;
  Ref<BarFlasher> dungeonProgressBarFlasher_;
  Sprite dungeonFloorExitIconSprite_, dungeonFloorBossIconSprite_;

  Ref<DungeonSpeedButtons> speedButtons_;
  Ref<DungeonMasteryBar> masteryBar_;
  Ref<DungeonQuestLog> questLogPanel_;
  Ref<Label> questLogButtonText_;
  Ref<Object> godExpStats_;
  std::vector<Ref<GodDungeonExpStatus>> godExpStatuses_;
  Ref<ItemLootPanel> lootAquiredPanel_;

  Ref<Label> inventoryButtonText_;
  Ref<Object> inventoryMenu_;
  Ref<InventoryMenu> dungeonInventory_;
  int dungeonInventoryAmountBefore_ = 0;
  bool waspausedwhenopeninginventory_ = false;

  Ref<Object> quitPanel_;
  Ref<Label> quitPanelMessageText_;
  Color quitSafeColor_, quitLossColor_;
  bool waspausedbeforequit_ = false;

  float utilityUseTimer_ = 0;
  float dungeoningTimer_ = 0;
};

}  // namespace qm
