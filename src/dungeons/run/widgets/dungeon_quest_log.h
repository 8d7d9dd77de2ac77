#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace qm {

class QuestLogObjectivePanel;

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
