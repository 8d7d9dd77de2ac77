#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/core/sprite.h"
#include "engine/scene/component.h"
#include "frame/ui/row_pool.h"

namespace qm {

class Character;
class EquipmentMenuStat;
class Image;
class Label;

/// One skill in brief: its icon, its level and the way to the next.
class ShortformSkillLevelDisplay : public Component {
 public:
  void Bind(Binder& bind) override;
  void UpdateSkill(const Sprite& icon, std::string_view skillLevel, std::string_view skillExpLeft,
                   float expBarFillAmount, Color expBarColor);

 private:
  Ref<Image> skillIcon_;
  Ref<Label> skillLevelText_;
  Ref<Label> skillExpLeftText_;
  Ref<Image> expBar_;
};

/// A member's main stats and all their skills at a glance.
class AdventurerTooltip : public Component {
 public:
  void Bind(Binder& bind) override;
  void ShowAdventurer(const Character& member);

 private:
  void ShowStats(const Character& member);
  void ShowSkills(const Character& member);

  Ref<Label> adventurerNameText_;
  Ref<Image> adventurerRaceIcon_;
  RowPool<EquipmentMenuStat> adventurerStats_;
  RowPool<ShortformSkillLevelDisplay> adventurerSkills_;
  Color adventurerSkillExpBarColor_;
  Color topLevelBarColor_;
};

}  // namespace qm
