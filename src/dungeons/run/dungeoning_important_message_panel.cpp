/*
 * Shows a timed banner for what has just happened in the run and, when its time is up, takes the
 * step that the banner announced. DisplayImportantMessage finds the message in a table, sets its
 * text, colors and sound, and starts the timer; OnFrame counts down, hides the panel and lets
 * RunStep choose the next call from the same currentMessageType. The run's logic therefore waits
 * on this panel: a lock is picked or a battle started only once its message has closed. While a
 * defeat is showing, only another defeat can replace it.
 */
#include "dungeons/run/dungeoning_important_message_panel.h"

#include <algorithm>

#include "combat/battle/battle_manager.h"
#include "dungeons/floor/dungeon_roamer.h"
#include "dungeons/run/dungeon_manager.h"
#include "dungeons/run/dungeoning_menu.h"
#include "engine/core/time.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/audio/audio_manager.h"
#include "frame/ids/sound_ids.h"
#include "save/save_file.h"

namespace qm {
namespace {

using enum ImportantDungeonMessageType;

// An empty second line adds no line break to the text, and an empty sound plays nothing, so most
// rows can leave the last fields out.
struct BannerMessage {
  ImportantDungeonMessageType type;
  float seconds;
  std::string_view firstLine;
  std::string_view secondLine = {};
  std::string_view sound = {};
};

// Each type that is displayed needs a row here, because the lookup uses what it finds without a
// check for a missing entry. The seconds must be above 0, since the bar's fill is divided by them.
constexpr BannerMessage kBannerMessages[] = {
    {BattleEncounter, 1, "DungeoningMessageAnEncounter"},
    {BattleEncounterAdvantage, 1, "DungeoningMessageCaughtUnaware"},
    {BattleEncounterAmbushed, 1, "DungeoningMessageAnAmbush"},
    {BossEncounter, 1, "DungeoningMessageDevastatingEncounter"},
    {BattleEncounterWon, 1, "DungeoningMessageVictory", {}, SoundId::kWonBattle},
    {BattleEncounterLost, 3, "DungeoningMessageDefeated", "DungeoningMessageHalfLost", SoundId::kLostBattle},
    {FountainHeal, 2, "DungeoningMessagePartyHealed"},
    {Shrine, 2, "DungeoningMessagePartyBlessed"},
    {InvisibleEvent, 2, "DungeoningMessageRevealHidden"},
    {LockedEventNoTools, 2, "DungeoningMessageItsLocked", "DungeoningMessageMoveOnNoTools", SoundId::kLockedChest},
    {LockedEventHasTools, 3, "DungeoningMessageItsLocked", "DungeoningMessageTriesToUnlock", SoundId::kLockPicking},
    {LockedEventUnlockSuccess, 2, "DungeoningMessageSuccess", {}, SoundId::kUnlocking},
    {LockedEventUnlockFail, 2, "DungeoningMessageCouldntUnlock", "DungeoningMessageFeelDefeatedAnMoveOn"},
    {TrapSprung, 2, "DungeoningMessageTrapTriggered", "DungeoningMessageRollAgilityToAvoid", SoundId::kTrapSprung},
    {TrapDisarming, 3, "DungeoningMessageTriesToDisarm", {}, SoundId::kLockPicking},
    {TrapDisarmed, 2, "DungeoningMessageTrapDisarmed", "DungeoningMessageProceedSafely", SoundId::kUnlocking},
    {PartyWipedOut, 3, "DungeoningMessageDefeated", "DungeoningMessageHalfLost", SoundId::kLostBattle},
    {TrapDidNotSpring, 2, "DungeoningMessageTrapTriggered", "DungeoningMessageTrapStuck"},
    {MimicEncounter, 1, "DungeoningMessageMimic", {}, SoundId::kMimicSpawn},
    {AbyssCheckpoint, 3, "DungeoningMessageAbyssCheckpointReached", {}, SoundId::kGodVeinActivate},
    {RevealAllHiddenEventsOnFloor, 2, "DungeoningMessageAttempsToRevealHidden",
     "DungeoningMessageEventsRevealedNumber"},
    {GodShrine, 2, "DungeoningMessagePartyGodBlessed"},
    {UtilitiesRestocked, 2, "DungeoningMessageBeltRestocked"},
};

bool IsDefeat(ImportantDungeonMessageType type) { return type == BattleEncounterLost || type == PartyWipedOut; }

}  // namespace

void DungeoningImportantMessagePanel::Bind(Binder& bind) {
  bind.Field("importantMessageText", importantMessageText_);
  bind.Field("importantMessageBackground", importantMessageBackground_);
  bind.Field("timerBar", timerBar_);
  bind.Field("timerBarImage", timerBarImage_);
  bind.Field("plainColor", plainColor_);
  bind.Field("goodColor", goodColor_);
  bind.Field("badColor", badColor_);
  bind.Field("checkpointColor", checkpointColor_);
}

// The type of the last message stays set after the panel hides, so it only means a defeat while
// the panel is active.
bool DungeoningImportantMessagePanel::IsShowingDefeat() const { return IsActive() && IsDefeat(currentMessageType); }

void DungeoningImportantMessagePanel::DisplayImportantMessage(ImportantDungeonMessageType messageType,
                                                              int extraNumber) {
  // Nothing that was still under way may take the place of a defeat, or the fallen would walk on.
  if (IsShowingDefeat() && !IsDefeat(messageType)) return;
  const BannerMessage& message = *std::ranges::find(kBannerMessages, messageType, &BannerMessage::type);
  currentMessageType = messageType;
  // timerBarMax keeps the full length while timer runs down: with 1.5 of 3 seconds left the bar is
  // filled to 0.5.
  timer = timerBarMax = message.seconds;

  std::string text = Localize(message.firstLine);
  if (!message.secondLine.empty()) {
    text += "\n" + Localize(message.secondLine, {{"extraNumber", std::to_string(extraNumber)}});
  }
  importantMessageText_->SetText(text);
  ApplyColors();

  // The two messages that lead to a security roll are the ones that show the timer bar.
  const bool isPicking = messageType == LockedEventHasTools || messageType == TrapDisarming;
  timerBar_->SetActive(isPicking);
  timerBarImage_->SetFill(1);
  if (!message.sound.empty()) {
    // The picking sound rises in pitch with the dungeon speed. The lower bound of 1 keeps the
    // pitch from falling below normal.
    const int pitch = isPicking ? std::max(DungeonManager::Instance->GetDungeonSpeed(), 1) : 1;
    AudioManager::Instance->PlaySound(message.sound, static_cast<float>(pitch));
  }
  // Depends on currentMessageType being set above, as ApplyColors does.
  ApplySideEffects();
  Show();
}

void DungeoningImportantMessagePanel::ApplyColors() {
  Color background = plainColor_;
  if (currentMessageType == BattleEncounterWon) background = goodColor_;
  if (IsDefeat(currentMessageType)) background = badColor_;
  // The text takes the background's color unless one of the two cases below replaces it. An opened
  // lock and a checkpoint thus change only their text and keep the plain background, while a
  // victory or defeat colors both.
  Color text = background;
  if (currentMessageType == LockedEventUnlockSuccess) text = goodColor_;
  if (currentMessageType == AbyssCheckpoint) text = checkpointColor_;
  importantMessageBackground_->SetColor(background);
  importantMessageText_->SetColor(text);
}

// These happen as soon as the message appears, unlike RunStep, which waits for the timer. The
// roamer of a fallen party must stop now and not three seconds later.
void DungeoningImportantMessagePanel::ApplySideEffects() const {
  if (currentMessageType == BattleEncounterLost) AudioManager::Instance->StopSong();
  if (currentMessageType == PartyWipedOut) DungeonManager::Instance->dungeonRoamer->StopRoamer();
  if (currentMessageType == AbyssCheckpoint) SaveFile::Instance->SetHighestAbyssCheckpoint();
}

void DungeoningImportantMessagePanel::OnFrame() {
  timer -= Time::Delta();
  if (timerBar_->IsActive()) timerBarImage_->SetFill(timer / timerBarMax);
  if (timer > 0) return;
  // Hiding has to come before RunStep, which can bring up the next message on this same panel;
  // hidden afterwards, that message would vanish at once. It also lifts the block that a defeat
  // puts on other messages.
  Hide();
  RunStep();
}

void DungeoningImportantMessagePanel::RunStep() const {
  DungeonManager& run = *DungeonManager::Instance;
  switch (currentMessageType) {
    case BattleEncounter:
      return run.StartEncounter(BattleType::Normal);
    case BattleEncounterAdvantage:
      return run.StartEncounter(BattleType::Advantage);
    case BattleEncounterAmbushed:
      return run.StartEncounter(BattleType::Ambush);
    case BossEncounter:
      return run.StartBossEncounter();
    case MimicEncounter:
      return run.StartMimicEncounter();
    case BattleEncounterWon:
    case BattleEncounterLost:
      return BattleManager::Instance->CloseMenu();
    case LockedEventHasTools:
      return run.AttemptLockpickChance();
    case LockedEventUnlockSuccess:
      return run.TriggerUnlockedCurrentDungeonEventObject();
    case TrapDisarming:
      return run.AttemptTrapDisarming();
    case TrapDisarmed:
      return run.TrapDisarmed();
    case PartyWipedOut:
      // The first argument below marks the visit as lost, which halves the bag. A lost battle
      // takes the other way, through the battle manager's CloseMenu.
      DungeoningMenu::Instance->OnEndDungeon();
      return run.EndDungeon(true, false);
    case InvisibleEvent:  // The marker starts its event when it has finished appearing.
    case GodShrine:
      return;
    // Messages that only inform, such as a healing fountain, a sprung trap or a lock without
    // tools, let the party walk on. A new type without a case of its own ends up here too.
    default:
      return run.dungeonRoamer->ResumeRoamer();
  }
}

}  // namespace qm
