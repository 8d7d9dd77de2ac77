/// Small things that make one hall differ from the next. None of them affects the run.
#pragma once

#include <string>
#include <vector>

#include "engine/core/sprite.h"
#include "engine/scene/component.h"
#include "frame/audio/sound.h"

namespace qm {

class Animator;
class Billboard;
class Mesh;
class Trigger;

/// A decoration that is there only some of the times that its piece is shown.
class DungeonObject : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnShown() override;

  float appearChance_ = 1;
  Ref<Object> meshRenderer_;
};

/// A loose block in one of the style's materials, sunk and turned at random.
class RandomDungeonTilesetObject : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnStart() override;

  Ref<Mesh> objectRenderer_;
  int materialNumberToUse_ = 0;
  float appearChance_ = 0.25f;
  float randomYRange_ = 0.2f;
  bool randomRotation_ = true;
};

/// One of several pictures on a wall, or half the time none.
class RandomWallDetail : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnStart() override;

  Ref<Billboard> rend_;
  std::vector<Sprite> sprites_;
  bool alwaysShow_ = false;
};

/// One of several objects on a wall, or half the time none.
class RandomWallDetailWithExtras : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnStart() override;

  std::vector<Ref<Object>> details_;
};

/// Turns a group of cut-outs, as one, to face the party.
class DungeonFloorObject : public Component {
 private:
  void OnFrame() override;
};

/// Gives each crystal its own pace of glowing.
class CrystalCaveCrystal : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnStart() override;

  Ref<Animator> crystalAnimator_;
};

/// A gate that rises as the party comes near, and is heard to fall behind it.
class DungeonFacilityDoor : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnWake() override;
  void OnFrame() override;

  Ref<Animator> doorAnimator_;
  Ref<Trigger> trigger_;
  Ref<Trigger> passingParty_;
  std::string openingSoundID_;
};

/// Says what the party's steps sound like from here on.
class DungeonStepSoundSetter : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnWake() override;

  Ref<Trigger> trigger_;
  StepSoundType stepSoundType_ = StepSoundType::Default;
};

}  // namespace qm
