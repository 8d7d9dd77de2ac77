#pragma once

#include "engine/scene/component.h"

namespace qm {

class Animator;
class GuildEmblemDisplay;
class Label;

/// The few seconds of celebration when the guild rises in rank, during which menus take no input.
class GuildRankUpScreen : public Component {
 public:
  void Bind(Binder& bind) override;
  void StartScreen();
  void EndScreen() { Hide(); }

 private:
  /// However it goes, with its screen or by itself, input comes back.
  void OnHidden() override;

  Ref<GuildEmblemDisplay> guildEmblemDisplay_;
  Ref<Animator> animator_;
  Ref<Label> rankText_;
  Ref<Label> upgradeUnlocksText_;
};

}  // namespace qm
