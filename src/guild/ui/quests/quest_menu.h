#pragma once

#include <vector>

#include "frame/main_menu.h"

namespace qm {

class Animator;
class GuildCard;
class GuildRankUpScreen;
class Image;
class Label;
class QuestMenuBoard;
class QuestMenuRankLetterDisplay;
class TabRow;
struct QuestInfo;

/// What the quest screen shows of one rank: quests to take, quests taken, or quests to repeat.
enum class QuestMenuState { Board, Book, Repeats };

/// The screen on which quests are taken and turned in.
class QuestMenu : public MainMenu {
 public:
  void Bind(Binder& bind) override;

  void TurnOnMenu() override;
  void TurnOffMenu();
  void UpdateMenu();
  void UpdateNotifications();

  static int GetHighestViewableQuestBoard();
  void ButtonIncreaseRank();
  void ButtonDecreaseRank();
  void ButtonGoToRank(int newRank);
  void ButtonChangeMenuState(int newState);
  void SetMenuState(QuestMenuState state);
  QuestMenuState GetMenuState() const { return questMenuState_; }
  void ButtonHandleBack();

  void QueueToCompleteQuest(const QuestInfo& quest) { questToCompleteAfterCutscene_ = &quest; }
  /// Turns the queued quest in so many times; with none queued it does nothing.
  void CompleteQuest(int questCompletions);
  void ButtonCompleteAllRepeatableQuests();
  void ShakeBook();

 private:
  void UpdateRankLetters();
  bool HasNews(int rank) const;

  Ref<QuestMenuBoard> currentQuestBoard_;
  std::vector<Ref<QuestMenuRankLetterDisplay>> rankLetterDisplays_;
  Ref<Label> currentViewingRankText_;
  Ref<Label> menuInstructionText_;
  Ref<Image> questBoardBackground_;
  Ref<Object> questBookBackground_;
  Ref<TabRow> questMenuButtonImages_;
  std::vector<Ref<Object>> questMenuButtonNotifications_;
  Ref<Animator> questBookAnimator_;
  Ref<GuildRankUpScreen> guildRankUpScreen_;
  Ref<GuildCard> guildCard_;
  Ref<Image> repeatableQuestsButtonImage_;
  Ref<Label> repeatableQuestsText_;

  int currentViewingRank_ = 0;
  /// How many rank letters show.
  int maxViewingRank_ = 1;
  QuestMenuState questMenuState_ = QuestMenuState::Board;
  const QuestInfo* questToCompleteAfterCutscene_ = nullptr;
};

}  // namespace qm
