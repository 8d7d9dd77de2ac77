#pragma once

#include "engine/scene/component.h"

namespace qm {

class Mesh;

// One-job components that give scenery motion and variety.

/// Slides the texture of its object's mesh, as water flows.
class ScrollTexture : public Component {
 public:
  /// In repeats of the texture a second.
  Vec2 Scroll{0.05f};
  Vec2 Offset{0};

  void Bind(Binder& bind) override;

 private:
  void OnFrame() override;

  Ref<Mesh> mesh_;
};

/// Turns its object to face one of the four compass points.
class RandomY : public Component {
 private:
  void OnStart() override;
};

class RotateSelf : public Component {
 public:
  /// Degrees a frame, about the object's own axes.
  Vec3 rotateSpeed{0};

  void Bind(Binder& bind) override;

 private:
  void OnFrame() override;
};

class ObjectAppearChance : public Component {
 public:
  float appearChance = 0.5f;

  void Bind(Binder& bind) override;

 private:
  void OnStart() override;
};

}  // namespace qm
