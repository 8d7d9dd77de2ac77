#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace qm {

class Image;
class Label;

enum class ImportantDungeonMessageType {
  BattleEncounter,
  BattleEncounterAdvantage,
  BattleEncounterAmbushed,
  BossEncounter,
  BattleEncounterWon,
  BattleEncounterLost,
  FountainHeal,
  Shrine,
  InvisibleEvent,
  LockedEventNoTools,
  LockedEventHasTools,
  LockedEventUnlockSuccess,
  LockedEventUnlockFail,
  TrapSprung,
  TrapDisarming,
  TrapDisarmed,
  PartyWipedOut,
  TrapDidNotSpring,
  MimicEncounter,
  AbyssCheckpoint,
  RevealAllHiddenEventsOnFloor,
  GodShrine,
  UtilitiesRestocked,
};

/// The timed banner that paces a run. It announces a step, and sets that step going when its time is up. A new message
/// replaces the one that shows, whose step then never runs.
class DungeoningImportantMessagePanel : public Component {
 public:
  ImportantDungeonMessageType currentMessageType = ImportantDungeonMessageType::BattleEncounter;
  float timer = 0;
  float timerBarMax = 0;

  void Bind(Binder& bind) override;

  void DisplayImportantMessage(ImportantDungeonMessageType messageType, int extraNumber = 0);
  bool IsShowing(ImportantDungeonMessageType type) const { return IsActive() && currentMessageType == type; }
  /// The party has fallen, in battle or out of it.
  bool IsShowingDefeat() const;

 private:
  void OnFrame() override;

  void ApplyColors();
  void ApplySideEffects() const;
  void RunStep() const;

  Ref<Label> importantMessageText_;
  Ref<Image> importantMessageBackground_;
  Ref<Object> timerBar_;
  Ref<Image> timerBarImage_;
  Color plainColor_, goodColor_, badColor_, checkpointColor_;
};

}  // namespace qm
