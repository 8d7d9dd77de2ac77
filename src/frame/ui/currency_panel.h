#pragma once

#include "engine/scene/component.h"

namespace qm {

class Label;

/// The purse in the corner of the screen: the guild's, or in a dungeon the loot bag's.
class CurrencyPanel : public Component {
 public:
  void Bind(Binder& bind) override;

  void TurnOnMenu(bool activate, bool showDungeonCurrency);
  /// Screens call this after they change the amount.
  void UpdatePanel(bool showDungeonCurrency = false);

 private:
  Ref<Object> playerPanel_;
  Ref<Object> dungeonPanel_;
  Ref<Label> playerCurrencyAmountText_;
  Ref<Label> dungeonCurrencyAmountText_;
};

}  // namespace qm
