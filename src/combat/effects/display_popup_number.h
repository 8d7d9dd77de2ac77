#pragma once

#include <string>
#include <vector>

#include "combat/battle/battle_types.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace qm {

class Animator;
class Label;

/// A number, or a short word, that floats up from a card.
class DisplayPopupNumber : public Component {
 public:
  static bool IsAWord(DisplayNumberType displayType);
  /// Up to six digits as they are; millions cut to one decimal.
  static std::string ShortenAmount(int amount, std::string_view millionSymbol);

  void Bind(Binder& bind) override;
  void InitializeDisplayNumber(int amount, DisplayNumberType displayType);

 private:
  struct Look {
    DisplayNumberType type = DisplayNumberType::Damage;
    Color color = Color::White();
    std::string front;
    std::string wordKey;
    std::string millionSymbol;
    std::string state = "rise";
  };

  Ref<Label> numberText_;
  Ref<Animator> animator_;
  /// The first serves every type that has none.
  std::vector<Look> looks_;
};

}  // namespace qm
