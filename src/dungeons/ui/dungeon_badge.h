#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace qm {

class GuildEmblemDisplay;
class Image;
class Label;
struct DungeonInfo;

/// A dungeon's picture, name and mastery, wherever they are shown together. A scene may leave out any of the parts.
class DungeonBadge : public Component {
 public:
  void Bind(Binder& bind) override;
  void ShowDungeon(const DungeonInfo& dungeon);

 private:
  Ref<Image> dungeonIconImage_, backgroundImage_, masteryIcon_, masteryExpBar_;
  Ref<Label> dungeonNameText_, masteryLevelText_;
  Color risingColor_;
};

/// A dungeon on the world map, or in the list of expedition grounds. It shows once the way there is open.
class DungeonSelectButton : public DungeonBadge {
 public:
  const DungeonInfo* dungeonOnButton = nullptr;

  void Bind(Binder& bind) override;
  /// Null hides the button.
  void UpdateButton(const DungeonInfo* dungeon);
  void UpdateFeaturedItemIcons(bool displayFeaturedItems);
  void ButtonPress();

 private:
  Ref<Label> recommendedEpText_;
  Ref<GuildEmblemDisplay> guildEmblemDisplay_;
  Ref<Object> featuredItemsPanel_;
  std::vector<Ref<Image>> featuredItemImages_;
};

}  // namespace qm
