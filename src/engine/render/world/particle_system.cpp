/*
 * Simulates particles in two halves: Pass notes the time of a frame, and CatchUp later plays it in
 * short steps that launch, move and remove particles. What is still to be launched is kept as a
 * fractional debt, fed by the rate, the burst and Emit. Once nothing has been emitted for longer
 * than the longest life, Pass clears the effect and reports it as over.
 */
#include "engine/render/world/particle_system.h"

#include <algorithm>

#include "engine/render/art.h"
#include "engine/scene/binder.h"

namespace qm {
namespace {

constexpr std::size_t kMostParticles = 2000;
// Longer stretches are cut up: 0.25 seconds are played as 0.1, 0.1 and 0.05.
constexpr float kLongestParticleStep = 0.1f;

}  // namespace

void ParticleSystem::Bind(Binder& bind) {
  bind.Field("sprite", sprite_);
  bind.Field("additive", additive_);
  bind.Field("rate", rate_);
  bind.Field("duration", duration_);
  bind.Field("burst", burst_);
  bind.Field("prewarm", prewarm_);
  bind.Field("life", life_);
  bind.Field("speed", speed_);
  bind.Field("particleSize", size_);
  bind.Field("spin", spin_);
  bind.Field("direction", direction_);
  bind.Field("spread", spread_);
  bind.Field("gravity", gravity_);
  bind.Field("drag", drag_);
  bind.Field("endScale", endScale_);
  bind.Field("color", color_);
  bind.Field("endColor", endColor_);
  bind.Field("fade", fade_);
}

void ParticleSystem::Restart() {
  particles_.clear();
  emitting_ = rate_ > 0;
  age_ = quietFor_ = 0;
  // A prewarmed effect owes a whole longest life of time, so its first picture already shows it in
  // full flow.
  unplayed_ = prewarm_ ? life_.y : 0;
  owed_ = static_cast<float>(burst_);
}

bool ParticleSystem::Pass(float seconds) {
  // This is read before the update, so the pass that ends the effect still returns true and the
  // last particles get wiped from the picture.
  const bool wasAlive = quietFor_ <= life_.y;
  age_ += seconds;
  if (duration_ > 0 && age_ > duration_) emitting_ = false;
  quietFor_ = emitting_ ? 0 : quietFor_ + seconds;
  if (quietFor_ > life_.y) {
    particles_.clear();
    owed_ = unplayed_ = 0;
  } else {
    // Time beyond the longest life is dropped, since particles from before it would be dead by
    // now. With lives of up to 2 seconds, a minute unseen costs 2 seconds of play.
    unplayed_ = std::min(unplayed_ + seconds, life_.y);
  }
  return wasAlive && seconds > 0;
}

std::vector<Vec3> ParticleSystem::CatchUp(Vec3 center, Vec3 box, std::optional<float> ground) {
  std::vector<Vec3> landings;
  // The body runs at least once, even with no time noted, so that a burst shows at once.
  do {
    const float step = std::min(unplayed_, kLongestParticleStep);
    unplayed_ -= step;
    if (emitting_) owed_ += rate_ * step;
    // A rate of 25 over 0.1 seconds adds 2.5: two particles start and 0.5 is carried over. At the
    // limit the debt is still paid off, but launches nothing.
    for (; owed_ >= 1; --owed_) {
      if (particles_.size() < kMostParticles) particles_.push_back(Launch(center, box));
    }
    for (Particle& particle : particles_) Move(particle, step);
    std::erase_if(particles_, [&](const Particle& particle) {
      const bool landed = ground && particle.position.y <= *ground;
      // Landings are reported from the last step only; those in earlier steps of a long catch-up
      // are already past.
      if (landed && unplayed_ <= 0) landings.emplace_back(particle.position.x, *ground, particle.position.z);
      return landed || particle.age >= particle.life;
    });
  } while (unplayed_ > 0);
  return landings;
}

Vec2 ParticleSystem::Shape() const {
  // The floor of 1 avoids a division by zero. A sprite of 200 by 100 gives (1, 0.5).
  const Vec2 natural = glm::max(Art::Get().sprites.NaturalSize(sprite_), 1.0f);
  return natural / std::max(natural.x, natural.y);
}

float ParticleSystem::SizeOf(const Particle& particle) const {
  return particle.size * Lerp(1, endScale_, particle.age / particle.life);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
  const float share = particle.age / particle.life;
  Color color = Lerp(color_, endColor_.value_or(color_), share);
  // The strict comparison also keeps a fade of 0 from being divided by. With a fade of 0.1, a
  // share of 0.05 gives half the opacity.
  if (share < fade_.x) color.a *= share / fade_.x;
  if (1 - share < fade_.y) color.a *= (1 - share) / fade_.y;
  return color;
}

float ParticleSystem::Between(Vec2 range) { return Lerp(range.x, range.y, std::generate_canonical<float, 24>(dice_)); }

ParticleSystem::Particle ParticleSystem::Launch(Vec3 center, Vec3 box) {
  const Vec2 half(-0.5f, 0.5f);
  const Vec3 ahead = direction_ == Vec3(0) ? up_ : glm::normalize(direction_);
  const bool isFlat = up_.y < 0;
  // The cross product vanishes when the particle flies along z, so x stands in there.
  const Vec3 side = std::abs(ahead.z) > 0.99f ? Vec3(1, 0, 0) : glm::normalize(glm::cross(ahead, Vec3(0, 0, 1)));
  // If up points to negative y, the tilt stays on one line to either side; otherwise it is turned
  // at random about the direction, which makes a cone.
  const Vec3 astray = isFlat ? side : glm::angleAxis(glm::radians(Between({0, 360})), ahead) * side;
  const float off = glm::radians(Between({-spread_, spread_}));

  Particle particle;
  particle.position = center + box * Vec3(Between(half), Between(half), Between(half));
  particle.velocity = (ahead * std::cos(off) + astray * std::sin(off)) * Between(speed_);
  // The age is divided by the life, so the life must not be 0.
  particle.life = std::max(Between(life_), 0.01f);
  particle.size = Between(size_);
  particle.spin = Between(spin_);
  particle.angle = spin_ == Vec2(0) ? 0 : Between({0, 360});
  return particle;
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
  // Dividing slows a particle without ever turning it round: a drag of 5 over 0.1 seconds leaves
  // two thirds of the speed.
  particle.velocity = (particle.velocity - up_ * gravity_ * seconds) / (1 + drag_ * seconds);
  particle.position += particle.velocity * seconds;
  particle.angle += particle.spin * seconds;
  particle.age += seconds;
}

}  // namespace qm
