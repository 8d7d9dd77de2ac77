#pragma once

#include <string>

#include "engine/scene/component.h"

namespace qm {

class Image;
class Label;
struct SkillInfo;

/// Reports a skill's latest gain by its owner's card, for four seconds of the game's time, then goes.
class SkillIncreasePanel : public Component {
 public:
  /// A new panel under `holder`, in place of any there that shows the same skill.
  static SkillIncreasePanel& Replace(const SkillInfo& skill, Object& holder);

  void Bind(Binder& bind) override;
  void UpdatePanel(const SkillInfo& skill, int currentLevel, int expGained, float expCurrent, float expNeeded);

  std::string skillIdOnPanel;

 private:
  void OnFrame() override;
  /// A card that is put away takes its reports with it.
  void OnHidden() override { Owner().Destroy(); }

  Ref<Label> skillNameText_;
  Ref<Label> expLeftText_;
  Ref<Image> expBar_;
  Ref<Image> skillIcon_;
  float fuseTimer_ = 0;
};

}  // namespace qm
