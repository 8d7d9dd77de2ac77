#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace qm {

class Image;
class Label;
struct QuestInfo;

/// How far the guild has come with the quest to defeat one monster.
class QuestLogObjectivePanel : public Component {
 public:
  void Bind(Binder& bind) override;
  /// Hides the line when there is no quest.
  void UpdateLog(const QuestInfo* quest);

 private:
  Ref<Image> objectiveIcon_;
  Ref<Image> objectiveBar_;
  Ref<Label> objectiveTitleText_;
  Ref<Label> objectiveProgressText_;
  Color underWayColor_, reachedColor_;
  const QuestInfo* currentquest_ = nullptr;
};

/// The quests that ask for monsters of the dungeon that the party is in.
class DungeonQuestLog : public Component {
 public:
  void Bind(Binder& bind) override;
  /// Returns how many there are.
  int Refresh();

 private:
  std::vector<Ref<QuestLogObjectivePanel>> questLogObjectives_;
  Ref<Object> noQuests_;
};

}  // namespace qm
