#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace qm {

class Character;
class Image;
class Label;
template <typename Row>
class RowPool;

/// One line of a list of stats or skills: a name, an amount, and a bar behind them. The scene template is `<statLine>`.
class EquipmentMenuStat : public Component {
 public:
  /// Fills a list with the level of each of the member's skills, and the way to the next.
  static void ListSkills(RowPool<EquipmentMenuStat>& lines, const Character& member);

  void Bind(Binder& bind) override;
  void UpdateStat(std::string_view statName, std::string_view statAmountString, float expBarFillAmount = 0,
                  bool iscapped = false);
  void SetAsEmpty() { UpdateStat("", ""); }

 private:
  Ref<Object> stripe_;
  Ref<Label> statNameText_;
  Ref<Label> statAmountText_;
  Ref<Image> expBar_;
};

}  // namespace qm
