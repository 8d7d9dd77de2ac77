/*
 * Shows the run's log as one text that is rebuilt at a fixed pace and after button presses.
 * UpdateDungeonLog does all the drawing, from the run's log and from two flags, the panel's size
 * and whether it is locked to the bottom. While locked, each update scrolls to the newest entry;
 * scrolling away releases the lock, and reaching the bottom again restores it.
 */
#include "dungeons/run/widgets/dungeon_log_view.h"

#include "dungeons/run/dungeon_manager.h"
#include "engine/core/time.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "frame/audio/audio_manager.h"
#include "frame/ids/sound_ids.h"
#include "frame/ui/button_color.h"

namespace qm {
namespace {

/// Real ones, since laying out the whole log is too dear to do more often at a higher speed.
constexpr float kSecondsBetweenLogUpdates = 0.2f;
// Progress of 0.995 locks the view again, 0.98 does not.
constexpr float kNearlyAtBottom = 0.99f;

}  // namespace

void DungeonLogView::Bind(Binder& bind) {
  bind.Own(dungeonLogPanel_);
  bind.Field("dungeonLogScrollRect", dungeonLogScrollRect_);
  bind.Field("dungeonLogText", dungeonLogText_);
  bind.Field("dungeonLogButtonImage", dungeonLogButtonImage_);
  bind.Field("dungeonLogToBottomButtonImage", dungeonLogToBottomButtonImage_);
  bind.Field("dungeonLogStatusEffectButtonImage", dungeonLogStatusEffectButtonImage_);
  bind.Field("largeHeight", largeHeight_);
  bind.Field("smallHeight", smallHeight_);
  bind.Handler("ButtonDungeonLogEnable", &DungeonLogView::ButtonDungeonLogEnable);
  bind.Handler("ButtonDungeonLogToTop", &DungeonLogView::ButtonDungeonLogToTop);
  bind.Handler("ButtonDungeonLogScrollRect", &DungeonLogView::ButtonDungeonLogScrollRect);
  bind.Handler("ButtonDungeonLogToBottom", &DungeonLogView::ButtonDungeonLogToBottom);
  bind.Handler("ButtonDungeonLogSize", &DungeonLogView::ButtonDungeonLogSize);
  bind.Handler("ButtonDungeonLogToggleStatusEffectFilter", &DungeonLogView::ButtonDungeonLogToggleStatusEffectFilter);
}

void DungeonLogView::OnFrame() {
  dungeonLogTimer_ += Time::UnscaledDelta();
  if (dungeonLogTimer_ < kSecondsBetweenLogUpdates) return;
  dungeonLogTimer_ = 0;
  // Measured before the update, because new entries lengthen the text and would move a reader at
  // the end away from it.
  if (!dungeonLogLockedToBottom) dungeonLogLockedToBottom = dungeonLogScrollRect_->Progress() >= kNearlyAtBottom;
  UpdateDungeonLog();
}

void DungeonLogView::UpdateDungeonLog() {
  const DungeonManager& run = *DungeonManager::Instance;
  // Set before the check below, so that the button also changes when the log is closed.
  dungeonLogButtonImage_->SetColor(ButtonColor::Selected(IsActive()));
  if (!IsActive()) return;
  dungeonLogPanel_->SetHeight(isSmall ? smallHeight_ : largeHeight_);
  dungeonLogText_->SetText(Trimmed(run.GetDungeonLogString()));
  // Comes after the text is set, since the bottom moves with its length.
  if (dungeonLogLockedToBottom) dungeonLogScrollRect_->ScrollToBottom();
  dungeonLogToBottomButtonImage_->SetColor(dungeonLogLockedToBottom ? ButtonColor::Blue() : ButtonColor::Yellow());
  dungeonLogStatusEffectButtonImage_->SetColor(
      ButtonColor::Allowed(!run.GetDungeonLogFilter(DungeonLogEntryType::StatusEffect)));
}

void DungeonLogView::ButtonDungeonLogEnable() {
  SetActive(!IsActive());
  AudioManager::Instance->PlaySound(SoundId::kTurnPage);
  UpdateDungeonLog();
}

void DungeonLogView::ButtonDungeonLogToTop() {
  dungeonLogScrollRect_->ScrollToTop();
  ButtonDungeonLogScrollRect();
}

void DungeonLogView::ButtonDungeonLogScrollRect() {
  dungeonLogLockedToBottom = false;
  dungeonLogTimer_ = 0;
}

void DungeonLogView::ButtonDungeonLogToBottom() {
  dungeonLogLockedToBottom = true;
  UpdateDungeonLog();
}

void DungeonLogView::ButtonDungeonLogSize() {
  isSmall = !isSmall;
  AudioManager::Instance->PlaySound(SoundId::kTurnPage);
  UpdateDungeonLog();
}

void DungeonLogView::BaseButtonDungeonLogToggleStatusEffectFilter(DungeonLogEntryType type) {
  DungeonManager::Instance->ToggleDungeonLogFilter(type);
  UpdateDungeonLog();
}

}  // namespace qm
