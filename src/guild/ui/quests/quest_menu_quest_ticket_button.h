#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/sprite.h"
#include "engine/scene/component.h"

namespace qm {

class Animator;
class Image;
class Label;
enum class QuestMenuState;
struct QuestInfo;

/// One quest on its slip of paper. A press takes it from the board, or turns it in from the book.
class QuestMenuQuestTicketButton : public Component {
 public:
  void Bind(Binder& bind) override;

  /// Stays hidden when the quest does not belong on that page.
  void UpdateTicket(const QuestInfo& quest, QuestMenuState state);
  void TurnOffTicket();
  /// A nail on the board, candle wax in the book.
  void UpdateStickies(bool questBoardTicket);
  void ButtonPress();

 private:
  bool BelongsOn(QuestMenuState state) const;
  bool IsRankMet() const;
  std::string RewardText(QuestMenuState state) const;
  std::string ObjectiveText(QuestMenuState state) const;
  void ShowProgress(QuestMenuState state);
  void Accept();
  void TurnIn();

  Ref<Animator> animator_;
  Ref<Image> paperOutline_;
  Ref<Image> questIconImage_;
  Ref<Image> stickySpriteImage1_;
  Ref<Label> questNameText_;
  Ref<Label> questRewardText_;
  Ref<Label> questRankText_;
  Ref<Label> objectiveText_;
  Ref<Object> completeStamp_;
  Sprite questBoardNailSprite_;
  Sprite candleWaxSprite_;
  Color objectiveTextGreen_;
  Color objectiveTextRed_;
  Color paperOutlineAcceptable_;
  Color paperOutlineNotAcceptable_;
  Color paperOutlineClaimable_;
  Color paperOutlineCompleted_;
  const QuestInfo* questOnButton_ = nullptr;
};

}  // namespace qm
