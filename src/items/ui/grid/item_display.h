#pragma once

#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "items/item_fwd.h"

namespace qm {

class Image;
class Label;

/// One item's icon with its rarity and marks, wherever a single item is shown. The scene template is `<itemDisplay>`.
class ItemDisplay : public Component {
 public:
  /// None for what is common or not equipment.
  static std::optional<Color> RarityColor(const ItemObject& item);
  /// The plus level of equipment, or the count of anything else.
  static std::string CornerText(const ItemObject& item, int amount);

  void Bind(Binder& bind) override;
  /// A null item leaves it empty.
  void DisplayItem(ItemPtr itemToDisplay, int amount, bool showLock);
  void SetAsEmpty() { DisplayItem(nullptr, 0, false); }
  void OnButtonOver();

 private:
  Ref<Image> rarityBackground_;
  Ref<Image> itemIcon_;
  Ref<Object> lockedIcon_;
  Ref<Label> quantityText_;
  Color plainColor_;
  ItemPtr itemOnButton_;
};

}  // namespace qm
