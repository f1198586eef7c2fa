// Every shipped scene, loaded as the game loads it: no component is left without a reference
// that it lists as required. Catches a template or scene that forgets to wire a button or a store.

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/content_loader.h"
#include "engine/core/entity.h"
#include "engine/render/sprite_registry.h"
#include "engine/ui/image.h"
#include "game/game_types.h"
#include "tests/support/required_references.h"
#include "tests/support/scene_fixture.h"

namespace zd::test {
namespace {

void collectSprites(Entity& e, const SpriteRegistry& sprites, std::vector<std::string>& missing) {
  for (Image* image : e.getComponentsInChildren<Image>(true))
    if (!image->sprite.empty() && !sprites.find(image->sprite)) missing.push_back(image->entity().path() + " " + image->sprite);
}

void collect(Entity& e, std::vector<std::string>& faults) {
  for (const auto& c : e.components()) {
    EmptyRequiredReferences check;
    c->fields(check);
    for (const std::string& name : check.empty)
      faults.push_back(e.path() + " " + std::string(c->typeName()) + "." + name);
  }
  for (Entity* child : e.transform().children()) collect(*child, faults);
}

TEST(ShippedScenesTest, EveryRequiredReferenceIsSet) {
  registerGameTypes();
  ContentLoader content(ZD_TEST_CONTENT_DIR);
  int scenes = 0;
  for (const auto& file : std::filesystem::directory_iterator(content.contentDir() / "scenes")) {
    if (file.path().extension() != ".json") continue;
    const std::string name = file.path().stem().string();
    std::unique_ptr<Scene> scene = content.loadScene(name);
    std::vector<std::string> faults;
    for (Entity* root : scene->roots()) collect(*root, faults);
    std::string listed;
    for (const std::string& f : faults) listed += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << "scene " << name << " leaves empty:" << listed;
    ++scenes;
  }
  EXPECT_GE(scenes, 2);
}

// The loader checks every button, slider, toggle and back-key binding and every animation event
// as a file loads: each shipped scene and template loads, so each of their calls by name resolves.
TEST(ShippedScenesTest, EveryCallByNameInEveryShippedSceneAndTemplateResolves) {
  registerGameTypes();
  ContentLoader content(ZD_TEST_CONTENT_DIR);
  for (const char* folder : {"scenes", "templates"})
    for (const auto& file : std::filesystem::directory_iterator(content.contentDir() / folder)) {
      if (file.path().extension() != ".json") continue;
      const std::string name = file.path().stem().string();
      try {
        if (std::string(folder) == "scenes")
          content.loadScene(name);
        else
          content.templateRoot(name);
      } catch (const ContentError& e) {
        ADD_FAILURE() << e.what();
      }
    }
}

TEST(ShippedScenesTest, EveryImageNamesAShippedSprite) {
  registerGameTypes();
  ContentLoader content(ZD_TEST_CONTENT_DIR);
  SpriteRegistry sprites;
  std::string error;
  ASSERT_TRUE(sprites.load((content.contentDir() / "sprites.json").string(), error)) << error;
  for (const char* name : {"大厅", "登录"}) {
    std::unique_ptr<Scene> scene = content.loadScene(name);
    std::vector<std::string> missing;
    for (Entity* root : scene->roots()) collectSprites(*root, sprites, missing);
    EXPECT_TRUE(missing.empty()) << name << ": " << ::testing::PrintToString(missing);
  }
}

}  // namespace
}  // namespace zd::test
