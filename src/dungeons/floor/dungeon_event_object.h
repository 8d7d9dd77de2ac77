#pragma once

#include "engine/scene/component.h"

namespace qm {

class Billboard;
struct DungeonEvent;

/// The marker of one event on a floor. It may be hidden, so that the party has to notice it, and it may be locked;
/// once used it fades away.
class DungeonEventObject : public Component {
 public:
  /// How far off the party stops, which leaves the marker in full view.
  float reach = 1;

  bool eventTriggered = false;           // used, and never touched again
  bool triggeredInvisibleEvent = false;  // found, and appearing
  bool invisibleEventFinished = false;
  bool invisibleEvent = false;
  bool lockedEvent = false;
  float eventEffectBonus = 0;

  void Bind(Binder& bind) override;

  void InitializeEventObject(const DungeonEvent& event);
  /// The walking party has come within reach.
  void Touch();
  /// One try by the party to notice it.
  bool RollToFind() const;
  /// Takes the next step: appearing, the lock, or the event itself.
  void TriggerEvent();
  /// Shows a hidden marker at once, without starting its event.
  void ForceRevealHiddenEvent();
  void FadeDungeonEvent(bool useTriggeredSprite);

  void AddExtraChestItems(int amount) { extraChestItems_ += amount; }
  int GetExtraChestItems() const { return extraChestItems_; }
  bool IsAnInvisibleEvent() const { return invisibleEvent; }
  const DungeonEvent& GetDungeonEvent() const { return *dungeonEvent_; }

 private:
  void OnFrame() override;

  void RewardDiscovery();
  void Appear();
  void Fade();
  void SetWidth(float share);
  void SetGlow(float glow);

  const DungeonEvent* dungeonEvent_ = nullptr;
  Ref<Object> figure_;
  Ref<Billboard> eventImageRenderer_;
  Ref<Object> invisibleSparkleParticle_;
  int extraChestItems_ = 0;
  float transparencyTimer_ = 1;
  float invisibleTransparencyTimer_ = 0;
  float invisibleEmissionTransparencyTimer_ = 1;
  float secondsSinceUse_ = 0;
};

}  // namespace qm
