/*
 * Moves the scenery of the town and the world map. Weather effects follow the town manager's
 * weatherShown signal, while sky textures and water objects advance with frame time. Trees pick a
 * random sprite when they start, and again on each RandomizeTree.
 */
#include "guild/town/ui/town_ambience.h"

#include "engine/core/time.h"
#include "engine/render/world/billboard.h"
#include "engine/render/world/mesh.h"
#include "engine/scene/binder.h"
#include "frame/extensions.h"
#include "guild/town/town_manager.h"
#include "guild/town/town_weather_data.h"

namespace qm {

void TownAmbience::Bind(Binder& bind) {
  Ambience::Bind(bind);
  bind.Field("weatherEffectObjects", weatherEffectObjects_);
}

void TownAmbience::OnWake() { TownManager::Instance->weatherShown.Connect(*this, &TownAmbience::ShowWeather); }

void TownAmbience::ShowWeather(const TownWeatherData* weather) {
  // Effects are matched by object name, so a scene object must carry the name listed in the
  // weather data. Null weather switches them all off.
  for (const Ref<Object>& effect : weatherEffectObjects_) {
    effect->SetActive(weather && Contains(weather->weatherEffectObjects, effect->Name()));
  }
}

void TownSky::Bind(Binder& bind) {
  bind.Each("sky", [this](Binder& element) {
    Sky& sky = skies_.emplace_back();
    element.Field("renderer", sky.renderer);
    element.Field("scroll", sky.scroll);
  });
}

void TownSky::OnFrame() {
  for (const Sky& sky : skies_) {
    Vec2& offset = sky.renderer->MaterialAt(0).offset;
    // Keeping the fraction holds the offset below 1: 0.98 plus a step of 0.05 becomes 0.03, the
    // same picture on a repeating texture.
    offset = glm::fract(offset + sky.scroll * Time::Delta());
  }
}

void WorldMapWater::Bind(Binder& bind) {
  bind.Field("waterList", waterList_);
  bind.Field("animateTime", animateTime_);
  bind.Field("variantTime", variantTime_);
}

void WorldMapWater::OnStart() {
  if (variantTime_) animateTime_ *= Random::Range(0.8f, 1.2f);
  UpdateWater();
}

void WorldMapWater::OnFrame() {
  timer_ += Time::Delta();
  if (timer_ <= animateTime_) return;
  timer_ = 0;
  UpdateWater();
}

void WorldMapWater::UpdateWater() {
  // Advances before showing, so the call from OnStart shows index 1 first in a list of three.
  currentWater_ = (currentWater_ + 1) % waterList_.size();
  for (size_t frame = 0; frame < waterList_.size(); ++frame) waterList_[frame]->SetActive(frame == currentWater_);
}

void WorldTreeObject::Bind(Binder& bind) {
  bind.Field("treeMaterials", treeMaterials_);
  bind.Own(rend_);
}

void WorldTreeObject::RandomizeTree() { rend_->SetSprite(Extensions::GetRandomItem(treeMaterials_)); }

}  // namespace qm
