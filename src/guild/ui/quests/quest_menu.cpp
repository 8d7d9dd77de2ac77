/*
 * Runs the quest menu, which shows one rank at a time either as a board of quests to accept or as
 * a book of quests to turn in. The viewed rank and the menu state decide everything on screen;
 * handlers change one of them and then call UpdateMenu, which redraws the board, marks, rank
 * letters and guild card. Turning in works through a queued quest that CompleteQuest takes and
 * clears. Managers hold the quest data, so the menu must be redrawn after a quest is turned in.
 */
#include "guild/ui/quests/quest_menu.h"

#include <algorithm>

#include "engine/core/lists.h"
#include "engine/locale/localization.h"
#include "engine/scene/animator.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/audio/audio_manager.h"
#include "frame/ids/menu_ids.h"
#include "frame/ids/song_ids.h"
#include "frame/ids/sound_ids.h"
#include "frame/menu_manager.h"
#include "frame/menu_routes.h"
#include "frame/ui/button_color.h"
#include "frame/ui/currency_panel.h"
#include "frame/ui/pager.h"
#include "frame/ui/tab_row.h"
#include "frame/ui/text_color.h"
#include "guild/achievements/achievement_manager.h"
#include "guild/ids/achievement_ids.h"
#include "guild/ids/location_ids.h"
#include "guild/quests/quest_info.h"
#include "guild/quests/quest_manager.h"
#include "guild/town/town_manager.h"
#include "guild/town/ui/overview_panel.h"
#include "guild/ui/identity/guild_card.h"
#include "guild/ui/quests/guild_rank_up_screen.h"
#include "guild/ui/quests/quest_menu_board.h"
#include "guild/ui/quests/quest_menu_rank_letter_display.h"
#include "save/save_file.h"

