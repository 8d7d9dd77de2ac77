#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace qm {

class Image;
class Label;
struct ItemInfo;

/// The icon of a material that something costs. A press or a hover describes the material.
class MaterialCostIconButton : public Component {
 public:
  const ItemInfo* itemOnButton = nullptr;
  /// Whether the tooltip also lists the places where the material drops.
  bool tellsWhereFound = true;

  void Bind(Binder& bind) override;
  void ButtonPress() const;
  void OnButtonOver() const;
  static void OnButtonExit();
};

/// A price: up to two materials, each as "held/needed", and an amount of currency, in red where the guild falls short.
/// The scene template is `<costRow>`.
class CostRow : public Component {
 public:
  void Bind(Binder& bind) override;

  /// A null material hides its slot.
  void ShowMaterial(int slot, const ItemInfo* material, int64_t needed);
  /// White while the purse holds the price, unless `affordableColor` is given; red while it does not.
  void ShowCurrency(int64_t price, std::optional<Color> affordableColor = {});

 private:
  std::vector<Ref<MaterialCostIconButton>> materials_;
  std::vector<Ref<Image>> materialIcons_;
  std::vector<Ref<Label>> materialTexts_;
  Ref<Label> currencyText_;
  /// A greater holding reads as this number and "+". 0 is no limit.
  int mostHeldShown_ = 999;
};

}  // namespace qm
