/*
 * Moves the caravan between landmarks and fades the map between day and night. ChangeToTimeOfDay
 * only sets a target and a timer; OnFrame then eases the light towards it, and ShowLight tints the
 * ground and fades the lanterns from that one value.
 */
#include "dungeons/ui/world_map/world_map_manager.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace qm {
namespace {

constexpr float kDaylight = 1;
constexpr float kMoonlight = 0.1f;
constexpr float kTwilightSeconds = 10;
// Each frame closes this share of the remaining gap: nightfall goes from 1 to 0.9955, then ever
// more slowly. At 60 frames a second, ten seconds bring it to about 0.144.
constexpr float kLightSharePerFrame = 0.005f;

}  // namespace

void WorldMapManager::Bind(Binder& bind) {
  bind.Field("locationButtons", locationButtons_);
  bind.Field("caravan", caravan_);
  bind.Field("litGround", litGround_);
  bind.Field("lantern", lanterns_);
  bind.Field("darkColor", darkColor_);
}

// Keeps the untinted colours, one for each ground image in the same order. ShowLight starts from
// these each time, so tints do not pile up.
void WorldMapManager::OnStart() {
  for (const Ref<Image>& ground : litGround_) dayColors_.push_back(ground->GetColor());
}

void WorldMapManager::ActivateAllLocationButtons(bool activate) {
  for (const Ref<Button>& button : locationButtons_) button->SetInteractable(activate);
}

void WorldMapManager::ChangeLocationOfWorldMapCaravan(Object& newLocation) {
  if (caravan_->Parent() != &newLocation) {
    TurnOffWorldMapCaravan();  // it rolls in each time it is shown
    caravan_->SetParent(newLocation);
  }
  caravan_->Show();
}

void WorldMapManager::TurnOffWorldMapCaravan() { caravan_->Hide(); }

void WorldMapManager::ChangeToTimeOfDay(TimeOfDay timeOfDay) {
  currentTimeOfDay_ = timeOfDay;
  canChangeSkyColorTimer_ = kTwilightSeconds;
}

void WorldMapManager::OnFrame() {
  if (canChangeSkyColorTimer_ <= 0) return;
  canChangeSkyColorTimer_ -= Time::Delta();
  const float target = currentTimeOfDay_ == TimeOfDay::Day ? kDaylight : kMoonlight;
  currentLight_ += (target - currentLight_) * kLightSharePerFrame;
  ShowLight();
}

void WorldMapManager::ShowLight() {
  // Full light leaves a channel unchanged; a dark value of 0.2 at light 0.1 scales it by 0.28.
  const auto lit = [this](float dark) { return std::lerp(dark, 1.0f, currentLight_); };
  for (size_t i = 0; i < litGround_.size(); ++i) {
    const Color& day = dayColors_[i];
    litGround_[i]->SetColor({day.r * lit(darkColor_.r), day.g * lit(darkColor_.g), day.b * lit(darkColor_.b), day.a});
  }
  for (const Ref<Object>& lantern : lanterns_) lantern->SetAlpha(kDaylight - currentLight_);
}

}  // namespace qm
