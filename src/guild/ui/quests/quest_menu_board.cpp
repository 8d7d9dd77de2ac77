/*
 * Fits one rank's quests to the tickets in database order, so a quest uses the same ticket
 * whichever page is shown. Each rebuild hides all tickets, lets each ticket decide whether its
 * quest belongs on the page, and shows the empty note if none stayed active.
 */
#include "guild/ui/quests/quest_menu_board.h"

#include <algorithm>

#include "engine/scene/binder.h"
#include "guild/achievements/achievement_manager.h"
#include "guild/ids/achievement_ids.h"
#include "guild/quests/quest_info.h"
#include "guild/quests/quest_manager.h"
#include "guild/ui/quests/quest_menu_quest_ticket_button.h"

namespace qm {

void QuestMenuBoard::Bind(Binder& bind) {
  bind.Field("questTicketButtons", questTicketButtons_);
  bind.Field("emptyNote", emptyNote_);
}

void QuestMenuBoard::UpdateBoard(QuestRank questRank, QuestMenuState state) {
  for (const auto& ticket : questTicketButtons_) ticket->TurnOffTicket();
  size_t posted = 0;
  size_t completed = 0;
  for (const QuestInfo* quest : QuestManager::Instance->questDatabaseList) {
    if (quest->questRank != questRank) continue;
    // Counts hidden quests too, which keeps places fixed; at() throws once a rank has more quests
    // than tickets.
    questTicketButtons_.at(posted++)->UpdateTicket(*quest, state);
    completed += QuestManager::Instance->HasQuestBeenCompleted(quest->questID);
  }
  emptyNote_->SetActive(
      std::ranges::none_of(questTicketButtons_, [](const auto& ticket) { return ticket->IsActive(); }));
  // An empty rank would otherwise pass as 0 == 0.
  if (posted > 0 && completed == posted) AchievementManager::Instance->CompleteAchievement(AchievementId::kTownHelper);
}

}  // namespace qm
