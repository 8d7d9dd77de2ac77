#pragma once

#include <vector>

#include "engine/core/sprite.h"
#include "engine/scene/component.h"

namespace qm {

class Image;
class Label;
class Widget;
struct MonsterInfo;

/// The second side of a monster's page: nine facts that open one by one, and last its size beside a party.
class NaturalHistory : public Component {
 public:
  void Bind(Binder& bind) override;
  void ShowMonster(const MonsterInfo& monster, int knowledgeLevel);

 private:
  void ShowSize(const MonsterInfo& monster, bool isKnown);

  std::vector<Ref<Label>> monsterExtraInfoStatsTexts_;
  Ref<Image> monsterExtraInfoMonsterSizeImage_;
  Ref<Widget> monsterFrame_;
  Ref<Object> monsterExtraInfoPartySizeImage_;
  Sprite monsterExtraInfoHiddenIcon_;
  float hiddenSide_ = 0;
  float monsterSide_ = 0;  ///< of the picture of a monster whose relative size is 0
};

}  // namespace qm
