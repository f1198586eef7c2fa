#pragma once
// A running scene with the render types registered, stepped at 60 frames a second.

#include "engine/core/scene.h"
#include "engine/render/render_types.h"
#include "tests/support/scene_fixture.h"

namespace zd::test {

class RenderTest : public SceneTest {
 protected:
  RenderTest() { registerRenderTypes(); }
};

}  // namespace zd::test
