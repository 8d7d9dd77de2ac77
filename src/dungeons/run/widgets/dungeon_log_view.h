/*
 * Declares the run log widget, whose scroll lock and size are public state that other code can
 * read and set. The buttons act through the public methods, while the scene parts and the timer
 * stay private.
 */
#pragma once

#include "dungeons/run/dungeon_log_entry.h"
#include "engine/scene/component.h"

namespace qm {

class Image;
class Label;
class ScrollView;

/// The run log on the in-dungeon screen. It follows the newest line until the player scrolls away from it.
class DungeonLogView : public Component {
 public:
  bool dungeonLogLockedToBottom = true;
  bool isSmall = false;

  void Bind(Binder& bind) override;

  void UpdateDungeonLog();
  void ButtonDungeonLogEnable();
  void ButtonDungeonLogToTop();
  void ButtonDungeonLogScrollRect();
  void ButtonDungeonLogToBottom();
  void ButtonDungeonLogSize();
  // Fixes the entry type to StatusEffect and leaves the work to the base method, which takes the
  // type as a parameter.
  void ButtonDungeonLogToggleStatusEffectFilter() {
    BaseButtonDungeonLogToggleStatusEffectFilter(DungeonLogEntryType::StatusEffect);
  }
  void BaseButtonDungeonLogToggleStatusEffectFilter(DungeonLogEntryType type);

 private:
  void OnFrame() override;

  Ref<Image> dungeonLogPanel_;
  Ref<ScrollView> dungeonLogScrollRect_;
  Ref<Label> dungeonLogText_;
  Ref<Image> dungeonLogButtonImage_;
  Ref<Image> dungeonLogToBottomButtonImage_;
  Ref<Image> dungeonLogStatusEffectButtonImage_;
  float largeHeight_ = 0;
  float smallHeight_ = 0;
  float dungeonLogTimer_ = 0;
};

}  // namespace qm
