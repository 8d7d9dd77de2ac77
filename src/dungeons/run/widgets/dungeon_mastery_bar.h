#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace qm {

class BarFlasher;
class Image;
class Label;

/// The guild's mastery of the dungeon that the party is in: its level, and the way to the next.
class DungeonMasteryBar : public Component {
 public:
  void Bind(Binder& bind) override;

  void Refresh();
  void Flash();

 private:
  Ref<Label> nodeMasteryLevelText_;
  Ref<Image> nodeMasteryIcon_;
  Ref<Image> nodeMasteryExpBar_;
  Ref<BarFlasher> nodeMasteryExpBarFlasher_;
  Color risingColor_;
};

}  // namespace qm
