#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace qm {

class Image;
class ItemObject;
class Label;

/// One find on the loot panel: an item, or the money.
class ItemLootGainedIcon : public Component {
 public:
  void Bind(Binder& bind) override;

  void Clear();
  void UpdateIcon(const ItemObject& itemOnButton);
  void CurrencyIcon(int64_t amount);

 private:
  Ref<Image> itemIcon_;
  Ref<Image> rarityBackground_;
  Ref<Object> currencyIcon_;
  Ref<Label> currencyAmountText_;
};

/// Shows what the party has just found. The party waits for it to go.
class ItemLootPanel : public Component {
 public:
  /// The last one is for the money.
  std::vector<Ref<ItemLootGainedIcon>> itemLootGainedIcons;

  void Bind(Binder& bind) override;

 private:
  void OnShown() override;
  void OnFrame() override;

  Ref<Object> nothingFound_;
  float timer_ = 0;
};

}  // namespace qm
