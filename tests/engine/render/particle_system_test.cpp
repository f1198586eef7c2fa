/*
 * Runs particle systems through whole lives in simulated time and checks counts, ages and motion.
 * A call to play() emits the burst at once; later frames add particles at the set rate, move and
 * age them, and drop those past their lifetime. ParticleSimulation, a system of the scene, lists
 * the visible particle systems. Expected counts follow from rate times time, with a tolerance of
 * one where a frame boundary may fall either way.
 */
#include <gtest/gtest.h>

#include "engine/render/particle_simulation.h"
#include "engine/render/particle_system.h"
#include "tests/engine/render/render_fixture.h"

namespace zd::test {
namespace {

class ParticleTest : public RenderTest {
 protected:
  // Starts from a system that emits nothing and whose particles outlast the tests' run times, so
  // each test turns on only what it measures.
  ParticleSystem& addSystem(Entity& e) {
    auto& p = e.addComponent<ParticleSystem>();
    p.lifetime = 100.0f;
    p.rate = 0.0f;
    p.burst = 0;
    return p;
  }
};

TEST_F(ParticleTest, BurstEmitsAtOnceFromTheEntityAndRateSpreadsOverTheDuration) {
  Entity& e = newScene().createEntity("Sparks");
  e.transform().localPosition = {2, 3, 4};
  ParticleSystem& p = addSystem(e);
  p.burst = 12;
  p.rate = 30.0f;
  p.duration = 1.0f;
  p.play();
  ASSERT_EQ(p.particles().size(), 12u);
  // No frame has run since play(), so the positions are still exactly the spawn point.
  for (const Particle& q : p.particles()) EXPECT_EQ(q.position, glm::vec3(2, 3, 4));
  runSeconds(0.5);
  EXPECT_NEAR(static_cast<int>(p.particles().size()), 12 + 15, 1);
  runSeconds(2.0);  // emission ends after its duration
  // Rate 30 over a duration of 1 second adds 30 to the burst of 12; the long lifetime means none
  // has expired.
  EXPECT_EQ(p.particles().size(), 12u + 30u);
  EXPECT_FALSE(p.isEmitting());
}

TEST_F(ParticleTest, LoopingKeepsEmittingAndStopLetsTheLiveOnesFinish) {
  Entity& e = newScene().createEntity("Smoke");
  ParticleSystem& p = addSystem(e);
  p.looping = true;
  p.rate = 10.0f;
  p.duration = 0.5f;
  p.lifetime = 1.0f;
  p.play();
  runSeconds(3.0);
  EXPECT_TRUE(p.isEmitting());
  EXPECT_NEAR(static_cast<int>(p.particles().size()), 10, 1);  // a second's worth alive
  p.stop();
  runSeconds(0.5);
  EXPECT_FALSE(p.particles().empty());
  // 1.1 seconds after stop() even the youngest particle has passed its lifetime of 1 second.
  runSeconds(0.6);
  EXPECT_TRUE(p.particles().empty());
  EXPECT_FALSE(p.isAlive());
}

TEST_F(ParticleTest, ParticlesAgeMoveAndFallOverTheirLife) {
  Entity& e = newScene().createEntity("Fountain");
  ParticleSystem& p = addSystem(e);
  p.burst = 50;
  p.lifetime = 2.0f;
  p.startSpeed = 4.0f;
  p.spreadAngle = 30.0f;
  p.gravity = 10.0f;
  p.play();
  runSeconds(0.25);
  for (const Particle& q : p.particles()) {
    EXPECT_NEAR(q.age, 0.25f, 1e-3f);
    EXPECT_GT(q.position.y, 0.0f);
    // Gravity narrows the margin: at 4 units a second and 30 degrees off vertical, a particle is
    // 0.5 out after 0.25 seconds and about 0.87 - 0.31 = 0.55 up.
    EXPECT_LT(glm::length(glm::vec2(q.position.x, q.position.z)), q.position.y);  // inside the 30 degree cone
  }
  runSeconds(1.0);
  // After 1.25 seconds gravity has taken 12.5 off an upward speed of at most 4.
  for (const Particle& q : p.particles()) EXPECT_LT(q.velocity.y, 0.0f);  // falling by now
  runSeconds(1.0);
  EXPECT_TRUE(p.particles().empty());
}

TEST_F(ParticleTest, ColourAndSizeBlendFromStartToEndOverLife) {
  ParticleSystem& p = addSystem(newScene().createEntity("Glow"));
  p.startColor = {1, 0, 0, 1};
  p.endColor = {0, 0, 1, 0};
  p.startSize = 2.0f;
  p.endSize = 0.0f;
  struct Case {
    float life;
    glm::vec4 colour;
    float size;
  };
  // The last case, a life of 1.5, must clamp to the end values rather than extrapolate.
  for (const Case& c : {Case{0.0f, {1, 0, 0, 1}, 2.0f}, Case{0.5f, {0.5f, 0, 0.5f, 0.5f}, 1.0f},
                        Case{1.0f, {0, 0, 1, 0}, 0.0f}, Case{1.5f, {0, 0, 1, 0}, 0.0f}}) {
    EXPECT_EQ(p.colourAt(c.life), c.colour) << c.life;
    EXPECT_FLOAT_EQ(p.sizeAt(c.life), c.size) << c.life;
  }
}

TEST_F(ParticleTest, PlayWithChildrenStartsEverySystemBelow) {
  Scene& s = newScene();
  Entity& box = s.createEntity("Box");
  Entity& holder = s.createEntity("Holder", &box);
  Entity& flash = s.createEntity("Flash", &holder);
  Entity& debris = s.createEntity("Debris", &flash);
  ParticleSystem& a = addSystem(flash);
  ParticleSystem& b = addSystem(debris);
  a.burst = 5;
  b.burst = 7;
  a.play(false);
  EXPECT_EQ(a.particles().size(), 5u);
  EXPECT_TRUE(b.particles().empty());
  a.play();  // again, with its children: the burst comes again
  EXPECT_EQ(a.particles().size(), 10u);
  EXPECT_EQ(b.particles().size(), 7u);
  // Calling by name behaves like play() with its default argument, so the child bursts again: 7 +
  // 7 = 14.
  ASSERT_TRUE(a.call("Play"));
  EXPECT_EQ(b.particles().size(), 14u);
}

TEST_F(ParticleTest, CapAtMaxParticles) {
  ParticleSystem& p = addSystem(newScene().createEntity("Many"));
  p.burst = 80;
  p.maxParticles = 50;
  p.play();
  EXPECT_EQ(p.particles().size(), 50u);
}

TEST_F(ParticleTest, SwitchingOffClearsAndDestroyedSystemsLeaveTheSimulation) {
  Scene& s = newScene();
  Entity& e = s.createEntity("Sparks");
  ParticleSystem& p = addSystem(e);
  p.burst = 3;
  p.play();
  runFrames(1);
  EXPECT_NEAR(p.particles()[0].age, kFrame, 1e-5f);
  e.setActive(false);
  // Checked without running a frame: switching off clears at once.
  EXPECT_TRUE(p.particles().empty());
  EXPECT_FALSE(p.isEmitting());
  e.setActive(true);
  p.play();
  runFrames(3);
  // An age of exactly three frames shows that the old particles are gone and that switching back
  // on did not make the system advance twice per frame.
  EXPECT_NEAR(p.particles()[0].age, 3 * kFrame, 1e-5f);
  ASSERT_EQ(s.system<ParticleSimulation>().visible().size(), 1u);
  s.destroy(e);
  runFrames(1);
  EXPECT_TRUE(s.system<ParticleSimulation>().visible().empty());
}

TEST_F(ParticleTest, PlayOnAwakeStartsACopyMadeFromATemplate) {
  Scene& s = newScene();
  Scene library("library");
  Entity& torch = library.createEntity("Torch");
  auto& prototype = torch.addComponent<ParticleSystem>();
  prototype.playOnAwake = true;
  prototype.rate = 20.0f;
  prototype.duration = 5.0f;
  EXPECT_FALSE(prototype.isEmitting());  // a library scene never runs
  auto* copy = s.instantiate(torch).getComponent<ParticleSystem>();
  ASSERT_TRUE(copy);
  EXPECT_TRUE(copy->isEmitting());
  runSeconds(0.5);
  // Rate 20 for half a second gives 10.
  EXPECT_NEAR(static_cast<int>(copy->particles().size()), 10, 1);
  EXPECT_TRUE(prototype.particles().empty());
}

}  // namespace
}  // namespace zd::test
