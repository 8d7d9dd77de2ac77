#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace qm {

class Character;
class Image;
class Label;
struct MonsterInfo;
struct MonsterKnowledge;

/// A monster's name, picture, defeats and stats, as far as the guild knows them. It is the whole of a monster's
/// tooltip, and the heart of its page.
class MonsterSummary : public Component {
 public:
  void Bind(Binder& bind) override;

  /// The stats are those of `specimen`, or of an ordinary monster of the kind when it is null.
  void ShowMonster(const MonsterInfo& monster, const Character* specimen);

 private:
  void ShowDefeats(const MonsterKnowledge& known);
  void ShowGuildBonus(const MonsterInfo& monster, const MonsterKnowledge& known);
  void ShowStats(const Character& specimen, int knowledgeLevel);

  Ref<Label> monsterNameText_;
  Ref<Image> monsterImageIcon_;
  Ref<Label> monstersDefeatedText_;
  Ref<Label> monsterDefeatedUpgradeText_;
  Ref<Image> monsterDefeatedAmountBar_;
  std::vector<Ref<Image>> monsterDefeatThresholdPips_;
  std::vector<Ref<Label>> monsterStatNameTexts_;
  std::vector<Ref<Label>> monsterStatNumberTexts_;
  Color unlitPipColor_;
  /// The picture's tint while no monster of the kind has fallen. Without one, as in the tooltip, the picture keeps the
  /// tint that the scene gives it: the kind stands on screen in its first battle, so there is no secret to keep.
  std::optional<Color> unmetTint_;
  bool bonusOnOneLine_ = false;
};

}  // namespace qm
