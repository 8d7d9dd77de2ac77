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

  void AchievementGained(const AchievementInfo& achievement);
  void EndAnimation() { Hide(); }
  /// Opens the achievements, unless that would leave a run or its results.
  void ButtonAchievementsToClaim();

 private:
  Ref<Animator> animator_;
  Ref<Label> titleText_;
  Ref<Image> icon_;
  Ref<Image> silverIcon_;
};

/// Uses its pop-ups in turn, so that several can show at once. There is one set for screens that show the purse and
/// one for the rest, each placed where it covers no title.
class AchievementNotifications : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnWake() override;
  bool IsInPlace() const;

  std::vector<Ref<AchievementNotification>> achievementNotifications_;
  size_t currentAchievementNotification_ = 0;
  bool overPurse_ = false;
};

}  // namespace qm
