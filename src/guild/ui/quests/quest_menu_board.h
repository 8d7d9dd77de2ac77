#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "guild/quests/quest_rank.h"

namespace qm {

class QuestMenuQuestTicketButton;
enum class QuestMenuState;

/// The tickets of one rank. Each quest keeps its place, on the board and in the book alike.
class QuestMenuBoard : public Component {
 public:
  void Bind(Binder& bind) override;
  void UpdateBoard(QuestRank questRank, QuestMenuState state);

 private:
  std::vector<Ref<QuestMenuQuestTicketButton>> questTicketButtons_;
  Ref<Object> emptyNote_;
};

}  // namespace qm
