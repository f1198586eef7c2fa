// Scenes and templates from content files, and the errors bad content gives.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/content_loader.h"
#include "engine/core/toasts.h"
#include "tests/engine/core/recorder.h"
#include "tests/support/scene_fixture.h"

namespace zd::test {
namespace {

using ::testing::HasSubstr;

// Checks both what a scene file turns into and what happens when one is bad. The fixture registers
// the Recorder types that the content names, points the loader at its own data directory and then
// empties the hook log. Some tests build a scene through content->loadScene or the fixture's
// loadScene, while others go through runtime.scenes(), where load() asks for a switch at the end
// of the frame and loadNow() switches at once. Failures surface as a ContentError, or as a log
// line and a toast when a requested switch fails during play.
class ContentLoaderTest : public SceneTest {
 protected:
  ContentLoaderTest() {
    registerRecorders();
    useContent(std::string(ZD_TEST_DATA_DIR) + "/loader");
    hookLog().clear();
  }
};

TEST_F(ContentLoaderTest, LoadsEntitiesFieldsReferencesAndTemplates) {
  Scene& s = loadScene("good");
  EXPECT_EQ(s.name(), "good");
  EXPECT_EQ(s.config("physics")["gravity"].get<float>(), -9.81f);
  Entity* root = s.findPath("/Root");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->tag, "enemy");
  EXPECT_EQ(root->layer, 3);
  EXPECT_EQ(root->transform().position(), glm::vec3(1, 2, 3));
  // The position is compared exactly, but forward comes out of rotation arithmetic, so it gets a
  // tolerance.
  EXPECT_NEAR(root->transform().forward().x, 1.0f, 1e-5f);
  auto* r = root->getComponent<Recorder>();
  EXPECT_EQ(r->label, "root");
  EXPECT_EQ(r->counter, 5);
  // The target lies inside a placed template, so the reference can be bound only once the
  // template's copy exists.
  EXPECT_EQ(r->other.get(), s.findPath("/Placed/Part"));

  // findPath must reach inactive entities, or the loaded state of this one could not be checked.
  Entity* hidden = s.findPath("/Root/Hidden");
  ASSERT_NE(hidden, nullptr);
  EXPECT_FALSE(hidden->activeSelf());
  EXPECT_FALSE(hidden->getComponent<Recorder>()->enabled());
  EXPECT_EQ(hidden->getComponent<Recorder>()->other.get(), root);
  EXPECT_EQ(s.find("Hidden"), nullptr);  // find sees active entities only

  // The placed template: its internal reference points into the copy, the override applies.
  Entity* placed = s.findPath("/Placed");
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->getComponent<Recorder>()->label, "template");
  EXPECT_EQ(placed->getComponent<Recorder>()->other.get(), s.findPath("/Placed/Part"));
  EXPECT_EQ(s.findPath("/Placed/Part")->getComponent<Recorder>()->label, "placed part");
  // This reference goes the other way, out of the template's copy to an entity of the scene.
  EXPECT_EQ(s.findPath("/Placed/Part")->getComponent<Recorder>()->other.get(), root);
}

TEST_F(ContentLoaderTest, BadContentNamesFileEntityPathAndField) {
  struct Case {
    std::string scene;
    std::vector<std::string> mentions;
  };
  // Each mention must appear somewhere in the message. The last name holds path segments and has
  // to be refused as an unknown scene.
  const std::vector<Case> cases = {
      {"unknown_type", {"unknown_type.json", "/Root/Child", "unknown component type \"NoSuchThing\""}},
      {"unknown_field", {"unknown_field.json", "/Root/Child", "Recorder.speed", "unknown field"}},
      {"wrong_type", {"wrong_type.json", "/Root/Child", "Recorder.counter", "expected an integer"}},
      {"broken_reference", {"broken_reference.json", "/Root/Child", "Recorder.other", "broken reference \"/Nowhere\""}},
      {"not_json", {"not_json.json", "not valid JSON"}},
      {"unknown_template", {"unknown template \"missing\""}},
      {"no_such_scene", {"unknown scene \"no_such_scene\""}},
      {"../loader/scenes/good", {"unknown scene"}},
  };
  for (const auto& c : cases) {
    try {
      content->loadScene(c.scene);
      // ADD_FAILURE does not stop the test, so the remaining cases still run.
      ADD_FAILURE() << c.scene << " loaded";
    } catch (const ContentError& e) {
      for (const auto& m : c.mentions) EXPECT_THAT(e.what(), HasSubstr(m)) << c.scene;
    }
  }
}

