#pragma once

#include "engine/scene/component.h"

namespace qm {

class Image;
class Label;
struct AchievementInfo;

/// One row of the achievements screen; a press claims its reward.
class AchievementButton : public Component {
 public:
  void Bind(Binder& bind) override;
  /// Null hides the row.
  void UpdateButton(const AchievementInfo* achievement);
  void ButtonPress();

 private:
  bool IsClaimable() const;

  Ref<Image> buttonImage_;
  Ref<Image> achievementIcon_;
  Ref<Label> achievementNameText_;
  Ref<Label> achievementDescText_;
  Ref<Label> rewardText_;
  Ref<Object> claimBackground_;
  Ref<Object> reward_;
  const AchievementInfo* achievementOnButton_ = nullptr;
};

}  // namespace qm
