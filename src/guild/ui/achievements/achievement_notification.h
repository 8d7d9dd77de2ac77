#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace qm {

class Animator;
class Image;
class Label;
struct AchievementInfo;

/// The pop-up for one achievement just completed.
class AchievementNotification : public Component {
 public:
  void Bind(Binder& bind) override;

  /// Shows its name in the language of the moment, even one chosen while it shows.
  void AchievementGained(const AchievementInfo& achievement);
  void EndAnimation() { Hide(); }
  /// Opens the achievements, unless that would leave a run or its results.
  void ButtonAchievementsToClaim();

 private:
  void OnWake() override;

  const AchievementInfo* achievement_ = nullptr;
  Ref<Animator> animator_;
  Ref<Label> titleText_;
  Ref<Image> icon_;
  Ref<Image> silverIcon_;
};

/// Uses its pop-ups in turn, so that several can show at once. There is one set for screens that show the purse and
/// one for the rest, each placed where it covers no title; a set shows only on its screens, or while one of its
/// pop-ups is still up.
class AchievementNotifications : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  struct Place {
    Ref<Object> holder;
    std::vector<Ref<AchievementNotification>> achievementNotifications;
    size_t currentAchievementNotification = 0;
  };

  void OnWake() override;
  void OnFrame() override;
  /// The set for the open screen.
  Place& PlaceInUse();

  Place belowPurse_;
  Place centred_;
};

}  // namespace qm
