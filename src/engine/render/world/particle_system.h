#pragma once

#include <optional>
#include <random>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/sprite.h"

namespace qm {

class Binder;

/// The motion of an effect's particles, in the world or in the interface. Time is only noted as it passes and is
/// played out when the effect is drawn, so an unseen effect costs nothing. It has a generator of its own: what is
/// drawn never shifts the game's dice.
class ParticleSystem {
 public:
  struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    float age = 0;
    float life = 1;
    float size = 1;
    float angle = 0;
    float spin = 0;
  };

  /// `up` is the way particles fly unless the scene says otherwise; gravity pulls against it.
  explicit ParticleSystem(Vec3 up) : up_(up), direction_(up) {}

  void Bind(Binder& bind);

  /// Clears the particles, fires the burst and begins to emit.
  void Restart();
  /// Emits no more; those in the air live on.
  void Stop() { emitting_ = false; }
  void Emit(int count) {
    owed_ += static_cast<float>(count);
    quietFor_ = 0;
  }
  void SetColor(const Color& color) { color_ = color; }

  /// Notes time passing. False once there is nothing left to draw.
  bool Pass(float seconds);
  /// Plays out the time noted, starting new particles anywhere in the box. Returns where particles met `ground`.
  std::vector<Vec3> CatchUp(Vec3 center, Vec3 box, std::optional<float> ground = std::nullopt);

  const std::vector<Particle>& Living() const { return particles_; }
  Sprite GetSprite() const { return sprite_; }
  bool IsAdditive() const { return additive_; }
  /// The sprite's proportions, with the longer side 1.
  Vec2 Shape() const;
  float LargestSize() const { return size_.y * std::max(1.0f, endScale_); }
  float SizeOf(const Particle& particle) const;
  Color ColorOf(const Particle& particle) const;

 private:
  float Between(Vec2 range);
  Particle Launch(Vec3 center, Vec3 box);
  void Move(Particle& particle, float seconds) const;

  Vec3 up_;
  Sprite sprite_;
  bool additive_ = false;
  /// Particles a second, for `duration_` seconds or, if that is 0, for ever.
  float rate_ = 0;
  float duration_ = 0;
  int burst_ = 0;
  /// Starts as if it had been running for a while, as rain should.
  bool prewarm_ = false;
  // Each is drawn for a particle from its least to its most.
  Vec2 life_{1};
  Vec2 speed_{0};
  Vec2 size_{1};
  Vec2 spin_{0};
  Vec3 direction_;
  /// Degrees off the direction; 180 is every way.
  float spread_ = 0;
  float gravity_ = 0;
  /// The rate at which speed dies away, per second.
  float drag_ = 0;
  float endScale_ = 1;
  Color color_ = Color::White();
  std::optional<Color> endColor_;
  /// The shares of its life over which a particle fades in and out.
  Vec2 fade_{0.1f, 0.4f};

  std::minstd_rand dice_{std::random_device{}()};
  std::vector<Particle> particles_;
  bool emitting_ = false;
  float age_ = 0;
  float unplayed_ = 0;
  float quietFor_ = 0;
  float owed_ = 0;
};

}  // namespace qm