namespace qm {
namespace {

// A board is open once the adventurer guild building has reached the level set for that rank: a
// rank that asks for level 3 stays closed at level 2. The index is checked first, so a rank
// without an entry counts as closed.
bool IsBoardRevealed(int rank) {
  const auto& ranks = QuestManager::Instance->questRankDisplays;
  return HasIndex(ranks, rank) && TownManager::Instance->GetLevelOfLocation(LocationId::kAdventurerGuild) >=
                                      ranks[rank]->revealedOnBuildingLevel;
}

}  // namespace

void QuestMenu::Bind(Binder& bind) {
  bind.Field("currentQuestBoard", currentQuestBoard_);
  bind.Field("rankLetterDisplays", rankLetterDisplays_);
  bind.Field("currentViewingRankText", currentViewingRankText_);
  bind.Field("menuInstructionText", menuInstructionText_);
  bind.Field("questBoardBackground", questBoardBackground_);
  bind.Field("questBookBackground", questBookBackground_);
  bind.Field("questMenuButtonImages", questMenuButtonImages_);
  bind.Field("questMenuButtonNotifications", questMenuButtonNotifications_);
  bind.Field("questBookAnimator", questBookAnimator_);
  bind.Field("guildRankUpScreen", guildRankUpScreen_);
  bind.Field("guildCard", guildCard_);
  bind.Field("repeatableQuestsButtonImage", repeatableQuestsButtonImage_);
  bind.Field("repeatableQuestsText", repeatableQuestsText_);
  bind.Handler("ButtonIncreaseRank", &QuestMenu::ButtonIncreaseRank);
  bind.Handler("ButtonDecreaseRank", &QuestMenu::ButtonDecreaseRank);
  bind.Handler("ButtonGoToRank", &QuestMenu::ButtonGoToRank);
  bind.Handler("ButtonChangeMenuState", &QuestMenu::ButtonChangeMenuState);
  // Steps through the states as if they were pages, with the number of tab images as the count.
  // The images must therefore stand in the order of the QuestMenuState values.
  bind.Handler<int>("StepMenuState", [this](int step) {
    ButtonChangeMenuState(Pager::Wrap(static_cast<int>(questMenuState_), step, questMenuButtonImages_->Count()));
  });
  bind.Handler("ButtonHandleBack", &QuestMenu::ButtonHandleBack);
  bind.Handler("ButtonCompleteAllRepeatableQuests", &QuestMenu::ButtonCompleteAllRepeatableQuests);
}

void QuestMenu::TurnOnMenu() {
  MainMenu::TurnOnMenu();
  Show();
  // The rank has to be chosen before SetMenuState, whose redraw looks it up. Calling SetMenuState
  // directly also opens the menu without the book sound that ButtonChangeMenuState plays.
  currentViewingRank_ = GetHighestViewableQuestBoard();
  guildRankUpScreen_->Hide();
  AudioManager::Instance->PlaySong(SongId::kGuild);
  SetMenuState(QuestMenuState::Board);
}

void QuestMenu::TurnOffMenu() {
  // Drops a quest still waiting for its cutscene, so a later CompleteQuest call finds nothing to
  // turn in.
  questToCompleteAfterCutscene_ = nullptr;
  Hide();
}

// Starts at S and walks down to the highest revealed board, then limits the guild's level to it.
// With boards up to 3 revealed, a guild of level 5 starts on board 3 and one of level 2 on board
// 2. The walk stops at 0, which keeps the clamp's range valid even when no board is revealed.
int QuestMenu::GetHighestViewableQuestBoard() {
  int highest = static_cast<int>(QuestRank::S);
  while (highest > 0 && !IsBoardRevealed(highest)) --highest;
  return std::clamp(SaveFile::Instance->guildQuestLevel, 0, highest);
}

void QuestMenu::UpdateMenu() {
  // The viewed rank must be an index of the rank list, or at() throws.
  const QuestRankDisplay& rank = *QuestManager::Instance->questRankDisplays.at(currentViewingRank_);
  const bool isBoard = questMenuState_ == QuestMenuState::Board;
  currentQuestBoard_->UpdateBoard(rank.rank, questMenuState_);
  currentViewingRankText_->SetText(Localize("QuestMenuCurrentRankQuests", {{"r", rank.rankDisplayString}}));
  currentViewingRankText_->SetColor(rank.rankColor);
  menuInstructionText_->SetText(
      Joined(Localize(isBoard ? "QuestMenuPressToAcceptTitle" : "QuestMenuPressToCompleteTitle"),
             Localize("QuestMenuIfRequirementsAreMet")));
  questBoardBackground_->SetColor(rank.questBoardColor);
  questBoardBackground_->SetActive(isBoard);
  questBookBackground_->SetActive(!isBoard);
  questMenuButtonImages_->Select(static_cast<int>(questMenuState_));
  UpdateNotifications();
  UpdateRankLetters();
  guildCard_->UpdateGuildCard();
}

void QuestMenu::UpdateRankLetters() {
  for (int index = 0; index < Count(rankLetterDisplays_); ++index) {
    if (!IsBoardRevealed(index)) {
      rankLetterDisplays_[index]->TurnOff();
      continue;
    }
    const QuestRankDisplay& rank = *QuestManager::Instance->questRankDisplays[index];
    rankLetterDisplays_[index]->UpdateDisplay(rank.rankDisplayString, rank.rankColor, index == currentViewingRank_,
                                              HasNews(index));
    // Holds a count, not an index, because Pager::Wrap expects the number of pages. With ranks 0
    // to 3 revealed it ends up as 4. The rank buttons rely on it, so the letters have to be drawn
    // before one is pressed.
    maxViewingRank_ = index + 1;
  }
}

// What counts as news depends on the open tab: quests to accept on the board, rewards to claim in
// the book, and repeatable rewards in the remaining state.
bool QuestMenu::HasNews(int rank) const {
  const QuestManager& quests = *QuestManager::Instance;
  if (questMenuState_ == QuestMenuState::Board) return quests.GetAmountOfAcceptableQuestsInRank(rank) > 0;
  if (questMenuState_ == QuestMenuState::Book) return quests.GetAmountOfClaimableQuestsInRank(rank) > 0;
  return quests.GetAmountOfClaimableRepeatableQuestsInRank(rank) > 0;
}

void QuestMenu::UpdateNotifications() {
  const QuestManager& quests = *QuestManager::Instance;
  const int repeats = quests.GetAmountOfClaimableRepeatableQuests();
  // The order must match the bound notification objects, of which at least four are needed. The
  // last two share one condition, so both light up when a repeatable quest can be claimed.
  const bool marks[] = {quests.AreThereAcceptableQuests(), quests.AreThereClaimableQuestRewards(), repeats > 0,
                        repeats > 0};
  for (int mark = 0; mark < Count(marks); ++mark) questMenuButtonNotifications_.at(mark)->SetActive(marks[mark]);
  repeatableQuestsButtonImage_->SetColor(repeats > 0 ? ButtonColor::Yellow() : ButtonColor::Grey());
  repeatableQuestsText_->SetColor(repeats > 0 ? TextColor::Yellow() : TextColor::Grey());
  repeatableQuestsText_->SetText(repeats > 0
                                     ? Localize("QuestMenuClaimRepeatableQuests", {{"x", std::to_string(repeats)}})
                                     : Localize("QuestMenuNoRepeatQuestsToClaim"));
}

void QuestMenu::ButtonIncreaseRank() { ButtonGoToRank(Pager::Wrap(currentViewingRank_, 1, maxViewingRank_)); }

void QuestMenu::ButtonDecreaseRank() { ButtonGoToRank(Pager::Wrap(currentViewingRank_, -1, maxViewingRank_)); }

void QuestMenu::ButtonGoToRank(int newRank) {
  currentViewingRank_ = newRank;
  // The sound follows the state already open, since changing rank does not change it.
  AudioManager::Instance->PlaySound(questMenuState_ == QuestMenuState::Board ? SoundId::kNextQuestBoard
                                                                             : SoundId::kTurnPage);
  UpdateMenu();
}

void QuestMenu::ButtonChangeMenuState(int newState) {
  const auto state = static_cast<QuestMenuState>(newState);
  AudioManager::Instance->PlaySound(state == QuestMenuState::Board ? SoundId::kCloseBook : SoundId::kOpenBook);
  SetMenuState(state);
}

void QuestMenu::SetMenuState(QuestMenuState state) {
  questMenuState_ = state;
  UpdateMenu();
}

void QuestMenu::ButtonHandleBack() {
  // Leaving is refused during a cutscene or the rank celebration, so neither is cut off halfway.
  if (MenuRoutes::Instance->IsCutsceneShown() || guildRankUpScreen_->IsShown()) return;
  AudioManager::Instance->PlayButtonPressSound();
  MenuManager::Instance->GoToMenu(MenuId::kHomeMenu);
}

void QuestMenu::CompleteQuest(int questCompletions) {
  // Takes the queued quest and clears the slot in one step, so a second call without a new quest
  // returns without paying out again.
  const QuestInfo* quest = std::exchange(questToCompleteAfterCutscene_, nullptr);
  if (!quest) return;
  // Turning in comes first, because the menu and the currency and overview panels updated below
  // should show the result.
  const bool roseInRank = QuestManager::Instance->TurnInQuest(*quest, questCompletions);
  UpdateMenu();
  AudioManager::Instance->PlaySound(SoundId::kCompleteQuest);
  ShakeBook();
  MenuManager::Instance->currencyPanel->UpdatePanel();
  MenuManager::Instance->overviewPanel->UpdatePanel();
  AchievementManager::Instance->CompleteAchievement(AchievementId::kFirstQuest);
  // Comes last so that the celebration starts over a menu that is already up to date.
  if (roseInRank) guildRankUpScreen_->StartScreen();
}

void QuestMenu::ButtonCompleteAllRepeatableQuests() {
  const QuestManager& quests = *QuestManager::Instance;
  for (const QuestInfo* quest : quests.questDatabaseList) {
    // Tested right before each turn-in, so a quest is judged by the state the earlier ones left
    // behind.
    if (!quests.IsQuestRepeatClaimable(*quest)) continue;
    // CompleteQuest works on the queued quest, so queueing must come first. The number of
    // completions is worked out per quest and turned in with a single call, rather than one call
    // per repeat.
    QueueToCompleteQuest(*quest);
    CompleteQuest(quests.CheckHowManyTimesCanCompleteQuest(*quest));
  }
}

void QuestMenu::ShakeBook() { questBookAnimator_->Play("shake"); }

}  // namespace qm
