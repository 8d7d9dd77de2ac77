#pragma once

#include <deque>
#include <vector>

#include "engine/core/sprite.h"
#include "engine/scene/component.h"
#include "frame/widgets/ambience.h"

namespace qm {

class Billboard;
class Mesh;
struct TownWeatherData;

// What keeps the town and the world map alive.

/// The town's moving things, the weather's effects among them.
class TownAmbience : public Ambience {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnWake() override;
  void ShowWeather(const TownWeatherData* weather);

  std::vector<Ref<Object>> weatherEffectObjects_;
};

/// Drifts the clouds over the home district, the market and the world map.
class TownSky : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  struct Sky {
    Ref<Mesh> renderer;
    /// In repeats of the texture a second.
    Vec2 scroll{0.05f};
  };

  void OnFrame() override;

  std::deque<Sky> skies_;
};

/// Shows its objects one after another, as the glints on water.
class WorldMapWater : public Component {
 public:
  void Bind(Binder& bind) override;
  void UpdateWater();

 private:
  void OnStart() override;
  void OnFrame() override;

  std::vector<Ref<Object>> waterList_;
  float animateTime_ = 1;
  bool variantTime_ = false;
  float timer_ = 0;
  size_t currentWater_ = 0;
};

/// A tree that takes one of several looks when it is first seen.
class WorldTreeObject : public Component {
 public:
  void Bind(Binder& bind) override;
  void RandomizeTree();

 private:
  void OnStart() override { RandomizeTree(); }

  std::vector<Sprite> treeMaterials_;
  Ref<Billboard> rend_;
};

}  // namespace qm
