#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "items/item_fwd.h"

namespace qm {

class Animator;
class Image;
class Label;

/// One slot of the belt on the in-dungeon screen: the item, its uses left and its cooldown.
class DungeoningUtilityBeltItem : public Component {
 public:
  void Bind(Binder& bind) override;

  /// A null item empties the slot.
  void UpdateUtilityBeltItem(const EquipPtr& itemObject, int quantity);
  void UpdateCooldown(float cooldownTime, float cooldownMax);
  void PlayUseAnimation();

 private:
  EquipPtr item_;
  Ref<Image> frame_;
  Ref<Image> itemDisplay_;
  Ref<Label> quantityAmountText_;
  Ref<Image> cooldownBar_;
  Ref<Animator> animator_;
  Color emptyColor_, spentColor_;
};

}  // namespace qm
