/*
 * Emits, moves and retires the particles of one component. onCreate joins the scene's
 * ParticleSimulation, whose frame call drives simulate(); play() fires the burst and resets the
 * emission clock that simulate() then runs on. Burst and continuous emission both go through
 * emit(), which enforces maxParticles.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/render/particle_simulation.h"

namespace zd {

void ParticleSystem::onCreate() {
  scene().system<ParticleSimulation>().add(*this);
  if (playOnAwake) play(false);
}

void ParticleSystem::onDisable() {
  emitting_ = false;
  particles_.clear();
}

void ParticleSystem::play(bool withChildren) {
  if (withChildren) {
    // Passing false makes each system start only itself; otherwise nested systems would be
    // restarted once per ancestor.
    for (ParticleSystem* p : entity().getComponentsInChildren<ParticleSystem>(true)) p->play(false);
    return;
  }
  emitting_ = true;
  emitTime_ = 0.0f;
  owed_ = 0.0f;
  emit(burst);
}

void ParticleSystem::stop(bool withChildren) {
  if (withChildren) {
    for (ParticleSystem* p : entity().getComponentsInChildren<ParticleSystem>(true)) p->stop(false);
    return;
  }
  emitting_ = false;
}

void ParticleSystem::simulate(float dt) {
  // Existing particles move and expire before new ones are emitted, so a new one starts at the
  // origin with age 0 and expired ones free room under maxParticles.
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!emitting_) return;
  // Only the part of the frame inside `duration` counts: with duration 1, emitTime_ 0.9 and dt
  // 0.25, 0.1 seconds emit.
  const float emitFor = looping ? dt : std::max(0.0f, std::min(dt, duration - emitTime_));
  emitTime_ += dt;
  owed_ += rate * emitFor;
  // The fraction carries over: at 0.6 owed per frame, the first emits none, the second reaches
  // 1.2, emits one and keeps 0.2.
  const int whole = static_cast<int>(owed_);
  owed_ -= static_cast<float>(whole);
  emit(whole);
  if (!looping && emitTime_ >= duration) emitting_ = false;
}

void ParticleSystem::emit(int count) {
  const Transform& t = entity().transform();
  const glm::vec3 origin = t.position();
  const glm::vec3 up = t.up();
  // Crosses with whichever world axis is not nearly parallel to `up`, since a near-zero cross
  // product cannot be normalised.
  const glm::vec3 side = std::abs(up.y) < 0.9f ? glm::normalize(glm::cross(up, glm::vec3(0, 1, 0)))
                                                : glm::normalize(glm::cross(up, glm::vec3(1, 0, 0)));
  const glm::vec3 side2 = glm::cross(up, side);
  const float spread = glm::radians(std::clamp(spreadAngle, 0.0f, 180.0f));
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    // Uniform over the spherical cap within `spread` of the up axis.
    const float cosTheta = 1.0f - nextRandom() * (1.0f - std::cos(spread));
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = glm::two_pi<float>() * nextRandom();
    const glm::vec3 dir = up * cosTheta + (side * std::cos(phi) + side2 * std::sin(phi)) * sinTheta;
    particles_.push_back({origin, dir * startSpeed, 0.0f, std::max(lifetime, 1e-3f)});
  }
}

float ParticleSystem::nextRandom() {
  // xorshift32: cheap, and private to this system.
  random_ ^= random_ << 13;
  random_ ^= random_ >> 17;
  random_ ^= random_ << 5;
  // The top 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24);
}

glm::vec4 ParticleSystem::colourAt(float lifeFraction) const {
  return glm::mix(startColor, endColor, std::clamp(lifeFraction, 0.0f, 1.0f));
}

float ParticleSystem::sizeAt(float lifeFraction) const {
  return startSize + (endSize - startSize) * std::clamp(lifeFraction, 0.0f, 1.0f);
}

}  // namespace zd
