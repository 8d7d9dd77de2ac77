/*
 * Declares the screen that switches between the dungeons to choose from and the expeditions under
 * way, the latter shown a page at a time. A party panel's cancel button hands its expedition to
 * TurnOnCancelExpeditionPanel, and ButtonCancelExpedition is the separate step that answers it.
 */
#pragma once

#include <memory>
#include <vector>

#include "frame/main_menu.h"

namespace qm {

class DungeonSelectButton;
class Expedition;
class ExpeditionPartyPanel;
class Image;
class Label;
class Pager;
class TabRow;

/// The hub of expeditions: the places that can only be reached by one, and the parties that are away.
class ExpeditionMenu : public MainMenu {
 public:
  // Unscoped, so that its values pass as the plain int that currentMenuState and ButtonMenuState
  // use.
  enum State { kDungeons, kOngoing };

  int currentMenuState = kDungeons;
  int expeditionsPanelPage = 0;
  bool displayFeaturedItems = false;
  // Shared ownership keeps the expedition alive while it is held here, even if its other owners
  // let go of it.
  std::shared_ptr<Expedition> currentExpeditionToCancel;

  void Bind(Binder& bind) override;

  void TurnOnMenu() override;
  void GoBackOneStep() override;
  void TurnOffMenu() { Hide(); }
  void UpdateMenu(bool updateExpeditionSelectButtons);
  void UpdateOngoingExpeditions();
  void UpdateFeaturedIcons();

  void ButtonMenuState(int state);
  void ButtonDisplayFeaturedItems();
  void TurnOnCancelExpeditionPanel(std::shared_ptr<Expedition> expedition);
  void TurnOffCancelExpeditionPanel();
  void ButtonCancelExpedition();

 private:
  void OnWake() override;
  void OnFrame() override;

  int PageCount() const;

  Ref<TabRow> mainButtonImages_;
  Ref<Label> titleText_, ongoingExpeditionsButtonText_;
  Ref<Object> expeditionDungeonsSection_, ongoingExpeditionsSection_, cancelExpeditionPanel_;
  std::vector<Ref<DungeonSelectButton>> expeditionSelectButtons_;
  std::vector<Ref<ExpeditionPartyPanel>> partyPanels_;  // one page's
  Ref<ExpeditionPartyPanel> partyToCancel_;
  Ref<Image> displayFeaturedItemsButtonImage_;
  Ref<Pager> pager_;
  float checkTimer_ = 0;
};

}  // namespace qm
