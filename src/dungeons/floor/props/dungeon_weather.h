/// The skies, stars, storms and rain of dungeons that lie open.
#pragma once

#include <vector>

#include "engine/core/sprite.h"
#include "engine/render/roster.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace qm {

class Animator;
class Billboard;
class Emitter;
class Mesh;

/// Strikes every few seconds. Each strike lights the floor white, and the light then dies away altogether.
class DungeonLightningController : public Component {
 public:
  void EnableLightning();
  void DisableLightning();
  void Boom();

 private:
  void OnFrame() override;

  float timer_ = 5;
  float flashElapsedTimer_ = 0;
  bool flashed_ = false;
};

/// Something that lights up when lightning strikes.
class DungeonLightningFlash : public Component, public Roster<DungeonLightningFlash> {
 public:
  void Bind(Binder& bind) override;

  static void FlashAll();
  void FlashLightning();

 private:
  Ref<Animator> animator_;
};

/// Keeps its object above or below the party, so that it seems infinitely far away.
class DungeonSpaceBackground : public Component {
 protected:
  void OnLateFrame() override;
};

/// Two layers of drifting cloud.
class DungeonSky : public DungeonSpaceBackground {
 public:
  /// In repeats of the texture a second.
  Vec2 Scroll{0.05f};
  Vec2 Offset{0};

  void Bind(Binder& bind) override;

 private:
  void OnFrame() override;

  Ref<Mesh> skyRenderer_;
  Ref<Mesh> skyRenderer2_;
};

/// Strews stars through a box around itself.
class SpaceStarGenerator : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnStart() override;

  std::vector<Template> starObjects_;
  int amoutToGenerate_ = 0;
  Vec3 generationRange_{0};
};

/// The ring that a raindrop leaves on the ground.
class RainSplash : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetSplash(Vec3 position);

 private:
  void OnFrame() override;

  Ref<Billboard> splashRenderer_;
  Sprite material1_, material2_;
  float activeTime_ = 0.2f;
  float activeTimer_ = 0;
};

/// Rain that splashes where it lands, reusing its oldest splash each time.
class ParticleRain : public Component {
 public:
  void Bind(Binder& bind) override;
  void MakeASplash(Vec3 intersection);

 private:
  void OnWake() override;

  Ref<Emitter> particle_;
  std::vector<Ref<RainSplash>> rainSplashes_;
  int currentRainSplash_ = 0;
};

}  // namespace qm
