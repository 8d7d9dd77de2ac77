#pragma once

#include "engine/scene/component.h"

namespace qm {

class GuildEmblemDisplay;
class Image;
class Label;

/// The guild at a glance: emblem, name, rank and the points to the next rank. The scene template is `<guildCard>`.
class GuildCard : public Component {
 public:
  void Bind(Binder& bind) override;
  void UpdateGuildCard();

 private:
  Ref<GuildEmblemDisplay> guildEmblemDisplay_;
  Ref<Label> guildNameText_;
  Ref<Label> guildRankText_;
  Ref<Object> guildExpBarMax_;
  Ref<Image> guildExpBar_;
  Ref<Label> guildExpCurrentText_;
};

}  // namespace qm
