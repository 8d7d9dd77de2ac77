/*
 * Declares the widget that shows a god's progress in a dungeon.
 */
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace qm {

class BarFlasher;
class Image;
class OptimizedIntLabel;

/// One god's level and experience on the in-dungeon screen.
class GodDungeonExpStatus : public Component {
 public:
  void Bind(Binder& bind) override;
  void UpdateStatus();

 private:
  void OnFrame() override;
  // A hidden widget may get no exit event, so the hover ends here; otherwise the tooltip could
  // return with the widget.
  void OnHidden() override { hovered_ = false; }

  Ref<Image> iconImage_;
  Ref<Image> expBar_;
  Ref<OptimizedIntLabel> levelText_;
  Ref<BarFlasher> expBarFlasher_;
  Color levelColor_;
  Color topLevelColor_;

  std::string godID_;
  // Starts at zero, so the first update flashes unless the bar is empty.
  float lastExpFillAmount_ = 0;
  bool hovered_ = false;
};

}  // namespace qm
