#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "items/item_types.h"

namespace qm {

class Image;
class LootFilterOptions;

/// The filter editor's switch for some sub types, or for a whole group of them.
class InventoryFilterButton : public Component {
 public:
  std::vector<SubItemType> subItemTypes;
  std::optional<SubItemTypeGroup> group;

  void Bind(Binder& bind) override;
  void ShowRule(const LootFilterOptions& filter);
  void ButtonPress();

 private:
  Ref<Image> buttonBackground_;
  Ref<Image> iconImage_;
  Color filteredTint_;
};

}  // namespace qm
