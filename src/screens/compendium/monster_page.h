#pragma once

#include <vector>

#include "engine/core/sprite.h"
#include "engine/scene/component.h"

namespace qm {

class AbilityViewButton;
class Image;
class Label;
class MonsterSummary;
struct MonsterInfo;

enum class BeastiaryMonsterState { DefaultInfo = 0, ExtraInfo = 1 };

/// All that the guild knows of one kind of monster, on two sides: how it fights, and a second side of its owner's. The
/// compendium writes the monster's natural history there; the description panel's says how the guild learns.
class MonsterPage : public Component {
 public:
  BeastiaryMonsterState monsterState = BeastiaryMonsterState::DefaultInfo;

  void Bind(Binder& bind) override;

  /// Stays on the side that `monsterState` names.
  void ViewMonsterInfo(const MonsterInfo& monster);
  void TurnPage();

 private:
  void ShowLocation(const MonsterInfo& monster, int knowledgeLevel);
  void ShowAbilities(const MonsterInfo& monster, int knowledgeLevel);
  void ShowSide();

  Ref<MonsterSummary> summary_;
  Ref<Image> monsterLocationIconImage_;
  Ref<Label> monsterLocationInfoText_;
  std::vector<Ref<AbilityViewButton>> monsterAbilityButtons_;
  Ref<Object> beastiaryMonsterDefaultInfo_;
  Ref<Object> beastiaryMonsterExtraInfo_;
  Ref<Label> monsterPageButtonText_;
  Sprite questionMarkSprite_;
  bool allowTooltips_ = false;
};

}  // namespace qm
