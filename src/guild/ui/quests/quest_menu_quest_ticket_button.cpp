/*
 * Draws one quest on a ticket for the page in view and carries out what a press means there.
 * UpdateTicket stores the quest first, because the private helpers read it from questOnButton_ and
 * dereference it unchecked. A press reads the page from QuestMenu and asks QuestManager again
 * whether the step is allowed. Turning in goes through QuestMenu, where the quest is queued before
 * it is completed, either at once or when a closing scene ends.
 */
#include "guild/ui/quests/quest_menu_quest_ticket_button.h"

#include <algorithm>

#include "characters/definitions/monster_info.h"
#include "characters/definitions/skill_info.h"
#include "engine/core/lists.h"
#include "engine/locale/localization.h"
#include "engine/scene/animator.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/audio/audio_manager.h"
#include "frame/ids/sound_ids.h"
#include "frame/menu_manager.h"
#include "guild/guild_manager.h"
#include "guild/quests/quest_info.h"
#include "guild/quests/quest_manager.h"
#include "guild/town/location_info.h"
#include "guild/town/ui/overview_panel.h"
#include "guild/ui/quests/quest_menu.h"
#include "screens/story/text_cutscene_menu.h"

namespace qm {

void QuestMenuQuestTicketButton::Bind(Binder& bind) {
  bind.Own(animator_);
  bind.Field("paperOutline", paperOutline_);
  bind.Field("questIconImage", questIconImage_);
  bind.Field("stickySpriteImage1", stickySpriteImage1_);
  bind.Field("questNameText", questNameText_);
  bind.Field("questRewardText", questRewardText_);
  bind.Field("questRankText", questRankText_);
  bind.Field("objectiveText", objectiveText_);
  bind.Field("completeStamp", completeStamp_);
  bind.Field("questBoardNailSprite", questBoardNailSprite_);
  bind.Field("candleWaxSprite", candleWaxSprite_);
  bind.Field("objectiveTextGreen", objectiveTextGreen_);
  bind.Field("objectiveTextRed", objectiveTextRed_);
  bind.Field("paperOutlineAcceptable", paperOutlineAcceptable_);
  bind.Field("paperOutlineNotAcceptable", paperOutlineNotAcceptable_);
  bind.Field("paperOutlineClaimable", paperOutlineClaimable_);
  bind.Field("paperOutlineCompleted", paperOutlineCompleted_);
  bind.Handler("ButtonPress", &QuestMenuQuestTicketButton::ButtonPress);
  bind.Handler("TurnOffTicket", &QuestMenuQuestTicketButton::TurnOffTicket);
}

// Forgets the quest as well as hiding the ticket, so UpdateTicket has to run again before a press
// or a helper may use questOnButton_.
void QuestMenuQuestTicketButton::TurnOffTicket() {
  questOnButton_ = nullptr;
  Hide();
}

void QuestMenuQuestTicketButton::UpdateTicket(const QuestInfo& quest, QuestMenuState state) {
  // Set before BelongsOn, which reads it; a quest that does not belong on the page is cleared
  // again by TurnOffTicket.
  questOnButton_ = &quest;
  if (!BelongsOn(state)) return TurnOffTicket();
  Show();
  Owner().SetName(quest.questID);
  questNameText_->SetText(quest.GetName());
  questIconImage_->SetSprite(quest.questIcon);
  questRewardText_->SetText(RewardText(state));
  questRankText_->SetText(QuestManager::Instance->GetQuestRankString(quest.questRank));
  questRankText_->SetColor(IsRankMet() ? objectiveTextGreen_ : objectiveTextRed_);
  // The repeats page gets the candle wax as well, since only the board passes true.
  UpdateStickies(state == QuestMenuState::Board);
  ShowProgress(state);
}

void QuestMenuQuestTicketButton::UpdateStickies(bool questBoardTicket) {
  stickySpriteImage1_->SetSprite(questBoardTicket ? questBoardNailSprite_ : candleWaxSprite_);
}

// Board and book are exact opposites: a quest accepted or completed is in the book, any other on
// the board. One accepted but unfinished gives isInTheBook = true, which matches Book (true ==
// true) and fails Board (true == false). The repeats page overlaps the book, as it picks out
// completed, repeatable quests that have a monster to dispatch.
bool QuestMenuQuestTicketButton::BelongsOn(QuestMenuState state) const {
  const QuestInfo& quest = *questOnButton_;
  const bool isCompleted = QuestManager::Instance->HasQuestBeenCompleted(quest.questID);
  if (state == QuestMenuState::Repeats) return isCompleted && quest.repeatable && quest.monsterToDispatch;
  const bool isInTheBook = isCompleted || QuestManager::Instance->HasQuestBeenAccepted(quest);
  return isInTheBook == (state == QuestMenuState::Book);
}

bool QuestMenuQuestTicketButton::IsRankMet() const {
  return QuestManager::Instance->DoesPlayerMeetQuestRankRequirements(static_cast<int>(questOnButton_->questRank));
}

// A repeat pays currency alone, so its text has one line. Otherwise a second line gives the
// points: a currency reward of 50 and an experience reward of 20 read "50 Vt" above "20 Rp", while
// a big boss quest shows a fixed "1 Gp" there.
std::string QuestMenuQuestTicketButton::RewardText(QuestMenuState state) const {
  const QuestInfo& quest = *questOnButton_;
  if (state == QuestMenuState::Repeats) return fmt::format("{} Vt", quest.GetRepeatCurrencyReward());
  const std::string points = quest.bigBossQuest ? "1 Gp" : fmt::format("{} Rp", quest.GetExpReward());
  return fmt::format("{} Vt\n{}", quest.GetCurrencyReward(true), points);
}

// The board shows only whether the rank is met, through the outline, and returns before any
// objective is worked out. In the book a completed quest shows the stamp in place of its
// objective; on the repeats page the stamp stays off, although the quests there are completed,
// because their progress counts again.
void QuestMenuQuestTicketButton::ShowProgress(QuestMenuState state) {
  const QuestManager& quests = *QuestManager::Instance;
  const QuestInfo& quest = *questOnButton_;
  const bool isStamped = state == QuestMenuState::Book && quests.HasQuestBeenCompleted(quest.questID);
  completeStamp_->SetActive(isStamped);
  objectiveText_->SetActive(state != QuestMenuState::Board && !isStamped);
  if (state == QuestMenuState::Board) {
    return paperOutline_->SetColor(IsRankMet() ? paperOutlineAcceptable_ : paperOutlineNotAcceptable_);
  }
  const bool isRepeat = state == QuestMenuState::Repeats;
  const bool isReady = isRepeat ? quests.IsQuestRepeatClaimable(quest) : quests.IsQuestClaimable(quest);
  objectiveText_->SetText(ObjectiveText(state));
  objectiveText_->SetColor(isReady ? objectiveTextGreen_ : objectiveTextRed_);
  // The completed colour goes on any ticket that is not ready, including a book quest still short
  // of its target. A ready ticket takes the claimable colour in the book and the acceptable one
  // among the repeats.
  paperOutline_->SetColor(!isReady   ? paperOutlineCompleted_
                          : isRepeat ? paperOutlineAcceptable_
                                     : paperOutlineClaimable_);
}

// The first kind of goal that is set wins, in the order monster, skill, building, endless dungeon.
// A quest with none of them gets an empty text.
std::string QuestMenuQuestTicketButton::ObjectiveText(QuestMenuState state) const {
  const QuestInfo& quest = *questOnButton_;
  const int target = quest.GetTargetAmount();
  if (const MonsterInfo* monster = quest.monsterToDispatch) {
    // A repeat shows the progress kept for this quest, unclamped. Otherwise the guild's total of
    // defeats is used, which can run past the goal, so it is held to 0..target: 14 defeats against
    // a target of 10 show as 10. The clamp needs a target of at least 0.
    const int amount =
        state == QuestMenuState::Repeats
            ? QuestManager::Instance->GetProgressOfQuest(quest.questID)
            : std::clamp(GuildManager::Instance->GetAmountOfMonsterDefeated(monster->GetID()), 0, target);
    return Localize("QuestMenuKillObjective", {{"amount", std::to_string(amount)},
                                               {"targetAmount", std::to_string(target)},
                                               {"monsterName", monster->GetNameInSentence()}});
  }
  if (const SkillInfo* skill = quest.requiredSkillLevel) {
    return Localize("QuestMenuSkillObjective",
                    {{"skillLevel", std::to_string(target)}, {"skillName", skill->GetName()}});
  }
  // The last two goals print the targetAmount field itself, while the monster and skill goals
  // print what GetTargetAmount() returns.
  const std::string level = std::to_string(quest.targetAmount);
  if (const LocationInfo* building = quest.locationToLevel) {
    return Localize("QuestMenuBuildingObjective",
                    {{"buildingLevel", level}, {"buildingName", building->GetNameInSentence()}});
  }
  return quest.endlessDungeonQuest ? Localize("QuestMenuEndlessDungeonObjective", {{"x", level}}) : "";
}

// Each page allows one action, and a press whose check fails does nothing, such as one on a book
// quest that cannot be claimed yet. The ticket must hold a quest, since it is dereferenced before
// any check.
void QuestMenuQuestTicketButton::ButtonPress() {
  const QuestManager& quests = *QuestManager::Instance;
  QuestMenu& menu = *MenuManager::Instance->questMenu;
  const QuestInfo& quest = *questOnButton_;
  const QuestMenuState state = menu.GetMenuState();
  if (state == QuestMenuState::Board && quests.IsQuestAcceptable(quest)) {
    Accept();
  } else if (state == QuestMenuState::Book && quests.IsQuestClaimable(quest)) {
    TurnIn();
  } else if (state == QuestMenuState::Repeats && quests.IsQuestRepeatClaimable(quest)) {
    // Queued first because CompleteQuest works on the queued quest and does nothing without one.
    // All the repeats that can be claimed are turned in with this one press.
    menu.QueueToCompleteQuest(quest);
    menu.CompleteQuest(quests.CheckHowManyTimesCanCompleteQuest(quest));
    animator_->Play("stamp");
  }
}

void QuestMenuQuestTicketButton::Accept() {
  MenuManager& menus = *MenuManager::Instance;
  // Its cell goes last on the board, so that the ticket is drawn over the others as it comes away.
  Object& cell = *Owner().Parent();
  cell.SetSiblingIndex(Count(cell.Parent()->LiveChildren()));
  animator_->Play("pull");
  // Comes before the panel and notification updates, so that they run with the quest already
  // accepted.
  QuestManager::Instance->AcceptQuest(*questOnButton_);
  AudioManager::Instance->PlaySound(SoundId::kTakeQuest);
  menus.overviewPanel->UpdatePanel();
  menus.questMenu->UpdateNotifications();
  if (const TextCutsceneInfo* scene = questOnButton_->acceptQuestTextCutscene)
    menus.textCutsceneMenu->StartCutscene(*scene);
}

// Queues the quest before any scene starts, since the scene completes whatever is queued when it
// closes.
void QuestMenuQuestTicketButton::TurnIn() {
  MenuManager& menus = *MenuManager::Instance;
  const QuestInfo& quest = *questOnButton_;
  menus.questMenu->QueueToCompleteQuest(quest);
  // Without finishQuestTextCutsceneYou no closing scene is looked up, and the quest is turned in
  // directly.
  const TextCutsceneInfo* scene = quest.finishQuestTextCutsceneYou ? quest.GetCompletedCutscene() : nullptr;
  // What follows depends on whether the cutscene menu is shown, not on whether a scene was found,
  // so a scene that did not open still leaves the quest turned in here.
  if (scene) menus.textCutsceneMenu->StartCutscene(*scene);
  // A scene that plays turns the quest in as it closes.
  if (!menus.textCutsceneMenu->IsShown()) menus.questMenu->CompleteQuest(1);
}

}  // namespace qm
