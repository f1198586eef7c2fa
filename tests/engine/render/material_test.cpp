/*
 * Checks the path from a renderer's material to the instance lists that a frame is drawn from.
 * Float properties and colour are set on a renderer, copied with its entity, and then read by
 * SceneView::gather, which sorts active renderers into one batch per mesh kind. The batches hold
 * world matrices, colours and cutoffs, and expose index ranges for the separate passes. Camera and
 * light are checked through the directions they derive from their entity's transform.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_view.h"
#include "tests/engine/render/render_fixture.h"

namespace zd::test {
namespace {

TEST(Material, FloatPropertiesAreSetReadAndDefaulted) {
  Material m;
  EXPECT_FALSE(m.hasFloat("_Cutoff"));
  EXPECT_EQ(m.getFloat("_Cutoff"), 0.0f);
  EXPECT_EQ(m.getFloat("_Cutoff", 0.7f), 0.7f);
  m.setFloat("_Cutoff", 0.3f);
  m.setFloat("_Glow", 2.0f);
  m.setFloat("_Cutoff", 0.4f);  // replaces, does not add
  // Three sets on two names leave two entries, with the later _Cutoff value in place of the first.
  ASSERT_EQ(m.floats.size(), 2u);
  EXPECT_EQ(m.getFloat("_Cutoff"), 0.4f);
  EXPECT_EQ(m.getFloat("_Glow"), 2.0f);
}

class RendererTest : public RenderTest {};

TEST_F(RendererTest, EachCopyOfATemplateOwnsItsMaterial) {
  Scene& s = newScene();
  // The template lives in a scene of its own, so instantiate has to copy it across scenes.
  Scene library("library");
  Entity& monster = library.createEntity("Monster");
  Entity& body = library.createEntity("Body", &monster);
  auto& r = body.addComponent<SkinnedMeshRenderer>();
  r.mesh = "capsule";
  r.setColour({0.2f, 0.8f, 0.2f, 1.0f});
  Entity& a = s.instantiate(monster);
  Entity& b = s.instantiate(monster);
  // The dissolve looks for a skinned renderer first; a plain lookup finds it too.
  auto* ra = a.getComponentInChildren<SkinnedMeshRenderer>();
  auto* rb = b.getComponentInChildren<MeshRenderer>();
  ASSERT_TRUE(ra && rb);
  // Written after both copies exist: a shared material would show 0.6 in the sibling or the
  // template as well.
  ra->setFloat("_Cutoff", 0.6f);
  EXPECT_EQ(ra->getFloat("_Cutoff"), 0.6f);
  EXPECT_EQ(rb->getFloat("_Cutoff"), 0.0f);
  EXPECT_EQ(r.getFloat("_Cutoff"), 0.0f);
  EXPECT_EQ(rb->colour(), glm::vec4(0.2f, 0.8f, 0.2f, 1.0f));
}

TEST_F(RendererTest, TheViewGathersWhatIsActiveWithCastersFirstAndDissolvedOnesLeftOut) {
  Scene& s = newScene();
  // Returns the renderer so that each call below can adjust it further. The colours identify
  // instances later: blue is Crate, red is Wall.
  auto add = [&](const char* name, const char* mesh, bool casts) -> MeshRenderer& {
    auto& r = s.createEntity(name).addComponent<MeshRenderer>();
    r.mesh = mesh;
    r.castShadows = casts;
    return r;
  };
  add("Ground", "plane", false);
  add("Crate", "box", false).setColour({0, 0, 1, 1});
  add("Wall", "box", true).setColour({1, 0, 0, 1});
  add("Ghost", "box", true).setFloat("_Cutoff", 1.0f);
  add("Fading", "box", true).setFloat("_Cutoff", 0.5f);
  add("Hidden", "sphere", true).entity().setActive(false);
  add("Off", "sphere", true).setEnabled(false);
  add("Strange", "torus", true);
  // Created before Camera B but disabled, so taking the first camera regardless of its state would
  // pick the wrong one.
  s.createEntity("Camera A").addComponent<Camera>().setEnabled(false);
  auto& camera = s.createEntity("Camera B").addComponent<Camera>();
  auto& sun = s.createEntity("Sun").addComponent<Light>();

  SceneView view;
  view.gather(s);
  EXPECT_EQ(view.camera, &camera);
  EXPECT_EQ(view.light, &sun);
  // Of eight renderers Ground, Crate, Wall and Fading remain; Ghost is fully dissolved at cutoff
  // 1, Hidden and Off are inactive, and Strange names no known mesh.
  EXPECT_EQ(view.renderers, 4);
  // Boxes: the dissolving caster, then the solid caster, then the solid non-caster.
  const MeshBatch& boxes = view.meshes[static_cast<int>(MeshKind::Box)];
  ASSERT_EQ(boxes.instances.size(), 3u);
  EXPECT_EQ(boxes.instances[0].cutoff, 0.5f);
  EXPECT_EQ(boxes.instances[1].colour, glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(boxes.instances[2].colour, glm::vec4(0, 0, 1, 1));
  struct Run {
    InstanceRange range;
    int first, count;
  };
  // The ranges overlap on one array ordered Fading, Wall, Crate: solid() starts at 1 with count 2
  // and includes the caster that solidCasters() gives alone.
  for (const Run& r : {Run{boxes.dissolving(), 0, 1}, Run{boxes.dissolvingCasters(), 0, 1},
                       Run{boxes.solidCasters(), 1, 1}, Run{boxes.solid(), 1, 2}}) {
    EXPECT_EQ(r.range.first, r.first);
    EXPECT_EQ(r.range.count, r.count);
  }
  EXPECT_TRUE(view.meshes[static_cast<int>(MeshKind::Sphere)].instances.empty());
  const MeshBatch& ground = view.meshes[static_cast<int>(MeshKind::Plane)];
  EXPECT_EQ(ground.solidCasters().count, 0);
  EXPECT_EQ(ground.solid().count, 1);
  EXPECT_EQ(log.count("unknown mesh \"torus\""), 1u);
  view.gather(s);  // reported once, not every frame
  EXPECT_EQ(log.count("unknown mesh \"torus\""), 1u);
}

TEST_F(RendererTest, InstancesCarryTheWorldTransform) {
  Scene& s = newScene();
  Entity& parent = s.createEntity("Rig");
  parent.transform().localPosition = {10, 0, 0};
  Entity& child = s.createEntity("Body", &parent);
  child.transform().localPosition = {0, 2, 0};
  // The mesh is left at its default, which the lookup in the Box batch below relies on.
  child.addComponent<MeshRenderer>();
  SceneView view;
  view.gather(s);
  const glm::mat4& m = view.meshes[static_cast<int>(MeshKind::Box)].instances.at(0).model;
  // glm matrices are column-major, so m[3] is the translation: (10, 0, 0) plus (0, 2, 0).
  EXPECT_EQ(glm::vec3(m[3]), glm::vec3(10, 2, 0));
}

TEST_F(RendererTest, CameraAndLightFollowTheirEntity) {
  Scene& s = newScene();
  Entity& e = s.createEntity("Camera");
  e.transform().localPosition = {0, 5, -10};
  auto& camera = e.addComponent<Camera>();
  // A point ahead of the camera lands in front of the GL eye (negative z), and one to its right
  // on the right of the picture.
  const glm::mat4 v = camera.view();
  EXPECT_LT((v * glm::vec4(0, 5, 0, 1)).z, 0.0f);
  EXPECT_GT((v * glm::vec4(3, 5, 0, 1)).x, 0.0f);
  Entity& sunEntity = s.createEntity("Sun");
  // A pitch of 90 degrees turns the forward axis, +z, to straight down.
  sunEntity.transform().setLocalEulerAngles({90, 0, 0});
  auto& sun = sunEntity.addComponent<Light>();
  EXPECT_NEAR(sun.direction().y, -1.0f, 1e-5f);
}

}  // namespace
}  // namespace zd::test
