// The contact tracker kept from step to step: enter, stay and exit for trigger pairs and one
// collision enter for solid ones, in the order exits, enters, stays, each by pair; duplicates of
// a pair in one step count once, an entering solid pair reports its deepest point, and a
// forgotten collider's pairs end without exits and may enter again.

#include "engine/physics/contact_tracker.h"

#include <algorithm>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.h"

namespace zd::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ContactTrackerTest : public PhysicsTest {
 protected:
  // Colliders far apart, so the scene's own physics never pairs them: the tracker is fed by hand.
  ContactTrackerTest() {
    makeScene();
    zone = &box(thing("zone", {0, 0, 0}), glm::vec3(1.0f), true);
    a = &box(thing("a", {100, 0, 0}));
    b = &box(thing("b", {200, 0, 0}));
    c = &box(thing("c", {300, 0, 0}));
  }
  // Ids in the order zone 1, a 2, b 3, c 4.
  static std::uint32_t id(const Collider* x, const std::vector<const Collider*>& all) {
    return static_cast<std::uint32_t>(std::find(all.begin(), all.end(), x) - all.begin()) + 1;
  }
  ContactTracker::Touch touch(Collider* x, Collider* y, float distance = -0.1f, glm::vec3 point = glm::vec3(0.0f)) {
    const std::vector<const Collider*> all{zone, a, b, c};
    return {id(x, all), id(y, all), x, y, point, {1, 0, 0}, distance};
  }
  std::vector<std::string> update(const std::vector<ContactTracker::Touch>& touches) {
    tracker.update(touches);
    return takeLog();
  }

  ContactTracker tracker;
  Collider* zone;
  Collider* a;
  Collider* b;
  Collider* c;
};

TEST_F(ContactTrackerTest, PairsEnterStayAndExitInTheirOrderStepAfterStep) {
  // Given out of key order and with duplicates.
  EXPECT_THAT(update({touch(a, c, -0.1f, {1, 0, 0}), touch(zone, b), touch(zone, a), touch(a, c, -0.3f, {3, 0, 0}),
                      touch(zone, b)}),
              ElementsAre("zone:enter:a", "a:enter:zone", "zone:enter:b", "b:enter:zone", "a:collide:c", "c:collide:a"));
  ASSERT_EQ(collisionLog().size(), 2u);
  EXPECT_EQ(collisionLog()[0].point, glm::vec3(3, 0, 0));  // the deepest of the pair's touches
  EXPECT_EQ(tracker.pairCount(), 3u);

  EXPECT_THAT(update({touch(zone, b), touch(a, c), touch(zone, a)}),
              ElementsAre("zone:stay:a", "a:stay:zone", "zone:stay:b", "b:stay:zone"));

  // The zone leaves a, the solid pair ends (silently) and touches again, c meets the zone.
  EXPECT_THAT(update({touch(zone, c), touch(zone, b)}),
              ElementsAre("zone:exit:a", "a:exit:zone", "zone:enter:c", "c:enter:zone", "zone:stay:b", "b:stay:zone"));
  EXPECT_THAT(update({touch(a, c), touch(zone, c), touch(zone, b)}),
              ElementsAre("a:collide:c", "c:collide:a", "zone:stay:b", "b:stay:zone", "zone:stay:c", "c:stay:zone"));

  // b's pairs end without an exit; touching again, it enters anew.
  tracker.forget(3);
  EXPECT_EQ(tracker.pairCount(), 2u);
  EXPECT_THAT(update({touch(a, c), touch(zone, c)}), ElementsAre("zone:stay:c", "c:stay:zone"));
  EXPECT_THAT(update({touch(zone, b), touch(a, c), touch(zone, c)}),
              ElementsAre("zone:enter:b", "b:enter:zone", "zone:stay:c", "c:stay:zone"));

  EXPECT_THAT(update({}), ElementsAre("zone:exit:b", "b:exit:zone", "zone:exit:c", "c:exit:zone"));
  EXPECT_EQ(tracker.pairCount(), 0u);
  EXPECT_THAT(update({}), IsEmpty());
}

// Pairs come and go by the hundred over many steps; the kept set and the enters match a plain
// recount.
TEST_F(ContactTrackerTest, AChurningSetKeepsExactlyThePairsTouchedLast) {
  std::vector<ContactTracker::Touch> touches;
  std::set<std::uint64_t> before;
  for (int stepNo = 0; stepNo < 50; ++stepNo) {
    touches.clear();
    std::set<std::uint64_t> keys;
    for (std::uint32_t i = 0; i < 200; ++i) {
      const std::uint32_t x = (i * 7 + static_cast<std::uint32_t>(stepNo) * 3) % 40, y = 100 + (i * 13) % 30;
      if ((x + y + static_cast<std::uint32_t>(stepNo)) % 3 == 0) continue;
      touches.push_back({x, y, a, c, {}, {}, -0.1f});
      keys.insert(std::uint64_t(x) << 32 | y);
    }
    std::size_t entering = 0;
    for (std::uint64_t k : keys) entering += before.count(k) == 0;
    collisionLog().clear();
    tracker.update(touches);
    EXPECT_EQ(tracker.pairCount(), keys.size()) << "step " << stepNo;
    EXPECT_EQ(collisionLog().size(), 2 * entering) << "step " << stepNo;  // each side hears it
    before = keys;
  }
}

}  // namespace
}  // namespace zd::test
