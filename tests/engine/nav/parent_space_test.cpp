// ParentSpace keeps the spaces of the parents it met: whatever changes above an agent between two
// uses, it must give exactly what Transform gives.

#include <functional>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/nav/parent_space.h"
#include "tests/engine/nav/nav_fixture.h"

namespace zd::test {
namespace {

class ParentSpaceTest : public NavTest {};

TEST_F(ParentSpaceTest, GivesTransformsOwnNumbersWhateverMovedAboveSinceTheLastUse) {
  struct Case {
    std::string what;
    // Gets all three entities, though a case alters just one; the agent itself is never touched,
    // so a difference can come only from above it.
    std::function<void(Entity& top, Entity& parent, Entity& other)> change;
  };
  // The changes cover both levels above the agent, by value and by link, with "nothing" as the
  // baseline for plain reuse.
  const Case cases[] = {
      {"nothing", [](Entity&, Entity&, Entity&) {}},
      {"the parent moved", [](Entity&, Entity& p, Entity&) { p.transform().localPosition.x += 0.25f; }},
      {"the parent turned", [](Entity&, Entity& p, Entity&) { p.transform().localRotation = glm::angleAxis(0.3f, glm::vec3(0, 1, 0)); }},
      {"the top scaled", [](Entity& top, Entity&, Entity&) { top.transform().localScale = glm::vec3(2.0f, 1.0f, 0.5f); }},
      {"the top turned", [](Entity& top, Entity&, Entity&) { top.transform().localRotation = glm::angleAxis(-1.1f, glm::vec3(0, 1, 0)); }},
      {"the parent put under another", [](Entity&, Entity& p, Entity& o) { p.transform().setParent(&o, false); }},
      {"the parent put at the root", [](Entity&, Entity& p, Entity&) { p.transform().setParent(nullptr, false); }},
      {"the top put under another", [](Entity& top, Entity&, Entity& o) { top.transform().setParent(&o, false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a new field, so one case's change cannot leak into the next.
    Scene& s = newField();
    Entity& other = s.createEntity("Other");
    // An offset and a turn of its own make sure that moving a parent under this entity really
    // changes the agent's place in the world.
    other.transform().localPosition = {-3.0f, 1.0f, 7.0f};
    other.transform().localRotation = glm::angleAxis(0.7f, glm::vec3(0, 1, 0));
    Entity& top = s.createEntity("Top");
    top.transform().localPosition = {5.0f, 0.0f, -2.0f};
    top.transform().localRotation = glm::angleAxis(1.2f, glm::vec3(0, 1, 0));
    Entity& parent = s.createEntity("Parent");
    parent.transform().setParent(&top, false);
    parent.transform().localPosition = {1.0f, 0.5f, 3.0f};
    parent.transform().localScale = glm::vec3(1.5f);
    Entity& agent = s.createEntity("Agent");
    agent.transform().setParent(&parent, false);
    agent.transform().localPosition = {2.0f, 0.0f, -1.0f};

    ParentSpace space;
    // This first use fills what space keeps; without it the call after the change would have
    // nothing stale to get wrong.
    EXPECT_EQ(space.position(agent.transform()), agent.transform().position());
    c.change(top, parent, other);
    // Compared exactly, not within a tolerance: the result must be the very numbers Transform
    // gives, down to the last bit.
    EXPECT_EQ(space.position(agent.transform()), agent.transform().position());
    const glm::vec3 to(4.0f, 0.0f, 4.0f);
    // Writing goes the other way, from world to local, so the results below are compared within a
    // small rounding tolerance.
    space.setPosition(agent.transform(), to);
    EXPECT_NEAR(glm::distance(agent.transform().position(), to), 0.0f, 1e-4f);
    const glm::quat facing = glm::angleAxis(2.0f, glm::vec3(0, 1, 0));
    space.setRotation(agent.transform(), facing);
    // A quaternion and its negative are the same rotation, so the dot product may be near 1 or -1;
    // abs accepts both.
    EXPECT_NEAR(std::abs(glm::dot(agent.transform().rotation(), facing)), 1.0f, 1e-5f);
  }
}

}  // namespace
}  // namespace zd::test
