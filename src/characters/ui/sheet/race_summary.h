#pragma once

#include <string_view>
#include <vector>

#include "engine/core/sprite.h"
#include "engine/scene/component.h"

namespace qm {

class Image;
class Label;
struct RaceInfo;

/// What a race is and brings: its story, its growth, its own ability and its two perks. The scene template is
/// `<raceSummary>`.
class RaceSummary : public Component {
 public:
  void Bind(Binder& bind) override;
  void ShowRaceInfo(const RaceInfo& race);

 private:
  void ShowFeature(int slot, Sprite icon, std::string_view name, std::string_view description);

  Ref<Image> raceInfoIcon_;
  Ref<Label> raceInfoDescription_;
  Ref<Label> raceInfoBonusStatsText_;
  /// The race's own ability, then its two perks.
  std::vector<Ref<Image>> raceInfoAbilityIcons_;
  std::vector<Ref<Label>> raceInfoAbilityDescriptions_;
  Ref<Image> raceInfoAbilitySkillIcon_;
};

}  // namespace qm
