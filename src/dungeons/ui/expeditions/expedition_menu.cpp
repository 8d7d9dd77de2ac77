/*
 * Runs the expedition screen, which switches between the dungeons to send a party to and the
 * parties that are away. The parties are read from the save file at every redraw, and OnFrame
 * redraws them about once a second. Cancelling takes two steps: currentExpeditionToCancel holds
 * the chosen party while the panel asks, and ButtonCancelExpedition then carries it out. OnWake
 * also links the resolution of any expedition to the progress panel and the results menu.
 */
#include "dungeons/ui/expeditions/expedition_menu.h"

#include <algorithm>

#include "dungeons/expeditions/expedition.h"
#include "dungeons/run/dungeon_manager.h"
#include "dungeons/run/run_shorthands.h"
#include "dungeons/ui/dungeon_badge.h"
#include "dungeons/ui/expeditions/expedition_party_panel.h"
#include "dungeons/ui/preparation/dungeon_view_menu.h"
#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/ids/menu_ids.h"
#include "frame/input/button_mapping_manager.h"
#include "frame/menu_manager.h"
#include "frame/menu_routes.h"
#include "frame/notifications/notification_manager.h"
#include "frame/ui/button_color.h"
#include "frame/ui/generic_calculation_panel.h"
#include "frame/ui/pager.h"
#include "frame/ui/tab_row.h"
#include "guild/ids/achievement_ids.h"

