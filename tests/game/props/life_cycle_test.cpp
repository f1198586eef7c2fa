// Every prop's life cycle as shipped: the body hidden, the volume on, the effect shown and the
// sound played at its explosion, and nothing of its carrier left after its linger.

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "tests/game/props/props_fixture.h"

namespace zd::test {
namespace {

struct Row {
  const char* item;
  double fuse;    // seconds to the explosion
  double linger;  // seconds from the explosion to the removal
  bool body;      // a body that the explosion hides
  bool effect;    // an effect that the explosion shows
  bool sound;     // a sound that the explosion plays
};

const Row kRows[] = {
    {"手榴弹", 3, 1, true, true, true},       {"导弹", 1.6, 1, true, true, true},
    {"剧烈燃烧弹", 1, 10, true, true, true},  {"鞭炮", 3, 2, true, true, true},
    {"油桶", 3, 10, true, true, true},        {"自爆弹", 5, 2, true, true, true},
    {"冰冻弹", 3, 2, true, true, true},       {"冰手榴弹", 3, 3, true, true, true},
    {"毒气木桶", 1, 20, true, true, true},    {"致幻烟雾弹", 3, 1, true, true, true},
    {"长枪", 0, 10, false, false, false},     {"飞镖", 0, 10, false, false, true},
};

class LifeCycleTest : public PropsTest {};

TEST_F(LifeCycleTest, EachPropExplodesAfterItsFuseAndTakesItsWholeCarrierAfterItsLinger) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.item);
    newScene();
    ground();
    Ref<Entity> carrier = &drop(row.item);
    Entity& prop = propOf(*carrier);
    auto* body = prop.getComponent<MeshRenderer>();
    Collider* volume = nullptr;  // the blast volume: its trigger
    for (Collider* c : prop.getComponents<Collider>())
      if (c->isTrigger) volume = c;
    ASSERT_TRUE(volume);
    std::vector<Ref<Entity>> tree{carrier, &prop};
    for (Entity* child : prop.transform().children()) tree.emplace_back(child);
    Entity* effect = prop.transform().childCount() ? prop.transform().child(0) : nullptr;
    step(1);
    if (row.fuse > 0) {
      stepSeconds(row.fuse - 0.06);
      EXPECT_TRUE(body->enabled());
      EXPECT_FALSE(volume->enabled()) << "the volume waits for the explosion";
      if (effect) {
        EXPECT_FALSE(effect->activeSelf()) << "the effect is hidden until the explosion";
      }
      stepSeconds(0.1);
    } else {
      step(2);
    }
    EXPECT_EQ(body->enabled(), !row.body);
    EXPECT_TRUE(volume->enabled());
    EXPECT_EQ(effect && effect->activeSelf(), row.effect);
    if (row.effect) {
      bool emitting = false;
      for (auto* p : effect->getComponentsInChildren<ParticleSystem>()) emitting = emitting || p->isAlive();
      EXPECT_TRUE(emitting) << "its particles play";
    }
    if (auto* sound = prop.getComponent<AudioSource>()) {
      EXPECT_EQ(sound->isPlaying(), row.sound);
    }
    stepSeconds(row.linger - 0.1);
    EXPECT_TRUE(carrier) << "still lingering";
    stepSeconds(0.12);
    for (const Ref<Entity>& part : tree) EXPECT_FALSE(part) << "nothing of the carrier remains";
  }
}

TEST_F(LifeCycleTest, TheBloodStoneHasNoEnd) {
  ground();
  Ref<Entity> carrier = &drop("血石");
  stepSeconds(120.0);
  EXPECT_TRUE(carrier);
  EXPECT_TRUE(propOf(*carrier).getComponent<Collider>()->enabled()) << "it holds from its drop on";
}

}  // namespace
}  // namespace zd::test
