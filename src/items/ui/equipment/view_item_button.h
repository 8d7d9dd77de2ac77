#pragma once

#include "items/ui/equipment/worn_item_button.h"

namespace qm {

/// A worn weapon or off-hand piece that can be looked at but not changed.
class ViewItemButton : public WornItemButton {
 private:
  void ButtonPress() override;
  void Decorate() override;
};

}  // namespace qm
