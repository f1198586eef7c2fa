// Keyboard axes from held keys.

#include "engine/ui/input.h"

#include <gtest/gtest.h>

namespace zd {
namespace {

// Presses sets of keys and reads the two movement axes: letters and arrows count alike, opposite
// keys cancel, and two keys for one direction still give 1. Held keys are static state shared by
// all tests, so each case starts from releaseAll.
TEST(Input, AxesFollowTheHeldKeys) {
  struct Case {
    std::vector<Key> held;
    float horizontal;
    float vertical;
  };
  const std::vector<Case> cases = {
      {{}, 0, 0},
      {{Key::A}, -1, 0},
      {{Key::Right}, 1, 0},
      {{Key::A, Key::D}, 0, 0},
      {{Key::Left, Key::A}, -1, 0},
      {{Key::W}, 0, 1},
      {{Key::Down}, 0, -1},
      {{Key::D, Key::S}, 1, -1},
      {{Key::Up, Key::S}, 0, 0},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    Input::releaseAll();
    for (Key k : cases[i].held) Input::keyDown(k);
    EXPECT_EQ(Input::axis("Horizontal"), cases[i].horizontal) << "case " << i;
    EXPECT_EQ(Input::axis("Vertical"), cases[i].vertical) << "case " << i;
  }
  // Leaves no key held for the tests that run after this one.
  Input::releaseAll();
}

TEST(Input, KeyUpAndReleaseAllClearKeysAndUnknownAxesReadZero) {
  Input::keyDown(Key::D);
  Input::keyDown(Key::W);
  Input::keyUp(Key::D);
  EXPECT_EQ(Input::axis("Horizontal"), 0.0f);
  // W is still held here, so the zero comes from the unknown name.
  EXPECT_EQ(Input::axis("Mouse X"), 0.0f);
  Input::releaseAll();
  EXPECT_EQ(Input::axis("Vertical"), 0.0f);
  EXPECT_FALSE(Input::keyHeld(Key::Count));
}

}  // namespace
}  // namespace zd
