#pragma once

#include <string>

#include "engine/scene/component.h"

namespace qm {

class Image;
class Label;
struct SkillInfo;

/// Reports a skill's latest gain by its owner's card, for four seconds.
class SkillIncreasePanel : public Component {
 public:
  /// The panel under `holder` that shows that skill or, failing that, one whose time is up or a new one.
  static SkillIncreasePanel& For(const SkillInfo& skill, Object& holder);

  void Bind(Binder& bind) override;
  void UpdatePanel(const SkillInfo& skill, int currentLevel, int expGained, float expCurrent, float expNeeded);

  std::string skillIdOnPanel;

 private:
  void OnFrame() override;
  void OnHidden() override { Hide(); }

  Ref<Label> skillNameText_;
  Ref<Label> expLeftText_;
  Ref<Image> expBar_;
  Ref<Image> skillIcon_;
  float fuseTimer_ = 0;
};

}  // namespace qm
