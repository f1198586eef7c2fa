#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/ui_types.h"
#include "tests/engine/render/render_fixture.h"

namespace zd::test {
namespace {

// The screenshot scene, loaded and run without a window: every render component reads its
// fields from content and the particles simulate the same as on screen.
TEST_F(RenderTest, ContentScenesSetRenderFieldsAndRunHeadless) {
  registerUiTypes();
  useContent(ZD_RENDER_TEST_CONTENT);
  Scene& s = loadScene("screen");
  EXPECT_EQ(s.find("Main Camera")->getComponent<Camera>()->fieldOfView, 60.0f);
  EXPECT_TRUE(s.find("Sun")->getComponent<Light>()->shadows);
  auto* box = s.find("Dissolving Box")->getComponent<MeshRenderer>();
  EXPECT_EQ(box->mesh, "box");
  EXPECT_EQ(box->getFloat("_Cutoff"), 0.5f);
  EXPECT_FLOAT_EQ(box->colour().b, 0xE0 / 255.0f);
  auto* burst = s.find("Burst")->getComponent<ParticleSystem>();
  EXPECT_EQ(burst->particles().size(), 60u);
  runSeconds(1.0);
  ASSERT_EQ(burst->particles().size(), 60u);
  for (const Particle& p : burst->particles()) {
    EXPECT_NEAR(p.age, 1.0f, 1e-3f);
    EXPECT_NEAR(glm::length(p.position - glm::vec3(0, 3.5f, 0)), 0.6f, 1e-3f);  // speed 0.6 for a second
  }
}

}  // namespace
}  // namespace zd::test
