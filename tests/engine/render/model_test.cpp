// Models read from glTF files: every shipped model loads (the monsters with the clips they play)
// and every model the content names is there with its node, still figures cast into the cached
// shadows, a damaged or foreign file is refused with its name in the message, the two-bone sample
// stands in its known poses at key times, and a skinned renderer switches clips as its
// animator's parameters change.

#include <filesystem>
#include <functional>
#include <fstream>
#include <random>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/core/entity.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/model_library.h"
#include "engine/render/model_pose.h"
#include "engine/render/scene_view.h"
#include "tests/engine/render/render_fixture.h"

namespace zd::test {
namespace {

namespace fs = std::filesystem;

const fs::path kContent = ZD_TEST_CONTENT_DIR;
const fs::path kSamples = fs::path(ZD_TEST_DATA_DIR) / "models";

void expectNear(glm::vec3 got, glm::vec3 want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
  EXPECT_NEAR(got.z, want.z, 1e-3f) << what;
}

TEST(ModelFiles, EveryShippedModelLoadsLowPolyAndTheMonstersWithTheClipsTheirKindPlays) {
  int monsters = 0, still = 0;
  for (const auto& e : fs::recursive_directory_iterator(kContent / "models")) {
    if (e.path().extension() != ".glb") continue;
    SCOPED_TRACE(e.path().string());
    const std::unique_ptr<Model> m = Model::load(e.path());
    const ModelFigure* whole = m->figure("");
    ASSERT_TRUE(whole);
    EXPECT_GT(whole->triangles(), 10);
    EXPECT_LT(whole->triangles(), 1000) << "low-poly";
    if (e.path().parent_path().filename() != "monsters") {
      ++still;
      EXPECT_FALSE(whole->skinned);
      EXPECT_TRUE(m->clips().empty());
      continue;
    }
    ++monsters;
    EXPECT_TRUE(whole->skinned);
    const std::string name = e.path().filename().string();
    std::vector<std::string> clips = {"walk", "attack", "die"};
    if (name.starts_with("dragon")) clips.push_back("fly");
    for (const std::string& c : clips) {
      const ModelClip* clip = m->findClip(c);
      ASSERT_TRUE(clip) << c;
      EXPECT_GT(clip->duration, 0.1f) << c;
    }
  }
  EXPECT_EQ(monsters, 16);  // three kinds in five zones' colours, and zone B's boss
  EXPECT_GT(still, 0);
}

// Every renderer in the shipped templates and scenes (their overrides too) that names a model
// names a file that loads and a node it holds: a typo would leave a building without a body.
TEST(ModelFiles, EveryModelTheContentNamesLoadsWithItsNode) {
  int named = 0;
  std::function<void(const nlohmann::json&, const std::string&)> visit = [&](const nlohmann::json& j,
                                                                            const std::string& where) {
    if (j.is_object()) {
      if (j.contains("model") && j["model"].is_string()) {
        ++named;
        const std::string file = j["model"], node = j.value("node", "");
        const std::unique_ptr<Model> m = Model::load(kContent / file);
        EXPECT_TRUE(m->figure(node)) << where << ": " << file << " has no node \"" << node << "\"";
      }
      for (const auto& [key, value] : j.items()) visit(value, where);
    } else if (j.is_array()) {
      for (const auto& value : j) visit(value, where);
    }
  };
  for (const char* folder : {"templates", "scenes"})
    for (const auto& e : fs::directory_iterator(kContent / folder)) {
      if (e.path().extension() != ".json") continue;
      std::ifstream in(e.path());
      visit(nlohmann::json::parse(in), e.path().filename().string());
    }
  EXPECT_GT(named, 40) << "monsters, buildings, trees, rocks, boxes, crystals and items";
}

class DamagedModel : public ::testing::Test {
 protected:
  // The random part tells apart processes that share an id (WebAssembly under node).
  fs::path dir = fs::temp_directory_path() /
                 ("zd-model-test-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
  DamagedModel() { fs::create_directories(dir); }
  ~DamagedModel() override { fs::remove_all(dir); }
  fs::path write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
    return dir / name;
  }
};

TEST_F(DamagedModel, IsRefusedWithAMessageNamingTheFile) {
  std::ifstream in(kContent / "models/monsters/fast-C.glb", std::ios::binary);
  const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string wrongOffsets = good;
  // The binary chunk's declared length no longer matches what follows.
  wrongOffsets.resize(good.size() / 2);
  const std::vector<std::pair<fs::path, std::string>> cases = {
      {write("text.glb", "this is no model"), "not a readable glTF file"},
      {write("cut.glb", wrongOffsets), "not a readable glTF file"},
      {write("empty.glb", ""), "not a readable glTF file"},
      {dir / "missing.glb", "no such model file"},
  };
  for (const auto& [file, why] : cases) {
    try {
      Model::load(file);
      ADD_FAILURE() << file << " loaded";
    } catch (const ModelError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(file.string()), std::string::npos) << message;
      EXPECT_NE(message.find(why), std::string::npos) << message;
    }
  }
}

TEST_F(DamagedModel, StopsTheLibraryLoadingTheContentFolder) {
  fs::create_directories(dir / "models");
  fs::copy_file(kContent / "models/monsters/fast-C.glb", dir / "models/a.glb");
  write("models/b.glb", "broken");
  ModelLibrary& library = ModelLibrary::shared();
  const fs::path before = library.folder();
  library.setFolder(dir);
  try {
    library.loadAll();
    ADD_FAILURE() << "a broken model loaded";
  } catch (const ModelError& e) {
    EXPECT_NE(std::string(e.what()).find("b.glb"), std::string::npos) << e.what();
  }
  library.setFolder(before);
}

// Where the "lower" bone's tip (at 2 units up in the rest pose) stands.
glm::vec3 tipAt(const Model& m, float seconds) {
  std::vector<glm::mat4> pose;
  poseNodes(m, m.findClip("bend"), seconds, pose);
  return glm::vec3(pose[static_cast<std::size_t>(m.findNode("lower"))] * glm::vec4(0, 1, 0, 1));
}

TEST(TwoBoneSample, StandsInItsKnownPosesAtKeyTimes) {
  const std::unique_ptr<Model> m = Model::load(kSamples / "two_bones.glb");
  ASSERT_TRUE(m->findClip("bend"));
  EXPECT_NEAR(m->findClip("bend")->duration, 2.0f, 1e-3f);
  const float h = std::sqrt(0.5f);
  const std::vector<std::pair<float, glm::vec3>> keys = {
      {0.0f, {0, 2, 0}},       // straight up
      {0.5f, {0, 1 + h, h}},   // the lower bone half way forward
      {1.0f, {0, 1, 1}},       // the lower bone level
      {2.0f, {0, -1, 1}},      // both bent: the tip points down in front
      {3.0f, {0, -1, 1}},      // past the last key: held
  };
  for (const auto& [t, want] : keys) expectNear(tipAt(*m, t), want, "tip at " + std::to_string(t) + " s");
}

TEST(TwoBoneSample, SkinsEachBoxWithItsOwnBone) {
  const std::unique_ptr<Model> m = Model::load(kSamples / "two_bones.glb");
  const ModelFigure& f = *m->figure("");
  std::vector<glm::mat4> pose;
  poseNodes(*m, m->findClip("bend"), 1.0f, pose);
  // At 1 s the upper box stays where it was; the lower box has turned a quarter forward about
  // the joint at 1 unit up: (x, y, z) goes to (x, 1 - z, y - 1).
  ASSERT_EQ(f.vertices.size(), 48u);  // two boxes, faces flat
  for (const ModelVertex& v : f.vertices) {
    const glm::vec3 at = skinnedPosition(f, v, pose);
    const bool upper = f.palette[static_cast<std::size_t>(v.joints.x)].node == m->findNode("upper");
    EXPECT_EQ(upper, v.position.y < 1.0f || (v.position.y == 1.0f && v.colour.r > 0.5f)) << "the red box is the upper";
    const glm::vec3 want = upper ? v.position : glm::vec3(v.position.x, 1.0f - v.position.z, v.position.y - 1.0f);
    expectNear(at, want, upper ? "upper box vertex" : "lower box vertex");
  }
  // Rest-pose bounds: 0.2 wide, 2 tall.
  expectNear(f.boundsMin, {-0.1f, 0.0f, -0.1f}, "bounds min");
  expectNear(f.boundsMax, {0.1f, 2.0f, 0.1f}, "bounds max");
}

TEST(MonsterModel, BoundsGiveTheFiguresTheirSizes) {
  // Heights before the templates scale them: the brute stands taller and wider than the fast one.
  auto box = [](const char* file) {
    const std::unique_ptr<Model> m = Model::load(kContent / "models/monsters" / file);
    return m->figure("")->boundsMax - m->figure("")->boundsMin;
  };
  const glm::vec3 fast = box("fast-C.glb"), brute = box("brute-C.glb"), dragon = box("dragon-C.glb");
  EXPECT_GT(fast.y, 1.2f);
  EXPECT_GT(brute.y, fast.y * 1.3f);
  EXPECT_GT(brute.x * brute.z, fast.x * fast.z) << "the brute is the bulkier";
  EXPECT_GT(dragon.x, brute.x) << "the wings";
}

class FigureShadows : public RenderTest {};

// A still figure's stand-in joins the cached static shadows; a moving one's is redrawn with the
// moving casters. Neither is drawn lit: the figure itself is.
TEST_F(FigureShadows, StillFiguresCastIntoTheCachedMapAndMovingOnesWithTheMovingCasters) {
  Scene& s = newScene();
  auto add = [&](const char* name, const char* model, const char* proxy, bool still) {
    auto& r = s.createEntity(name).addComponent<MeshRenderer>();
    r.model = model;
    r.shadowMesh = proxy;
    r.isStatic = still;
  };
  add("house", "models/scenery/building-house.glb", "box", true);
  add("rock", "models/scenery/rock.glb", "box", true);
  add("grenade", "models/props/grenade.glb", "box", false);
  s.createEntity("camera").addComponent<Camera>();
  SceneView view;
  view.gather(s);
  const MeshBatch& boxes = view.meshes[static_cast<int>(MeshKind::Box)];
  EXPECT_EQ(boxes.staticCasters().count, 2);
  EXPECT_EQ(boxes.solidCasters().count, 1);
  EXPECT_EQ(boxes.solid().count, 0);
  EXPECT_EQ(view.figures.size(), 3u);
}

class SkinnedClips : public RenderTest {};

TEST_F(SkinnedClips, FollowTheAnimatorParameters) {
  Scene& s = newScene();
  Entity& monster = s.createEntity("monster");
  Animator& a = monster.addComponent<Animator>();
  Entity& body = s.createEntity("body", &monster);
  auto& r = body.addComponent<SkinnedMeshRenderer>();
  r.model = "models/monsters/dragon-C.glb";
  r.clips = {{"死亡", "die", false}, {"攻击", "attack", true}, {"飞行", "fly", true}, {"", "walk", true}};
  const auto playing = [&] {
    r.advance(0.1f);
    return r.playing() ? r.playing()->name : std::string("rest");
  };
  EXPECT_EQ(playing(), "walk");
  a.setFloat("飞行", 9);
  EXPECT_EQ(playing(), "fly");
  a.setBool("攻击", true);
  EXPECT_EQ(playing(), "attack");
  a.setBool("攻击", false);
  EXPECT_EQ(playing(), "fly");
  a.setBool("死亡", true);
  EXPECT_EQ(playing(), "die");
  for (int i = 0; i < 30; ++i) r.advance(0.1f);
  EXPECT_FLOAT_EQ(r.playingSeconds(), r.playing()->duration) << "dying plays once and holds";
  a.setFloat("飞行", 0);
  a.setBool("死亡", false);
  EXPECT_EQ(playing(), "walk");
  for (int i = 0; i < 30; ++i) r.advance(0.1f);
  EXPECT_LT(r.playingSeconds(), r.playing()->duration) << "walking loops";
}

}  // namespace
}  // namespace zd::test