namespace qm {

void ExpeditionMenu::Bind(Binder& bind) {
  bind.Field("titleText", titleText_);
  bind.Field("mainButtonImages", mainButtonImages_);
  bind.Field("ongoingExpeditionsButtonText", ongoingExpeditionsButtonText_);
  bind.Field("expeditionDungeonsSection", expeditionDungeonsSection_);
  bind.Field("expeditionSelectButtons", expeditionSelectButtons_);
  bind.Field("displayFeaturedItemsButtonImage", displayFeaturedItemsButtonImage_);
  bind.Field("ongoingExpeditionsSection", ongoingExpeditionsSection_);
  bind.Field("partyPanels", partyPanels_);
  bind.Field("pager", pager_);
  bind.Field("cancelExpeditionPanel", cancelExpeditionPanel_);
  bind.Field("partyToCancel", partyToCancel_);
  bind.Handler("ButtonMenuState", &ExpeditionMenu::ButtonMenuState);
  bind.Handler("ButtonDisplayFeaturedItems", &ExpeditionMenu::ButtonDisplayFeaturedItems);
  bind.Handler("ButtonCancelExpedition", &ExpeditionMenu::ButtonCancelExpedition);
  bind.Handler("TurnOffCancelExpeditionPanel", &ExpeditionMenu::TurnOffCancelExpeditionPanel);
  bind.Handler<int>("ButtonChangeExpeditionsPage", [this](int step) {
    // The page is settled before the redraw, which reads it to choose the parties.
    expeditionsPanelPage = Pager::Wrap(expeditionsPanelPage, step, PageCount());
    UpdateOngoingExpeditions();
  });
}

/// A party can be welcomed home from several screens; all of them lead through the progress panel to the results.
void ExpeditionMenu::OnWake() {
  ExpeditionManager& expeditions = *ExpeditionManager::Instance;
  expeditions.resolutionStarted.Connect(*this, [] { GenericCalculationPanel::Instance->TurnOn(); });
  expeditions.resolutionProgressed.Connect(
      *this, [](const std::string& line) { GenericCalculationPanel::Instance->SetText(line); });
  expeditions.resolutionEnded.Connect(*this, [](bool isPaid) {
    // The progress panel closes whether or not the expedition is paid. Without payment the player
    // stays on the present screen.
    GenericCalculationPanel::Instance->TurnOff();
    if (!isPaid) return;
    // The dungeon is handed over before the menu changes. The run report must have its dungeon set
    // when isPaid is true.
    MenuManager::Instance->dungeonViewMenu->SetDungeonToView(*RunReport().dungeonInfo);
    MenuManager::Instance->GoToMenu(MenuId::kDungeonResultsMenu);
    MenuRoutes::Instance->FlashTransition();
  });
}

void ExpeditionMenu::TurnOnMenu() {
  MainMenu::TurnOnMenu();
  cancelExpeditionPanel_->Hide();
  // Forgets a party left over from the last visit before UpdateMenu passes this pointer to the
  // cancel panel.
  currentExpeditionToCancel = nullptr;
  Show();
  expeditionsPanelPage = 0;
  // Fills the dungeon buttons, which the change of state below does not do, since it calls
  // UpdateMenu with false.
  UpdateMenu(true);
  ButtonMenuState(kDungeons);
}

void ExpeditionMenu::GoBackOneStep() {
  // While the question is open, going back only closes it. The menu itself is left at the next
  // step back.
  if (cancelExpeditionPanel_->IsActive()) return TurnOffCancelExpeditionPanel();
  MainMenu::GoBackOneStep();
}

void ExpeditionMenu::ButtonMenuState(int state) {
  currentMenuState = state;
  expeditionDungeonsSection_->SetActive(state == kDungeons);
  displayFeaturedItemsButtonImage_->SetActive(state == kDungeons);
  ongoingExpeditionsSection_->SetActive(state == kOngoing);
  // The other state gets its title in UpdateOngoingExpeditions, because that title includes the
  // page number.
  if (state == kDungeons) titleText_->SetText(Localize("ExpeditionsMenuDungeonsTitle"));
  UpdateMenu(false);
}

void ExpeditionMenu::UpdateMenu(bool updateExpeditionSelectButtons) {
  // The dungeon buttons are refilled only on request, as when the menu opens. Switching between
  // the sections leaves them as they are.
  if (updateExpeditionSelectButtons) {
    const std::vector<const DungeonInfo*>& dungeons = DungeonManager::Instance->expeditionDungeonDatabase;
    for (int index = 0; index < Count(expeditionSelectButtons_); ++index) {
      expeditionSelectButtons_[index]->UpdateButton(HasIndex(dungeons, index) ? dungeons[index] : nullptr);
    }
  }
  mainButtonImages_->Select(currentMenuState);
  const int away = Count(SaveFile::Instance->expeditions);
  // With two parties away the text ends in " (2)", and with none nothing is added.
  ongoingExpeditionsButtonText_->SetText(Localize("ExpeditionsMenuTitle") +
                                         (away > 0 ? fmt::format(" ({})", away) : ""));
  // Has to follow the refill above, because the featured items are taken from the dungeon that
  // each button now holds.
  UpdateFeaturedIcons();
  UpdateOngoingExpeditions();
}

int ExpeditionMenu::PageCount() const {
  return Pager::PageCount(Count(SaveFile::Instance->expeditions), Count(partyPanels_));
}

void ExpeditionMenu::UpdateOngoingExpeditions() {
  const std::vector<std::shared_ptr<Expedition>>& expeditions = SaveFile::Instance->expeditions;
  // The list can shrink between redraws as parties come home. On page 2 with only two pages left,
  // the page becomes 1, the last one.
  expeditionsPanelPage = std::min(expeditionsPanelPage, PageCount() - 1);
  pager_->SetActive(currentMenuState == kOngoing && PageCount() > 1);
  pager_->ShowPage(expeditionsPanelPage, PageCount());
  // This method also runs while the dungeons are shown, so without the test it would overwrite
  // their title every second.
  if (currentMenuState == kOngoing) {
    titleText_->SetText(
        fmt::format("{}\n{}/{}", Localize("ExpeditionsMenuTitle"), expeditionsPanelPage + 1, PageCount()));
  }
  for (int panel = 0; panel < Count(partyPanels_); ++panel) {
    // With four panels, panel 2 on page 1 shows entry 1 * 4 + 2 = 6. Panels past the last party
    // receive null.
    const int entry = expeditionsPanelPage * Count(partyPanels_) + panel;
    partyPanels_[panel]->UpdatePanel(HasIndex(expeditions, entry) ? expeditions[entry] : nullptr);
  }
  partyToCancel_->UpdatePanel(currentExpeditionToCancel);
}

void ExpeditionMenu::UpdateFeaturedIcons() {
  displayFeaturedItemsButtonImage_->SetColor(ButtonColor::Selected(displayFeaturedItems));
  for (const Ref<DungeonSelectButton>& button : expeditionSelectButtons_)
    button->UpdateFeaturedItemIcons(displayFeaturedItems);
}

void ExpeditionMenu::ButtonDisplayFeaturedItems() {
  displayFeaturedItems = !displayFeaturedItems;
  // Only the icons depend on this switch, so the rest of the menu is not redrawn.
  UpdateFeaturedIcons();
}

void ExpeditionMenu::TurnOnCancelExpeditionPanel(std::shared_ptr<Expedition> expedition) {
  // Stored before the redraw below, which passes it to partyToCancel_ so that the panel shows the
  // right party.
  currentExpeditionToCancel = std::move(expedition);
  cancelExpeditionPanel_->Show();
  UpdateOngoingExpeditions();
}

void ExpeditionMenu::TurnOffCancelExpeditionPanel() {
  currentExpeditionToCancel = nullptr;
  ButtonMappingManager::ClosePanel(*cancelExpeditionPanel_);
}

void ExpeditionMenu::ButtonCancelExpedition() {
  // Takes its own reference, because closing the panel sets the member to null. It also keeps the
  // expedition alive until the end of the method.
  const std::shared_ptr<Expedition> expedition = currentExpeditionToCancel;
  TurnOffCancelExpeditionPanel();
  if (!expedition) return;
  // An empty ID means that there is no notification to cancel.
  if (!expedition->notificationID.empty()) NotificationManager::CancelNotification(expedition->notificationID);
  ExpeditionManager::Instance->ConvertExpeditionToDungeonData(expedition);
  Achieve(AchievementId::kComeBack);
}

void ExpeditionMenu::OnFrame() {
  checkTimer_ += Time::Delta();
  if (checkTimer_ < 1) return;
  // The time beyond one second is dropped, so the checks come at least a second apart.
  checkTimer_ = 0;
  // A party that finishes while the question is open can no longer be cancelled, so the panel
  // closes. This comes before the redraw, which then passes null to partyToCancel_.
  if (currentExpeditionToCancel && currentExpeditionToCancel->finished) TurnOffCancelExpeditionPanel();
  UpdateOngoingExpeditions();
}

}  // namespace qm
