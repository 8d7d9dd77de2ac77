/// What the player can do during a run: change its speed, look into the loot bag and the quest log, and leave.

#include "combat/battle/battle_manager.h"
#include "dungeons/run/dungeon_manager.h"
#include "dungeons/run/dungeoning_menu.h"
#include "dungeons/run/run_shorthands.h"
#include "dungeons/run/widgets/dungeon_quest_log.h"
#include "dungeons/run/widgets/dungeon_speed_buttons.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "frame/gameplay_manager.h"
#include "frame/input/button_mapping_manager.h"
#include "frame/menu_manager.h"
#include "frame/menu_routes.h"
#include "frame/ui/currency_panel.h"
#include "guild/ids/achievement_ids.h"
#include "items/ui/grid/inventory_menu.h"

namespace qm {
namespace {

// Changing to this speed or a higher one earns the achievement.
constexpr int kSpeedOfTheHasty = 4;

// Both the warning on the quit panel and the result handed to EndDungeon come from here, so the
// rule for a loss stays the same in both. The banner has to count as well, since a party can fall
// outside battle.
bool WouldQuittingLose() { return BattleManager::Instance->IsBattleHappening() || IsDefeatAnnounced(); }

}  // namespace

void DungeoningMenu::BindControls(Binder& bind) {
  bind.Field("speedButtons", speedButtons_);
  bind.Field("questLogPanel", questLogPanel_);
  bind.Field("questLogButtonText", questLogButtonText_);
  bind.Field("inventoryButtonText", inventoryButtonText_);
  bind.Field("inventoryMenu", inventoryMenu_);
  bind.Field("dungeonInventory", dungeonInventory_);
  bind.Field("quitPanel", quitPanel_);
  bind.Field("quitPanelMessageText", quitPanelMessageText_);
  bind.Field("quitSafeColor", quitSafeColor_);
  bind.Field("quitLossColor", quitLossColor_);

  bind.Handler("ButtonChangeSpeed", &DungeoningMenu::ButtonChangeSpeed);
  bind.Handler("ButtonPauseSpeed", &DungeoningMenu::ButtonPauseSpeed);
  // Steps from the running speed: at speed 2 a step of 1 asks for 3. It passes `false`, so a step
  // of 0 does not pause, and a step beyond the available speeds is left to the unlock check in
  // ChangeSpeed.
  bind.Handler<int>("ButtonStepSpeed",
                    [this](int step) { ChangeSpeed(GameplayManager::Instance->GetGameplaySpeed() + step, false); });
  bind.Handler("ButtonOpenQuitPanel", &DungeoningMenu::ButtonOpenQuitPanel);
  bind.Handler("ButtonCloseQuitPanel", &DungeoningMenu::ButtonCloseQuitPanel);
  bind.Handler("ButtonEndDungeon", &DungeoningMenu::ButtonEndDungeon);
  bind.Handler("ButtonOpenInventory", &DungeoningMenu::ButtonOpenInventory);
  bind.Handler("ButtonCloseInventory", &DungeoningMenu::ButtonCloseInventory);
  bind.Handler("ButtonOpenQuestLog", &DungeoningMenu::ButtonOpenQuestLog);
  bind.Handler("ButtonCloseQuestLog", &DungeoningMenu::ButtonCloseQuestLog);
  bind.Handler("HandleCheckingQuitMenu", &DungeoningMenu::HandleCheckingQuitMenu);
}

void DungeoningMenu::ChangeSpeed(int speed, bool canPauseFromPress) {
  if (!IsShown()) return;
  GameplayManager& game = *GameplayManager::Instance;
  // Pausing is decided before the unlock check and leaves the stored speed alone. If the game is
  // already paused, the same request goes on below and sets the speed again.
  if (canPauseFromPress && speed == game.GetGameplaySpeed() && !GameplayManager::IsGamePaused()) {
    GameplayManager::PauseTimeScale();
    return UpdateMenu();
  }
  if (!DungeonSpeedButtons::IsUnlocked(speed)) return;
  // Stands after the unlock check, so pressing a locked speed earns nothing.
  if (speed >= kSpeedOfTheHasty) Achieve(AchievementId::kGottaGoFast);
  // The run remembers the speed, and TurnOnMenu takes it up again on the next floor.
  DungeonManager::Instance->SetDungeonSpeed(speed);
  game.SetGameplaySpeed(speed);
  UpdateMenu();
}

// Asks for the speed that is already set, which ChangeSpeed takes as a pause while the game runs.
void DungeoningMenu::ButtonPauseSpeed() { ChangeSpeed(GameplayManager::Instance->GetGameplaySpeed(), true); }

/// The back command closes whatever is in front, and asks about leaving only when nothing is.
void DungeoningMenu::HandleCheckingQuitMenu() {
  if (MenuRoutes::Instance->CloseOverlay()) return;
  if (quitPanel_->IsActive()) return ButtonCloseQuitPanel();
  // Despite its name, OnEndDungeon only closes the two panels; the run goes on. If both are open,
  // one press closes both.
  if (inventoryMenu_->IsActive() || questLogPanel_->IsActive()) return OnEndDungeon();
  if (DungeonManager::Instance->currentDungeonState != DungeonState::Display) ButtonOpenQuitPanel();
}

void DungeoningMenu::ButtonOpenQuitPanel() {
  // A second opening would record the panel's own pause as the player's, and closing it would then
  // leave the run paused.
  if (quitPanel_->IsActive()) return;
  const bool loses = WouldQuittingLose();
  quitPanelMessageText_->SetText(Localize(loses ? "DungeoningMenuQuitLeaveNotOk" : "DungeoningMenuQuitLeaveOk"));
  quitPanelMessageText_->SetColor(loses ? quitLossColor_ : quitSafeColor_);
  quitPanel_->Show();
  // Has to be read before the pause on the next line, or it would be true every time.
  waspausedbeforequit_ = GameplayManager::IsGamePaused();
  GameplayManager::PauseTimeScale();
}

void DungeoningMenu::ButtonCloseQuitPanel() {
  ButtonMappingManager::ClosePanel(*quitPanel_);
  // A run that the player had paused before opening the panel stays paused.
  if (!waspausedbeforequit_) GameplayManager::Instance->ResumeTimeScale();
  UpdateMenu();
}

void DungeoningMenu::ButtonEndDungeon() {
  OnEndDungeon();
  // Has to be asked before EndFight, because a battle still going on is one of the things that
  // make leaving a loss.
  const bool lost = WouldQuittingLose();
  BattleManager::Instance->EndFight();
  DungeonManager::Instance->EndDungeon(lost, true);
}

// Shows the number of items on the bag's button, or nothing for an empty bag. While the bag is
// open it also keeps its contents current.
void DungeoningMenu::UpdateLootBag() {
  const int amount = SaveFile::Instance->dungeonInventory.GetTotalAmountOfItems();
  inventoryButtonText_->SetText(amount > 0 ? std::to_string(amount) : "");
  if (!inventoryMenu_->IsActive()) return;
  MenuManager::Instance->currencyPanel->UpdatePanel(true);
  // The exchange stores the new amount and hands back the old one, so going from 5 items to 4
  // opens the bag again. Only the total is compared: a change that leaves it equal does not
  // rebuild the list.
  if (std::exchange(dungeonInventoryAmountBefore_, amount) != amount) ButtonOpenInventory();
}

void DungeoningMenu::ButtonOpenInventory() {
  SaveFile& save = *SaveFile::Instance;
  // The bag is opened again to show what changed in it; that must not forget whether the run was paused before.
  const bool isRefresh = inventoryMenu_->IsActive();
  // The check for a refresh has to stand above this line, since the panel is active from here on.
  inventoryMenu_->Show();
  MenuManager::Instance->currencyPanel->TurnOnMenu(true, true);
  dungeonInventoryAmountBefore_ = save.dungeonInventory.GetTotalAmountOfItems();
  dungeonInventory_->SetUpSoloInventoryMenu(Localize("DungeoningMenuLootObtainedTitle"), InventoryMode::Sell,
                                            InventoryBottomNumberDisplayMode::Value, false, false, {},
                                            save.dungeonInventory);
  if (!save.pauseInLootBagOption || isRefresh) return;
  // Remembered only on a first opening with the option on, for ButtonCloseInventory to decide
  // whether to resume.
  waspausedwhenopeninginventory_ = GameplayManager::IsGamePaused();
  GameplayManager::PauseTimeScale();
}

void DungeoningMenu::ButtonCloseInventory() {
  ButtonMappingManager::ClosePanel(*inventoryMenu_);
  MenuManager::Instance->currencyPanel->TurnOnMenu(false, true);
  if (SaveFile::Instance->pauseInLootBagOption && !waspausedwhenopeninginventory_) {
    GameplayManager::Instance->ResumeTimeScale();
  }
  // Comes after the panel is closed; with the bag still active, UpdateLootBag could open it again.
  UpdateMenu();
}

// Does not pause the run as the loot bag can, so closing the log has no time scale to restore.
void DungeoningMenu::ButtonOpenQuestLog() {
  questLogPanel_->Show();
  UpdateQuestLog();
}

void DungeoningMenu::ButtonCloseQuestLog() { ButtonMappingManager::ClosePanel(questLogPanel_->Owner()); }

// Closes only what is open. ButtonCloseInventory may resume the time scale, which must not happen
// for a bag that was never opened.
void DungeoningMenu::OnEndDungeon() {
  if (questLogPanel_->IsActive()) ButtonCloseQuestLog();
  if (inventoryMenu_->IsActive()) ButtonCloseInventory();
}

}  // namespace qm
