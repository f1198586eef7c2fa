// Component lookups by type: answered from the memo of what each component type is not, they
// must give what a dynamic_cast gives, for bases, derived types and interfaces beside Component,
// on entities that mix those types, asked once and again.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene.h"
#include "tests/support/scene_fixture.h"

namespace zd::test {
namespace {

class Listener {  // an interface beside Component
 public:
  virtual ~Listener() = default;
  virtual void hear() = 0;
};
class Plain : public Component {};
class Special : public Plain {};
class Hearing : public Component, public Listener {
 public:
  void hear() override {}
};

template <typename T>
std::vector<T*> castAll(const Entity& e) {
  std::vector<T*> out;
  for (const auto& c : e.components())
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <typename T>
void expectLookupsMatchCasts(const Entity& e) {
  const std::vector<T*> cast = castAll<T>(e);
  for (int ask = 0; ask < 2; ++ask) {
    EXPECT_EQ(e.getComponent<T>(), cast.empty() ? nullptr : cast.front()) << e.name << " ask " << ask;
    EXPECT_EQ(e.getComponents<T>(), cast) << e.name << " ask " << ask;
  }
}

using ComponentLookupTest = SceneTest;

TEST_F(ComponentLookupTest, LookupsGiveWhatACastGivesForBasesDerivedTypesAndInterfaces) {
  TypeRegistry::instance().component<Plain>("LookupPlain");
  TypeRegistry::instance().component<Special>("LookupSpecial");
  TypeRegistry::instance().component<Hearing>("LookupHearing");
  Scene& s = newScene("lookups");
  std::vector<Entity*> entities;
  const auto make = [&](const char* name, auto... adders) {
    Entity& e = s.createEntity(name);
    (adders(e), ...);
    entities.push_back(&e);
  };
  const auto plain = [](Entity& e) { e.addComponent<Plain>(); };
  const auto special = [](Entity& e) { e.addComponent<Special>(); };
  const auto hearing = [](Entity& e) { e.addComponent<Hearing>(); };
  make("empty");
  make("plain", plain);
  make("special", special);
  make("hearing", hearing);
  make("hearing then special", hearing, special);
  make("special then plain then hearing", special, plain, hearing);
  make("copy", special, hearing);
  entities.push_back(&s.instantiate(*entities.back()));  // copies share the types of their sources
  for (int round = 0; round < 2; ++round)
    for (const Entity* e : entities) {
      expectLookupsMatchCasts<Plain>(*e);
      expectLookupsMatchCasts<Special>(*e);
      expectLookupsMatchCasts<Hearing>(*e);
      expectLookupsMatchCasts<Listener>(*e);
      expectLookupsMatchCasts<Component>(*e);
    }
  EXPECT_EQ(entities[4]->getComponent<Plain>(), entities[4]->components()[1].get());
  EXPECT_NE(entities[6]->getComponent<Listener>(), nullptr);
}

}  // namespace
}  // namespace zd::test
