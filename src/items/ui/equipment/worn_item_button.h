#pragma once

#include "engine/core/color.h"
#include "engine/core/sprite.h"
#include "engine/scene/component.h"
#include "items/item_fwd.h"

namespace qm {

class Image;
class Label;

/// The base of the buttons that show what one slot of a member or a utility pack holds. The scene template is
/// `<wornSlot>`.
class WornItemButton : public Component {
 public:
  /// The index among a member's eight slots, or a pack's five.
  int equipSlot = 0;

  void Bind(Binder& bind) override;
  /// Null empties the button.
  void UpdateButton(EquipPtr item);
  void SetButtonAsEmpty() { UpdateButton(nullptr); }
  const EquipPtr& GetItemOnButton() const { return itemOnButton_; }

 protected:
  /// Only called with an item on the button.
  virtual void ButtonPress() = 0;
  /// Adds whatever else this kind of button shows.
  virtual void Decorate() {}
  void ShowGhost(const Sprite& icon, float alpha);

  Ref<Object> lockedIcon_;

 private:
  void OnButtonOver() const;

  Ref<Image> itemIcon_;
  Ref<Image> rarityBackground_;
  Ref<Label> plusModifierText_;
  Color plainColor_;
  EquipPtr itemOnButton_;
};

}  // namespace qm
