#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/core/sprite.h"
#include "engine/scene/component.h"

namespace qm {

class Image;
class ItemObject;
class Label;

/// The popup that tells what a steal took.
class StealUIEffect : public Component {
 public:
  void Bind(Binder& bind) override;

  /// Nothing was there to steal when the amount is 0, or the item null.
  void UpdateEffect(int currencyAmount);
  void UpdateEffect(const ItemObject* itemObject);

 private:
  void ShowLoot(Sprite icon, std::string_view text);
  void ShowNothing();

  Ref<Image> itemIcon_;
  Ref<Image> rarityBackground_;
  Ref<Label> stealText_;
  Color stoleColor_;
  Color nothingColor_;
};

}  // namespace qm
