/*
 * Draws one button for each game speed and decides which speeds the mastery level of the current
 * dungeon has unlocked. The lock icons double as memory: Refresh compares them with the present
 * state to find a newly unlocked speed, and ForgetLocks clears them so that the next Refresh
 * reports none.
 */
#include "dungeons/run/widgets/dungeon_speed_buttons.h"

#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/lists.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/gameplay_manager.h"
#include "frame/ui/button_color.h"

namespace qm {
namespace {

// Mastery level needed for each speed, at index speed - 1: speed 3 needs level 10.
constexpr int kSpeedButtonLevelUnlocks[GameplayManager::kHighestSpeed] = {0, 5, 10, 20, 40};

}  // namespace

void DungeonSpeedButtons::Bind(Binder& bind) {
  std::vector<Ref<Image>> images;
  bind.Field("speedButtonImages", images);
  if (Count(images) != GameplayManager::kHighestSpeed) bind.Fail("there must be one button for each speed");
  for (const Ref<Image>& image : images) {
    Object& button = image->Owner();
    buttons_.push_back({image, button.Find("number"), button.Find("pauseIcon"), button.Find("lockIcon"),
                        Ref<Object>(button.Find("unlockLevel"))->Get<Label>()});
  }
  bind.Field("pauseStateIcon", pauseStateIcon_);
}

bool DungeonSpeedButtons::IsUnlocked(int speed) {
  const DungeonManager& run = *DungeonManager::Instance;
  // The index is tested first, so speed 0, which would give index -1, returns false without
  // reading the table.
  return HasIndex(kSpeedButtonLevelUnlocks, speed - 1) &&
         run.GetDungeonLevel(run.currentDungeon->dungeonID) >= kSpeedButtonLevelUnlocks[speed - 1];
}

std::optional<int> DungeonSpeedButtons::Refresh() {
  const int runningSpeed = GameplayManager::Instance->GetGameplaySpeed();
  const bool isPaused = GameplayManager::IsGamePaused();
  pauseStateIcon_->SetActive(isPaused);

  std::optional<int> newlyUnlocked;
  for (int speed = 1; speed <= Count(buttons_); ++speed) {
    const SpeedButton& button = buttons_[speed - 1];
    const bool isUnlocked = IsUnlocked(speed);
    const bool offersPause = speed == runningSpeed && !isPaused;
    // This must run before the lock icon is set below, as the icon still holds the result of the
    // last refresh. Running at speed 2 while the level goes from 9 to 20 unlocks speeds 3 and 4,
    // and the first one found, 3, is kept.
    if (isUnlocked && button.lockIcon->IsActive() && speed >= runningSpeed && !newlyUnlocked) newlyUnlocked = speed;
    button.image->SetColor(speed == runningSpeed ? ButtonColor::Green() : ButtonColor::Allowed(isUnlocked));
    button.number->SetActive(isUnlocked && !offersPause);
    button.pauseIcon->SetActive(isUnlocked && offersPause);
    button.lockIcon->SetActive(!isUnlocked);
    if (!isUnlocked) button.unlockLevel->SetText(std::to_string(kSpeedButtonLevelUnlocks[speed - 1]));
  }
  return newlyUnlocked;
}

void DungeonSpeedButtons::ForgetLocks() {
  for (const SpeedButton& button : buttons_) button.lockIcon->Hide();
}

}  // namespace qm
