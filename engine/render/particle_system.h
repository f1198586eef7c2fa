#pragma once
// ParticleSystem: camera-facing particles emitted from its entity's world position. play()
// emits the burst at once and then `rate` particles a second for `duration` seconds (for ever
// when looping); each particle flies at `startSpeed` in a cone around the entity's up axis, falls
// with `gravity`, and fades from the start to the end colour and size over its lifetime.
// Particles live in world space: moving the entity does not drag the live ones.
//
// The scene's ParticleSimulation advances every playing system once per frame after the
// components (so headless runs simulate them exactly as windowed ones do); the renderer only reads
// particles().

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace zd {

struct Particle {
  glm::vec3 position;  // world
  glm::vec3 velocity;  // metres per second
  float age = 0.0f;    // seconds
  float lifetime = 1.0f;
};

class ParticleSystem : public Component {
 public:
  bool playOnAwake = false;
  bool looping = false;
  float duration = 1.0f;   // seconds of continuous emission per play
  float rate = 0.0f;       // particles per second while emitting
  int burst = 0;           // particles emitted at once when play starts
  float lifetime = 1.0f;   // seconds
  float startSpeed = 3.0f; // metres per second
  float spreadAngle = 25.0f;  // degrees from the up axis
  float gravity = 0.0f;    // metres per second squared, downwards
  float startSize = 0.3f;  // metres
  float endSize = 0.1f;
  glm::vec4 startColor{1.0f, 0.8f, 0.3f, 1.0f};
  glm::vec4 endColor{1.0f, 0.2f, 0.0f, 0.0f};
  int maxParticles = 500;

  void fields(FieldVisitor& v) override {
    field(v, "playOnAwake", playOnAwake);
    field(v, "looping", looping);
    field(v, "duration", duration);
    field(v, "rate", rate);
    field(v, "burst", burst);
    field(v, "lifetime", lifetime);
    field(v, "startSpeed", startSpeed);
    field(v, "spreadAngle", spreadAngle);
    field(v, "gravity", gravity);
    field(v, "startSize", startSize);
    field(v, "endSize", endSize);
    field(v, "startColor", startColor);
    field(v, "endColor", endColor);
    field(v, "maxParticles", maxParticles);
  }

  void onCreate() override;
  void onDisable() override;

  // Starts emitting (again, from the burst) here and, with `withChildren`, in every particle
  // system below this entity.
  void play(bool withChildren = true);
  // Stops emitting here and below; live particles finish their lives.
  void stop(bool withChildren = true);
  void Play() { play(true); }
  void Stop() { stop(true); }
  bool isEmitting() const { return emitting_; }
  // Emitting, or particles still alive.
  bool isAlive() const { return emitting_ || !particles_.empty(); }

  // Advances emission and every particle by `dt` seconds; called by the simulation.
  void simulate(float dt);
  const std::vector<Particle>& particles() const { return particles_; }
  // Life fraction 0..1 of a particle and the colour and size it has there.
  glm::vec4 colourAt(float lifeFraction) const;
  float sizeAt(float lifeFraction) const;

 private:
  void emit(int count);
  float nextRandom();  // 0..1, from the system's own sequence so effects never shift game randomness

  std::vector<Particle> particles_;
  bool emitting_ = false;
  float emitTime_ = 0.0f;  // seconds since play
  float owed_ = 0.0f;      // fractional particles owed to the rate
  std::uint32_t random_ = 0x2545f491u;
};

}  // namespace zd
