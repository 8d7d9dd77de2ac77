#pragma once

#include <vector>

#include "engine/core/color.h"
#include "frame/singleton.h"

namespace qm {

class Button;
class Image;

enum class TimeOfDay { Day, Night };

/// What lives on the world map: the guild's caravan, and the light, which sinks at night while lanterns are lit.
class WorldMapManager : public Singleton<WorldMapManager> {
 public:
  void Bind(Binder& bind) override;

  void ActivateAllLocationButtons(bool activate);
  /// The caravan draws up to the west of the landmark.
  void ChangeLocationOfWorldMapCaravan(Object& newLocation);
  void TurnOffWorldMapCaravan();
  /// The light follows over the next ten seconds, then stays where it got to, so a map at rest is not redrawn.
  void ChangeToTimeOfDay(TimeOfDay timeOfDay);

 private:
  void OnStart() override;
  void OnFrame() override;
  void ShowLight();

  std::vector<Ref<Button>> locationButtons_;
  Ref<Object> caravan_;
  std::vector<Ref<Image>> litGround_;
  std::vector<Color> dayColors_;  // of each of those
  std::vector<Ref<Object>> lanterns_;
  Color darkColor_;  // the ground's tint with no light at all
  TimeOfDay currentTimeOfDay_ = TimeOfDay::Day;
  float canChangeSkyColorTimer_ = 0;
  float currentLight_ = 1;
};

}  // namespace qm