TEST_F(ContentLoaderTest, LoadingASceneReplacesTheOldOneAtTheEndOfTheFrame) {
  loadScene("good");
  hookLog().clear();
  ASSERT_TRUE(runtime.scenes().load("next"));
  EXPECT_EQ(runtime.scenes().activeSceneName(), "good");  // still running this frame
  runFrames(1);
  EXPECT_EQ(runtime.scenes().activeSceneName(), "next");
  const auto& h = hookLog();
  // Every created component of the old scene is destroyed before the new scene's first hook.
  const auto firstNext = std::find(h.begin(), h.end(), "next.create");
  // Without a "next.create" entry the comparisons below would pass for the wrong reason. A missing
  // destroy entry gives end(), which is never less than firstNext, so that fails too.
  ASSERT_NE(firstNext, h.end());
  for (const char* gone : {"root.destroy", "template.destroy", "placed part.destroy"})
    EXPECT_LT(std::find(h.begin(), h.end(), gone), firstNext) << gone;
  EXPECT_EQ(std::count(h.begin(), firstNext, "hidden.destroy"), 0);  // never created
  EXPECT_NE(runtime.scenes().find("Next"), nullptr);
}

TEST_F(ContentLoaderTest, UnknownSceneNameIsRefusedAndTheSceneGoesOn) {
  loadScene("good");
  EXPECT_FALSE(runtime.scenes().load("nowhere"));
  EXPECT_TRUE(log.contains("unknown scene \"nowhere\""));
  runFrames(1);
  EXPECT_EQ(runtime.scenes().activeSceneName(), "good");
}

TEST_F(ContentLoaderTest, BrokenSceneLeavesTheRunningSceneUntouched) {
  loadScene("good");
  // The name exists but its content is bad, so the throw has to come before the running scene is
  // given up.
  EXPECT_THROW(runtime.scenes().loadNow("wrong_type"), ContentError);
  EXPECT_EQ(runtime.scenes().activeSceneName(), "good");
  EXPECT_NE(runtime.scenes().find("Root"), nullptr);
}

TEST_F(ContentLoaderTest, ASceneThatCannotBeEnteredDuringPlayIsLoggedShownAndTheSceneGoesOn) {
  struct Case {
    const char* scene;
    const char* logged;
  };
  // One name has no scene behind it, the other has a scene whose content fails to load; the
  // player's experience must be the same.
  for (const Case& c : {Case{"nowhere", "unknown scene \"nowhere\""},
                        Case{"wrong_type", "cannot load scene \"wrong_type\": "}}) {
    loadScene("good");
    log.clear();
    // Drains any toast left from before, so the check below sees only this case's text.
    Toasts::take();
    runtime.scenes().load(c.scene);
    EXPECT_NO_THROW(runFrames(2)) << c.scene;
    EXPECT_EQ(runtime.scenes().activeSceneName(), "good") << c.scene;
    EXPECT_NE(runtime.scenes().find("Root"), nullptr) << c.scene;
    // Exactly one line after two frames shows that the failed switch is not tried and logged again
    // on the next frame.
    EXPECT_EQ(log.lines().size(), 1u) << c.scene;
    EXPECT_TRUE(log.contains(c.logged)) << c.scene;
    EXPECT_EQ(Toasts::take(), "「" + std::string(c.scene) + "」暂时无法进入");
  }
}

}  // namespace
}  // namespace zd::test
