#pragma once

#include "engine/scene/component.h"

namespace qm {

class Image;
class Label;
struct QuestInfo;

/// One line of the in-dungeon quest log: a monster, and how many of it have fallen. The template is `<questLogLine>`.
class QuestLogObjectivePanel : public Component {
 public:
  void Bind(Binder& bind) override;
  /// Takes a kill quest; null hides the line.
  void UpdateLog(const QuestInfo* quest);

 private:
  Ref<Image> objectiveIcon_;
  Ref<Image> objectiveBar_;
  Ref<Label> objectiveTitleText_;
  Ref<Label> objectiveProgressText_;
  const QuestInfo* currentQuest_ = nullptr;
};

}  // namespace qm
