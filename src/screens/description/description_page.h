#pragma once

#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/sprite.h"
#include "engine/scene/component.h"
#include "items/item_fwd.h"
#include "items/item_prices.h"
#include "screens/description/item_offer.h"

namespace qm {

class Character;
class Image;
class Label;
struct AbilityInfo;
struct EquipRarity;

/// An icon over a text: the body of the description panel's pages and of the general tooltip. Each `Display...` shows
/// the page and replaces all that was on it.
class DescriptionPage : public Component {
 public:
  void Bind(Binder& bind) override;

  /// The icon may be empty.
  void Display(Sprite icon, std::string_view text);
  /// With what it would do to the current character's expedition points, if asked, and the quote in mode Dismantle.
  void DisplayEquip(const EquipPtr& equip, InventoryMode mode, bool showEPChange, const DismantleQuote& dismantling);
  void DisplayGamble(const EquipItemObject& equip);
  /// A page of an item that is not equipment, priced for the mode of the grid that shows it.
  void DisplayItem(const ItemObject& item, InventoryMode mode);
  /// With the places where it drops.
  void DisplayMaterial(const ItemInfo& material);
  /// Returns the ability shown, which for the basic attack is the weapon's.
  const AbilityInfo& DisplayAbility(const AbilityInfo& ability, const Character& character);

  void SetBottomText(std::string_view text, const Color& color);
  void SetRarity(const EquipRarity& rarity);
  void SetLocked(bool locked);
  void SetIconScale(float scale);

 private:
  void ShowEPChange(const EquipPtr& equip);
  void ShowDismantling(const DismantleQuote& quote);

  Ref<Image> itemIcon_;
  Ref<Image> rarityBackground_;
  Ref<Object> lockedIcon_;
  Ref<Label> descriptionText_;
  Ref<Label> bottomDescriptionText_;
  Ref<Object> dismantleDescriptionPanel_;
  Ref<Label> dismantleCurrencyCostText_;
  std::vector<Ref<Image>> gainIcons_;
  std::vector<Ref<Label>> gainChances_;
  float iconSide_ = 64;
};

}  // namespace qm
